@format gramcheck-patterns 1
# Awkward or unusual usage: constructions that are understood but read
# clumsily in a formal essay.

list AWKWARD_PHRASES
category 2
message "%s" is awkward; consider "%r".
example Each child should bring <his / her> own lunch.
counter Each child should bring his or her own lunch.
example Every parent must sign <his/her> name on the form.
counter Every parent must sign his or her name on the form.
entries
his / her	his or her -OR- their
him / her	him or her -OR- them
he / she	he or she -OR- they
she / he	she or he -OR- they
s / he	she or he -OR- they
her / his	her or his -OR- their
himself / herself	himself or herself -OR- themselves
seeing as	because -OR- since
seeing that	because -OR- since
as per	according to -OR- as
the above	this -OR- the preceding
above-mentioned	this -OR- these
the said	this -OR- that
said document	this document
the both	both
both of them two	both of them
at about	about -OR- at
at around	around -OR- at
at approximately	at -OR- approximately
bored of	bored with -OR- bored by
where is it at	where is it
where are they at	where are they
this here	this
these here	these
that there book	that book
them ones	those
all's	all is
the thing is	-	"%s" is a wordy, spoken opening; state the point directly.
what it is is	-	"%s" is awkward; state the point directly.
the way how	the way -OR- how
the place where at	the place where
the reason for why	the reason why -OR- why
reason being	because
on account of	because of
so therefore	therefore -OR- so
but yet	but -OR- yet
and also	and -OR- also
and plus	and -OR- plus
plus also	also
like for example	for example
such as for example	such as -OR- for example
like such as	such as
for example such as	such as
and so forth and so on	and so on
kind of a	kind of
sort of a	sort of
type of a	type of
all of a sudden	suddenly
in and of itself	itself -OR- in itself
each and every one	each one -OR- every one
first off	first
first of all	first
second of all	second
as of yet	yet -OR- so far
as of now	now -OR- so far
as of today	today
up until	until
up till	until
off from	from
from whence	from where
not that big a deal	minor -OR- unimportant
a whole nother	another
at this juncture	now
that being said	nevertheless -OR- still
having said that	nevertheless -OR- still
in lieu of the fact that	because
as well as also	as well as
towards the end of the day	late in the day
alls I	all I
being as how	because -OR- since
different than	different from
each of them two	each of the two
had ought	ought
hadn't ought	ought not
nowhere near	not nearly
of which he was a member of	of which he was a member
the majority of the time	most of the time
try to and	try to
where it's at	where it is
would have liked to have	would have liked to
would like for	would like
you know	-	"%s" is a spoken filler; leave it out of an essay.
like I said	as I said
like I mentioned	as I mentioned
like we said	as we said
me and my	-	"%s": name others first and use "I" as a subject ("my friend and I").
me and him	-	"%s": name others first and use "I" as a subject ("my friend and I").
me and her	-	"%s": name others first and use "I" as a subject ("my friend and I").
me and them	-	"%s": name others first and use "I" as a subject ("my friend and I").
him and me	-	"%s": name others first and use "I" as a subject ("my friend and I").
her and me	-	"%s": name others first and use "I" as a subject ("my friend and I").
being that	because -OR- since
being as i|we|they|he|she|you|it|my|our|his|her|their|the|there	because $3 -OR- since $3
off of	off
in regards to	regarding -OR- about
with regards to	regarding -OR- about
on accident	by accident
all of the sudden	suddenly
these ones	these
those ones	those
equally as	equally -OR- as
most all	almost all
end

rule AWKWARD_ADJ_OF_A
category 2
pattern too|that|so|how|as <adj> of a|an
mark 2-4
unless too|that|so|how|as much|little|many|few|part|kind|sort|type|one|short|full|proud|fond|aware|afraid|capable|certain|sure|free|tired|sick|ashamed|careful|critical|supportive|independent|typical|characteristic|representative|indicative|reminiscent|worthy|deserving|jealous|wary|suspicious|conscious|respectful|tolerant|mindful|ignorant|envious|protective|guilty|innocent|devoid|bereft|true|fearful|scared|frightened|terrified|weary|clear|clean|empty|rid of
message "$2 of $4" is awkward; write "$2 $4".
replace $2 $4
example It was not that <big of a> problem for the class.
example The test was too <long of a> wait for the younger children.
counter It was not that big a problem for the class.
counter The girl was too proud of an older sister to say so.
end

rule AWKWARD_AND_MYSELF
category 2
pattern <noun|pron> and myself
mark 2-3
message "Myself" refers back to "I"; as a subject or object write "and I" or "and me".
replace and I -OR- and me
example My partner <and myself> planned the lesson together.
counter My partner and I planned the lesson together.
counter I taught myself and my brother to read.
end

rule AWKWARD_INSIDE_OF
category 2
pattern !the|an|its|their|his|her|my|our|your|this|that inside|outside of
mark 2-3
message "$2 of" is awkward as a preposition; "$2" alone says the same.
replace $2
example She wrote the answer <inside of> the box.
example The garden is just <outside of> the classroom window.
counter Drops formed on the inside of the bag.
counter The garden is just outside the classroom window.
end

rule AWKWARD_INSIDE_OF_START
category 2
pattern <start> inside|outside of
mark 2-3
message "$2 of" is awkward as a preposition; "$2" alone says the same.
replace $2
example <Outside of> school, the children rarely read.
counter Outside school, the children rarely read.
end

rule AWKWARD_TRY_AND
category 2
pattern try and <verb.base>
mark 1-2
unless try and fail|succeed|err|error|failure
message "Try and" is informal; in an essay write "try to".
replace try to
example We will <try and> finish the unit this week.
counter We will try to finish the unit this week.
counter Children who try and fail still learn a great deal.
end

rule AWKWARD_IS_WHEN
category 2
pattern <start> <noun.!proper.!pron.!det.!num.!adv> is|was when|where
mark 3-4
unless <start> home|now|today|tomorrow|yesterday|tonight|spring|summer|winter|fall|autumn|morning|evening|night|lunch|dinner|breakfast|recess|noon|midnight|here|there|that|this|it|what|which is|was
message A definition says what something is; "$2 $3 $4" describes a time or a place. Name the class it belongs to ("Photosynthesis is the process by which...").
example Photosynthesis <is when> plants use sunlight to make food.
example Bullying <is when> someone hurts another person on purpose.
counter Home is where the heart is.
counter Photosynthesis is the process by which plants make food.
end

rule AWKWARD_AND_MYSELF_SUBJECT
category 2
pattern <any> and myself <verb|aux|modal>
unless !<noun|pron.subj|cap> and
mark 3
message "Myself" points back to a subject that is already there; as part of the subject write "I".
replace I
example My friend and <myself> went to the library.
counter My friend and I went to the library.
counter I did it by myself and went home.
end

rule AWKWARD_AND_MYSELF_OBJECT
category 2
pattern to|for|with|from|between|about|of|at|by <det>? <noun|pron.obj|cap> and myself
mark 5
message "Myself" points back to a subject that is already there; as an object write "me".
replace me
example The teacher gave the prize to my brother and <myself>.
counter The teacher gave the prize to my brother and me.
counter She bought a gift for her sister and herself.
end

rule AWKWARD_ME_AND_FIRST
category 2
pattern <start> me and <cap|noun.plur.!verb> <verb.past|aux|modal|verb.!pres3.!noun>
mark 2-4
message Put the other person first and use "I" in the subject: "%r".
replace $4 and I
example <Me and Sam> went to the park after school.
counter Sam and I went to the park after school.
end

rule AWKWARD_ME_AND_MY_FIRST
category 2
pattern <start> me and my|his|her|our|the <noun> <verb.past|aux|modal|verb.!pres3.!noun>
mark 2-5
message Put the other person first and use "I" in the subject: "%r".
replace $4 $5 and I
example <Me and my friends> went to the mall.
counter My friends and I went to the mall.
end

rule AWKWARD_WHERE_AT
category 2
pattern <start> where *5 at ?
mark 4
unless <start> where *5 look|looks|looked|looking|stare|stared|staring|aim|aimed|point|pointed|laugh|laughed|arrive|arrived|stay|stayed|meet|met|work|worked|live|lived|study|studied at ?
message "Where" already asks for the place; leave out "at".
example Where is the library <at>?
counter Where is the library?
counter Where did you look at?
end

# "The reason ... is because": the reason is that something happened.
rule AWKWARD_REASON_IS_BECAUSE
category 2
pattern reason|reasons *6 is|was|are|were because
mark 3-4
unless reason|reasons *6 is|was|are|were because of
message "The reason ... $3 because" says "because" twice; write "$3 that".
replace $3 that
example The reason I was late <was because> the bus broke down.
example The reason we won <is because> we practiced.
counter The reason I was late was that the bus broke down.
counter I was late because the bus broke down.
counter The reason was because of the rain.
end
