@format gramcheck-patterns 1
# Double negatives: two negative words where standard English uses one.

rule DOUBLE_NEGATIVE_NOTHING
category 6
pattern don't|doesn't|didn't|can't|cannot|couldn't|won't|wouldn't|shouldn't|isn't|aren't|wasn't|weren't|haven't|hasn't|hadn't|ain't|mustn't|not|never <verb|adv>? <verb|adv>? <prep>? nothing
mark 5
unless not|never for nothing
unless not|never nothing but
message After "$1", "$5" makes a double negative; write "anything".
replace anything
example The children didn't learn <nothing> from the worksheet.
example The new boy didn't care about <nothing> at lunch.
counter The children didn't learn anything from the worksheet.
counter It was not for nothing that she practiced.
end

rule DOUBLE_NEGATIVE_NOBODY
category 6
pattern don't|doesn't|didn't|can't|cannot|couldn't|won't|wouldn't|shouldn't|isn't|aren't|wasn't|weren't|haven't|hasn't|hadn't|ain't|mustn't|not|never <verb|adv>? <verb|adv>? <prep>? nobody|noone
mark 5
message After "$1", "$5" makes a double negative; write "anybody".
replace anybody -OR- anyone
example The boy couldn't find <nobody> to play with.
counter The boy could find nobody to play with.
counter The new boy did not want anybody to help.
end

rule DOUBLE_NEGATIVE_NOBODYS
category 6
pattern don't|doesn't|didn't|can't|cannot|couldn't|won't|wouldn't|shouldn't|isn't|aren't|wasn't|weren't|haven't|hasn't|hadn't|ain't|mustn't|not|never <verb|adv>? <verb|adv>? <prep>? nobody's
mark 5
message After "$1", "$5" makes a double negative; write "anybody's".
replace anybody's
example The girl didn't need <nobody's> help with the puzzle.
counter The girl didn't need anybody's help with the puzzle.
counter Nobody's coat was left behind.
end

rule DOUBLE_NEGATIVE_NOWHERE
category 6
pattern don't|doesn't|didn't|can't|cannot|couldn't|won't|wouldn't|shouldn't|isn't|aren't|wasn't|weren't|haven't|hasn't|hadn't|ain't|mustn't|not|never <verb|adv>? <verb|adv>? <prep>? nowhere
mark 5
message After "$1", "$5" makes a double negative; write "anywhere".
replace anywhere
example We never went <nowhere> on field trips.
counter We never went anywhere on field trips.
counter The trail led nowhere, so we turned back.
end

rule DOUBLE_NEGATIVE_NONE
category 6
pattern don't|doesn't|didn't|can't|cannot|couldn't|won't|wouldn't|shouldn't|isn't|aren't|wasn't|weren't|haven't|hasn't|hadn't|ain't|mustn't|not|never <verb|adv>? <verb|adv>? <prep>? none
mark 5
message After "$1", "$5" makes a double negative; write "any".
replace any
example The late students didn't get <none> of the snacks.
counter The late students didn't get any of the snacks.
counter None of the students were late.
end

rule DOUBLE_NEGATIVE_NO
category 6
pattern don't|doesn't|didn't|can't|cannot|couldn't|won't|wouldn't|shouldn't|isn't|aren't|wasn't|weren't|haven't|hasn't|hadn't|ain't|never <verb>? <verb>? no <noun|adj|det|num|adv>
unless <word> say|says|said|saying no
unless <word> <verb> say|says|said|saying no
unless <word> take|takes|took|taking no for|as
unless <word> <verb> take|takes|took|taking no for|as
unless <word> no longer
unless <word> <verb> no longer
mark 4
message After "$1", "no" makes a double negative; write "any".
replace any
example Some students don't have <no> books at home.
example The class didn't get <no> time to finish.
counter Some students don't have any books at home.
counter She couldn't say no to her students.
counter He didn't take no for an answer.
end

list DOUBLE_NEGATIVE_PHRASES
category 6
message "%s" is a double negative; write "%r".
example The puppy <can't hardly> sit still.
counter The puppy can hardly sit still.
example There was <hardly nothing> left in the supply closet.
counter There was hardly anything left in the supply closet.
entries
can't hardly	can hardly
can't scarcely	can scarcely
can't barely	can barely
cannot hardly	can hardly
couldn't hardly	could hardly
couldn't scarcely	could scarcely
couldn't barely	could barely
don't hardly	hardly
doesn't hardly	hardly
didn't hardly	hardly
wasn't hardly	was hardly
isn't hardly	is hardly
weren't hardly	were hardly
aren't hardly	are hardly
not hardly	hardly
without hardly	with hardly
hardly nothing	hardly anything
hardly nobody	hardly anybody
hardly no	hardly any
hardly never	hardly ever
hardly nowhere	hardly anywhere
scarcely nothing	scarcely anything
scarcely nobody	scarcely anybody
scarcely no	scarcely any
scarcely never	scarcely ever
barely nothing	barely anything
barely nobody	barely anybody
barely no	barely any
barely never	barely ever
nobody never	nobody ever
nothing never	nothing ever
no one never	no one ever
nobody didn't	nobody
nobody doesn't	nobody
nobody don't	nobody
nobody can't	nobody can
nothing can't	nothing can
without no	without any
without nothing	without anything
without nobody	without anybody
not never	never
don't never	never
didn't never	never
can't never	can never
won't never	will never
end

rule DOUBLE_NEGATIVE_HARDLY
category 6
pattern don't|doesn't|didn't|can't|cannot|couldn't|won't|wouldn't|isn't|aren't|wasn't|weren't|not|never|without hardly|scarcely|barely
message "%s" is a double negative: "$2" is already negative.
example The students <couldn't hardly> hear the speaker.
example She <can't barely> read the small print.
counter The students could hardly hear the speaker.
counter She can barely read the small print.
end

rule DOUBLE_NEGATIVE_NEITHER
category 6
pattern don't|doesn't|didn't|can't|cannot|couldn't|won't|wouldn't|isn't|aren't|wasn't|weren't|not|never <verb> *3 neither <punct>
mark 4
message "neither" after a negative is a double negative; use "either".
replace either
example The second class did not like the story <neither>.
counter The second class did not like the story either.
counter Neither class liked the story.
end
