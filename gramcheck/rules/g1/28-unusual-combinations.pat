@format gramcheck-patterns 1
# Unusual word combinations: verbs, nouns and prepositions that English
# does not put together ("make homework", "discuss about").

list UNUSUAL_COLLOCATIONS
category 28
message "%s" is an unusual combination in English; the usual phrase is "%r".
example The children <make homework> right after school.
counter The children do homework right after school.
example We will <discuss about> the results tomorrow.
counter We will discuss the results tomorrow.
entries
make homework	do homework
makes homework	does homework
made homework	did homework
making homework	doing homework
make their homework	do their homework
made their homework	did their homework
make his homework	do his homework
make her homework	do her homework
make a research	do research
made a research	did research
make research	do research
makes research	does research
do a research	do research
did a research	did research
do a mistake	make a mistake
did a mistake	made a mistake
does a mistake	makes a mistake
doing a mistake	making a mistake
do mistakes	make mistakes
did mistakes	made mistakes
doing mistakes	making mistakes
make sports	play sports
makes sports	plays sports
made sports	played sports
making sports	playing sports
make sport	play sport -OR- do sport
do a decision	decide	"do a decision" is an unusual combination; the usual phrase is "make a decision", or simply "%r".
did a decision	decided	"did a decision" is an unusual combination; the usual phrase is "made a decision", or simply "%r".
say a lie	tell a lie
said a lie	told a lie
say lies	tell lies
said lies	told lies
say the truth	tell the truth
said the truth	told the truth
tell a speech	give a speech
told a speech	gave a speech
make photos	take photos
made photos	took photos
take a conclusion	conclude	"take a conclusion" is an unusual combination; the usual phrase is "draw a conclusion", or simply "%r".
took a conclusion	drew a conclusion
make a conclusion	conclude	"make a conclusion" is an unusual combination; the usual phrase is "draw a conclusion", or simply "%r".
made a conclusion	drew a conclusion
strong rain	heavy rain
strong rains	heavy rains
big rain	heavy rain
powerful tea	strong tea
powerful coffee	strong coffee
make a crime	commit a crime
made a crime	committed a crime
do a crime	commit a crime
did a crime	committed a crime
do progress	make progress
did progress	made progress
doing progress	making progress
make exercise	exercise -OR- do exercise
make exercises	do exercises
made exercises	did exercises
make a favor	do a favor
make me a favor	do me a favor
do a noise	make a noise
do noise	make noise
did noise	made noise
do money	make money
do a phone call	make a phone call
did a phone call	made a phone call
take attention	pay attention
make attention	pay attention
learn me	teach me
learned me	taught me
learnt me	taught me
borrow me	lend me
borrowed me	lent me
explain me	explain to me
explained me	explained to me
explains me	explains to me
explain us	explain to us
explained us	explained to us
explain them the	explain to them the
discuss about	discuss
discussed about	discussed
discusses about	discusses
discussing about	discussing
emphasize on	emphasize
emphasized on	emphasized
emphasizes on	emphasizes
emphasise on	emphasise
mention about	mention
mentioned about	mentioned
mentions about	mentions
describe about	describe
described about	described
describes about	describes
cope up with	cope with
coped up with	coped with
coping up with	coping with
depend of	depend on
depends of	depends on
depended of	depended on
interested about	interested in
afraid from	afraid of
aware about	aware of
capable to	capable of
responsible of	responsible for
married with him	married to him
married with her	married to her
listen music	listen to music
listened music	listened to music
listening music	listening to music
listens music	listens to music
open the light	turn on the light
open the lights	turn on the lights
close the light	turn off the light
close the lights	turn off the lights
open the tv	turn on the TV
close the tv	turn off the TV
in the other hand	on the other hand
in the contrary	on the contrary
on the contrary of	contrary to
in the weekend	on the weekend
in monday	on Monday
in tuesday	on Tuesday
in wednesday	on Wednesday
in thursday	on Thursday
in friday	on Friday
in saturday	on Saturday
in sunday	on Sunday
according to me	in my opinion
according to my opinion	in my opinion
in my point of view	from my point of view
the same like	the same as
similar like	similar to
as same as	the same as
different of	different from
make a party	have a party -OR- throw a party
made a party	had a party -OR- threw a party
do a party	have a party
make a walk	take a walk
made a walk	took a walk
make a shower	take a shower
do a trip	take a trip
make an experience	have an experience
made an experience	had an experience
rise a question	raise a question
rise the question	raise the question
rise questions	raise questions
rise their hands	raise their hands
rise his hand	raise his hand
rise her hand	raise her hand
rise your hand	raise your hand
raise early	rise early
enter into the room	enter the room
entered into the room	entered the room
entered into the classroom	entered the classroom
go to home	go home
went to home	went home
come to home	come home
came to home	came home
arrive to school	arrive at school
arrived to school	arrived at school
since two years	for two years
since three years	for three years
since many years	for many years
since a long time	for a long time
since years	for years
one of my friend	one of my friends
can able to	can
could able to	could
said me	told me
said us	told us
said him	told him
said them	told them
say me	tell me
says me	tells me
am agree	agree
am disagree	disagree
is agree	agrees
are agree	agree
make my homework	do my homework
made my homework	did my homework
make our homework	do our homework
made our homework	did our homework
make your homework	do your homework
made your homework	did your homework
made his homework	did his homework
made her homework	did her homework
learned us	taught us
learned them	taught them
learned him	taught him
learn us	teach us
learn them	teach them
learns us	teaches us
explain him	explain to him
explained him	explained to him
explains him	explains to him
explained her the|how|what|why	explained to her $3
explain her the|how|what|why	explain to her $3
end

rule UNUSUAL_VERB_TO_INFINITIVE
category 28
pattern enjoy|enjoys|enjoyed|enjoying|avoid|avoids|avoided|avoiding|finish|finishes|finished to <verb.base>
mark 1-3
unless enjoy|enjoys|enjoyed|enjoying|avoid|avoids|avoided|avoiding|finish|finishes|finished to the|a|an|his|her|their|my|our|your|its|this|that|these|those|school|class|work|home
message After "$1" English uses the "-ing" form, not "to" with a verb: "$1 ...ing".
example Most children <enjoy to read> picture books.
example The class <avoided to talk> during the test.
counter Most children enjoy reading picture books.
counter The class finished the test before lunch.
end

rule UNUSUAL_MAKE_TO
category 28
pattern make|makes|made|making|let|lets|letting me|him|her|us|them to <verb.base>
mark 3
unless make|makes|made|making|let|lets|letting me|him|her|us|them to the|a|an|school|class|work|home|order|bed|town
message After "$1 $2" the verb follows without "to".
example The teacher made them <to> rewrite the essay.
counter The teacher made them rewrite the essay.
counter The teacher made them to order for the class.
end

rule UNUSUAL_SUGGEST_OBJECT_TO
category 28
pattern suggest|suggests|suggested me|him|her|us|them to <verb.base>
mark 1-3
unless suggest|suggests|suggested me|him|her|us|them to the|a|an|his|her|their|my|our|your|school|class|work|home
message English does not say "$1 $2 to ..."; write "$1 that" with a subject ("suggested that he join") or use the "-ing" form ("suggested joining").
example The counselor <suggested him to> join the reading club.
counter The counselor suggested that he join the reading club.
counter The counselor suggested them to the principal.
end

# "make a photo" is "take a photo", but a photo album or booth is made.
rule UNUSUAL_MAKE_A_PHOTO
category 28
pattern make a photo
unless make a photo album|albums|booth|frame|frames|book|collage|wall|contest|project|display|gallery|card|cards|shoot|essay|journal|calendar|puzzle
message "$1 a photo" is an unusual combination in English; the usual phrase is "take a photo".
replace take a photo
example I wanted to <make a photo> of the sunset.
counter I wanted to make a photo album for my grandma.
end

# "made a photo" is "took a photo", but a photo album or booth is made.
rule UNUSUAL_MADE_A_PHOTO
category 28
pattern made a photo
unless made a photo album|albums|booth|frame|frames|book|collage|wall|contest|project|display|gallery|card|cards|shoot|essay|journal|calendar|puzzle
message "$1 a photo" is an unusual combination in English; the usual phrase is "took a photo".
replace took a photo
example Yesterday I <made a photo> of the sunset.
counter We made a photo album for my grandma.
end
