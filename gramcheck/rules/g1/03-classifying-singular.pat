@format gramcheck-patterns 1
# Classifying a singular noun: "kind", "sort" and "type" agree with the
# word before them and with the noun they classify ("this kind of book",
# "these kinds of books"), and take no article after "of" ("a type of
# tree").

rule PLURAL_DET_KIND_OF
category 3
pattern these|those|many|several|various|numerous|both|two|three|four|five|other kind|sort|type of
mark 1-2
message "$2" is singular; after "$1" write "$2:plur of".
replace $1 $2:plur
example I like <those kind> of books.
example There are <many type> of clouds.
counter I like those kinds of books.
counter I like that kind of book.
counter What kind of books do you read?
end

rule ALL_KIND_OF
category 3
pattern all kind|sort|type|variety of
mark 1-2
message "$2" is singular after "all"; "many kinds of" says it without a vague "all sorts".
replace many kinds
example We saw <all sort> of animals at the zoo.
example There are <all kind> of books in the library.
counter We saw many kinds of animals at the zoo.
counter All kinds of people came.
end

rule SINGULAR_KIND_OF_PLURAL
category 3
pattern this|that|each|every|one|a|an|another|any|no kind|sort|type of <noun.plur.!sing.!mass.!proper.!unknown>
mark 4
unless <any> <any> of people|clothes|jeans|pants|glasses|scissors|species|series|means|news|police|cattle|data|media|arts|goods|savings|physics|mathematics|economics|politics|music|thanks|shoes|boots|socks|gloves
message "$1 $2 of" classifies one kind; the noun after it is usually singular.
replace $4:sing
example I do not like this sort of <things>.
example Each type of <rocks> forms in a different way.
counter I do not like this sort of thing.
counter What kind of books do you read?
counter This kind of people is rare.
end

rule SINGULAR_KIND_OF_PEOPLE
category 3
pattern this|that|each|every|one|a|an|another kind|sort|type of people
mark 4
message "$1 $2 of" classifies one kind; write "person" or make both plural ("these kinds of people").
replace person
example I am not that kind of <people>.
counter I am not that kind of person.
counter These kinds of people are rare.
end

rule KIND_OF_A
category 3
pattern <any> kind|sort|type|kinds|sorts|types|breed|breeds|species|genre|brand of a|an
mark 3-4
unless !<det|adj|num> kind|sort|type|kinds|sorts|types|breed|breeds|species|genre|brand
unless <any> kind|sort|type|kinds|sorts|types|breed|breeds|species|genre|brand of a|an lot|few|little|bit|couple|number
message A classifying noun takes no article after "of": "a type of tree", not "a type of a tree".
replace of
example It is a type <of a> tree that grows fast.
example What kind <of a> person would do that?
counter It is a type of tree that grows fast.
counter It was kind of a shock.
counter It takes a certain kind of person.
end

# "Them kind of cars": "them" is never a determiner.
rule THEM_KIND_OF
category 3
pattern them kind|sort|type|kinds|sorts|types of <noun.plur>|<noun.sing>
mark 1-2
message "Them" cannot point at a kind of thing; write "those $2:plur".
replace those $2:plur
example <Them kind> of cars are very fast.
example I never liked <them sort> of movies.
counter I gave them kind of a hard time.
counter Those kinds of cars are very fast.
end
