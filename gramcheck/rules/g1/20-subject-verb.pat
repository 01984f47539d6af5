@format gramcheck-patterns 1
# Subject-verb agreement: a verb whose number or person does not fit its
# subject. A subject is taken only where it plainly begins a clause (the
# sentence start, or no preposition, verb or "and" before it), so that
# "one of the students was", "both the teacher and the principal are" and
# "helping the children is" stay quiet.

rule SV_THIRD_PERSON_DONT
category 20
pattern he|she|it don't
mark 2
message With "$1" write "does not" (or "doesn't").
replace does not
example He <don't> know the answer.
example My sister says she <don't> like math.
example It <don't> matter what the others think.
counter He doesn't know the answer.
counter Don't let it fall, and don't tell him.
end

rule SV_THIRD_PERSON_PLAIN_START
category 20
pattern <start> he|she always|never|often|usually|also|really|still|sometimes|just|even|only? {verb.base.!past.!modal.!adv.!prep.!conj}|like
mark 4
unless <start> he|she need|dare not
unless <start> he|she be
message With "$2" the verb takes its -s form: "$4:pres3".
replace $4:pres3
example He <have> three brothers and a sister.
example She <go> to the library every day.
example He always <want> to be first in line.
example She <do> her homework before dinner.
counter He has three brothers and a sister.
counter She goes to the library every day.
counter He cut the paper and put it away.
counter She read the book last year.
counter She still graded every paper, and he even cried.
end

rule SV_THIRD_PERSON_PLAIN
category 20
pattern !<modal|aux>|to|and|or|nor|let|lets|make|made|makes|making|help|helps|helped|watch|watched|see|saw|seen|hear|heard|would|if|whether|that|lest he|she always|never|often|usually|also|really|still|sometimes|just|even|only? {verb.base.!past.!modal.!adv.!prep.!conj}|like
mark 4
unless <any> he|she need|dare not
unless <any> he|she be
message With "$2" the verb takes its -s form: "$4:pres3".
replace $4:pres3
example My brother says he <have> too much homework.
example When she <come> home, she feeds the dog.
example Every morning he <walk> to school.
counter My brother says he has too much homework.
counter Did he walk to school, or did she drive him?
counter We let her go, and we watched him cut the cake.
counter It is important that he be on time.
end

rule SV_THIRD_PERSON_ARENT
category 20
pattern he|she|it aren't
mark 2
message With "$1" the verb is "is": "is not" (or "isn't").
replace is not
example She <aren't> ready for the test.
counter She is not ready for the test.
end

rule SV_THIRD_PERSON_ARE
category 20
pattern he|she|it are|aren't
mark 2
unless he|she|it aren't
message With "$1" the verb is "is".
replace is
example She <are> the best reader in the class.
example It <are> not fair to the others.
counter She is the best reader in the class.
counter Are they late, or is it the bus?
end

list SV_PLURAL_PRONOUN
category 20
mark 2
message With "$1" the verb is "%r".
example They <was> late for the bus.
example We <is> going to the museum tomorrow.
example They <has> a big test on Friday.
example We <doesn't> have enough time.
counter They were late for the bus, and it was cold.
counter We are going to the museum tomorrow.
counter The students said they liked it; what it is was clear.
entries
we|they is	are
we|they was	were
we|they has	have
we|they does	do
we|they doesn't	do not
we|they isn't	are not
we|they wasn't	were not
we|they hasn't	have not
end

rule SV_PLURAL_PRONOUN_S_FORM
category 20
pattern we|they always|never|often|usually|also|really|still|sometimes|just|even|only? {verb.pres3.!aux}
mark 3
message With "$1" the verb takes its plain form: "$3:base".
replace $3:base
example They <plays> soccer after school.
example We always <needs> more time on tests.
counter They play soccer after school.
counter The soccer field they use needs work.
end

list SV_I_START
category 20
mark 3
message With "I" the verb is "%r".
example I <is> very excited about the trip.
example I <has> a dog named Max.
counter I am very excited about the trip.
counter I have a dog named Max.
counter World War I was a turning point.
entries
<start> i is	am
<start> i are	am
<start> i has	have
<start> i does	do
<start> i doesn't	do not
<start> i isn't	am not
<start> i hasn't	have not
end

list SV_I
category 20
mark 3
message With "I" the verb is "%r".
example Every week I <has> a cold.
example My friends know that I <is> shy.
counter Last week I had a cold.
counter World War I is a big part of the history unit.
counter In Part I is the answer to the first question.
entries
<lower>|<punct> i is	am
<lower>|<punct> i are	am
<lower>|<punct> i has	have
<lower>|<punct> i does	do
<lower>|<punct> i doesn't	do not
<lower>|<punct> i isn't	am not
<lower>|<punct> i hasn't	have not
end

list SV_INDEFINITE_PRONOUN
category 20
mark 3
message With "$2" the verb is singular: "%r".
example Everyone <have> a different idea.
example I hope everybody <are> ready for the test.
example Nobody <don't> like the new rule.
counter Everyone has a different idea.
counter Does everyone have a pencil?
counter Let everybody have a turn before the bell.
entries
<start> everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing have	has
!<modal|aux>|let|lets|make|made|makes|help|helps|helped|watch|watched|see|saw|hear|heard|to|would|that|if|whether everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing have	has
<start> everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing are	is
!<modal|aux>|let|lets|make|made|makes|help|helps|helped|watch|watched|see|saw|hear|heard|to|would|that|if|whether everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing are	is
<start> everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing don't	does not
!<modal|aux>|let|lets|make|made|makes|help|helps|helped|watch|watched|see|saw|hear|heard|to|would|that|if|whether everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing don't	does not
<start> everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing aren't	is not
!<modal|aux>|let|lets|make|made|makes|help|helps|helped|watch|watched|see|saw|hear|heard|to|would|that|if|whether everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing aren't	is not
<start> everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing haven't	has not
!<modal|aux>|let|lets|make|made|makes|help|helps|helped|watch|watched|see|saw|hear|heard|to|would|that|if|whether everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing haven't	has not
<start> everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing do	does
!<modal|aux>|let|lets|make|made|makes|help|helps|helped|watch|watched|see|saw|hear|heard|to|would|that|if|whether everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing do	does
end

rule SV_INDEFINITE_PRONOUN_PLAIN_START
category 20
pattern <start> everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing {verb.base.!past.!modal.!aux.!adv.!prep.!conj}|like
mark 3
message With "$2" the verb takes its -s form: "$3:pres3".
replace $3:pres3
example Everybody <want> to win the game.
counter Everybody wants to win the game.
counter Everyone else left early.
end

rule SV_INDEFINITE_PRONOUN_PLAIN
category 20
pattern !<modal|aux>|let|lets|make|made|makes|help|helps|helped|watch|watched|see|saw|hear|heard|to|would|that|if|whether everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing {verb.base.!past.!modal.!aux.!adv.!prep.!conj}|like
mark 3
message With "$2" the verb takes its -s form: "$3:pres3".
replace $3:pres3
example I think everyone <need> a break after lunch.
counter I think everyone needs a break after lunch.
counter Did anybody see the game? Let someone help.
end

rule SV_SINGULAR_SUBJECT_START
category 20
pattern <start> the|a|an|this|that|every|each|my|his|her|its|our|their|your|one|another {noun.sing.!plur.!mass.!proper.!adj.lower} are|were|have|don't|aren't|weren't|haven't
mark 4
unless <start> <word> family|team|staff|class|group|crowd|audience|couple|majority|minority|public|government|committee|jury|band|faculty|number|lot|rest|percent|variety|series|species|means|news|data|media|youth|clergy|sheep|deer|fish|moose|aircraft|offspring|swine|bison|salmon|trout|shrimp|cattle|pair|half|total|bunch|dozen|kind|sort|type
message "%s" does not agree with the singular subject "$2 $3"; write "$4:sing".
replace $4:sing
example The teacher <are> very kind to all of us.
example My brother <don't> like vegetables.
example Each student <have> a locker in the hall.
counter The teacher is very kind to all of us.
counter My family are all coming to the party.
counter The sheep are in the barn, and the police are here.
counter Both the teacher and the principal are proud of us.
counter The best are yet to come, and the rich are not always happy.
end

rule SV_SINGULAR_SUBJECT_START_AFTER_WORD
category 20
pattern !<prep>|and|or|nor|both|of the|a|an|this|that|every|each|my|his|her|its|our|their|your|one|another {noun.sing.!plur.!mass.!proper.!adj.lower} are|were|have|don't|aren't|weren't|haven't
mark 4
unless <any> <word> family|team|staff|class|group|crowd|audience|couple|majority|minority|public|government|committee|jury|band|faculty|number|lot|rest|percent|variety|series|species|means|news|data|media|youth|clergy|sheep|deer|fish|moose|aircraft|offspring|swine|bison|salmon|trout|shrimp|cattle|pair|half|total|bunch|dozen|kind|sort|type
message "%s" does not agree with the singular subject "$2 $3"; write "$4:sing".
replace $4:sing
example We left early because my brother <don't> like crowds.
counter The teacher is very kind to all of us.
counter My family are all coming to the party.
counter The sheep are in the barn, and the police are here.
counter Both the teacher and the principal are proud of us.
counter The best are yet to come, and the rich are not always happy.
end

rule SV_SINGULAR_SUBJECT_START_ADJ
category 20
pattern <start> the|a|an|this|that|every|each|my|his|her|its|our|their|your|one|another <adj.!verb.!det> {noun.sing.!plur.!mass.!proper.!adj.lower} are|were|have|don't|aren't|weren't|haven't
mark 5
unless <start> <word> <word> family|team|staff|class|group|crowd|audience|couple|majority|minority|public|government|committee|jury|band|faculty|number|lot|rest|percent|variety|series|species|means|news|data|media|youth|clergy|sheep|deer|fish|moose|aircraft|offspring|swine|bison|salmon|trout|shrimp|cattle|pair|half|total|bunch|dozen|kind|sort|type
message "%s" does not agree with the singular subject "$2 $4"; write "$5:sing".
replace $5:sing
example A good friend <are> hard to find.
counter A good friend is hard to find.
end

rule SV_SINGULAR_SUBJECT_START_ADJ_AFTER_WORD
category 20
pattern !<prep>|and|or|nor|both|of the|a|an|this|that|every|each|my|his|her|its|our|their|your|one|another <adj.!verb.!det> {noun.sing.!plur.!mass.!proper.!adj.lower} are|were|have|don't|aren't|weren't|haven't
mark 5
unless <any> <word> <word> family|team|staff|class|group|crowd|audience|couple|majority|minority|public|government|committee|jury|band|faculty|number|lot|rest|percent|variety|series|species|means|news|data|media|youth|clergy|sheep|deer|fish|moose|aircraft|offspring|swine|bison|salmon|trout|shrimp|cattle|pair|half|total|bunch|dozen|kind|sort|type
message "%s" does not agree with the singular subject "$2 $4"; write "$5:sing".
replace $5:sing
example We stayed quiet because the new teacher <are> strict.
counter A good friend is hard to find.
end

rule SV_PLURAL_SUBJECT_START
category 20
pattern <start> the|these|those|many|some|all|both|several|few|most|my|his|her|its|our|their|your|two|three|four|five|six|seven|eight|nine|ten {noun.plur.!sing.!mass.!proper.lower} is|was|has|doesn't|isn't|wasn't|hasn't|does
mark 4
unless <start> <word> dollars|hours|minutes|miles|years|days|weeks|months|pounds|feet|inches|meters|seconds|cents|kilometers|degrees|points|pages|laps
message "%s" does not agree with the plural subject "$2 $3"; write "$4:plur".
replace $4:plur
example The students <was> excited about the trip.
example My parents <doesn't> let me stay up late.
example Many students <has> trouble with fractions.
counter The students were excited about the trip.
counter One of the students was excited about the trip.
counter What worries the parents is the cost of the trip.
counter Helping the children is the best part of the job.
counter The news is good, and mathematics is my best subject.
counter Two hours is enough time, and ten dollars was the price.
end

rule SV_PLURAL_SUBJECT_START_AFTER_WORD
category 20
pattern !<prep>|<verb.prespart>|<verb.pres3>|and|or|nor|of|than|help|teach|tell|ask|show|give|make|let|see|keep|get|to the|these|those|many|some|all|both|several|few|most|my|his|her|its|our|their|your|two|three|four|five|six|seven|eight|nine|ten {noun.plur.!sing.!mass.!proper.lower} is|was|has|doesn't|isn't|wasn't|hasn't|does
mark 4
unless <any> <word> dollars|hours|minutes|miles|years|days|weeks|months|pounds|feet|inches|meters|seconds|cents|kilometers|degrees|points|pages|laps
message "%s" does not agree with the plural subject "$2 $3"; write "$4:plur".
replace $4:plur
example When the kids <is> outside, they play tag.
counter The students were excited about the trip.
counter One of the students was excited about the trip.
counter What worries the parents is the cost of the trip.
counter Helping the children is the best part of the job.
counter The news is good, and mathematics is my best subject.
counter Two hours is enough time, and ten dollars was the price.
end

rule SV_PLURAL_SUBJECT_START_ADJ
category 20
pattern <start> the|these|those|many|some|all|both|several|few|most|my|his|her|its|our|their|your|two|three|four|five|six|seven|eight|nine|ten <adj.!verb.!det> {noun.plur.!sing.!mass.!proper.lower} is|was|has|doesn't|isn't|wasn't|hasn't|does
mark 5
unless <start> <word> <word> dollars|hours|minutes|miles|years|days|weeks|months|pounds|feet|inches|meters|seconds|cents|kilometers|degrees|points|pages|laps
message "%s" does not agree with the plural subject "$2 $4"; write "$5:plur".
replace $5:plur
example The young students <was> excited.
counter The young students were excited.
end

rule SV_PLURAL_SUBJECT_START_ADJ_AFTER_WORD
category 20
pattern !<prep>|<verb.prespart>|<verb.pres3>|and|or|nor|of|than|help|teach|tell|ask|show|give|make|let|see|keep|get|to the|these|those|many|some|all|both|several|few|most|my|his|her|its|our|their|your|two|three|four|five|six|seven|eight|nine|ten <adj.!verb.!det> {noun.plur.!sing.!mass.!proper.lower} is|was|has|doesn't|isn't|wasn't|hasn't|does
mark 5
unless <any> <word> <word> dollars|hours|minutes|miles|years|days|weeks|months|pounds|feet|inches|meters|seconds|cents|kilometers|degrees|points|pages|laps
message "%s" does not agree with the plural subject "$2 $4"; write "$5:plur".
replace $5:plur
example We went home because the young children <was> tired.
counter The young students were excited.
end

rule SV_PLURAL_SUBJECT_S_FORM
category 20
pattern <start> the|these|those|many|some|all|both|several|most|my|our|their|your <adj.!verb.!det>? {noun.plur.!sing.!mass.!proper.lower} always|never|often|usually|also|really|still|sometimes|just|even|only? {verb.pres3.!aux.!noun}
mark 6
message With the plural subject "$2 $4" the verb takes its plain form: "$6:base".
replace $6:base
example The students <plays> soccer at recess.
example My parents always <says> that school comes first.
counter The students play soccer at recess.
counter The students' plays were the best part of the show.
end

rule SV_OF_PHRASE
category 20
pattern <start> the|a|an|this|that|each|every|my|his|her|our|their|your <adj.!verb.!det>? {noun.sing.!plur.!mass.!proper.lower} of the|these|those|my|his|her|our|their|your? <adj.!verb.!det>? {noun.plur.!sing} are|were|have|don't|aren't|weren't|haven't
mark 9
unless <start> <word> <word>? family|team|staff|class|group|crowd|audience|couple|majority|minority|public|government|committee|jury|band|faculty|number|lot|rest|percent|variety|series|species|means|news|data|media|youth|clergy|sheep|deer|fish|moose|aircraft|offspring|swine|bison|salmon|trout|shrimp|cattle|pair|half|total|bunch|dozen|kind|sort|type|amount|plenty|range|handful|host|set|portion|part|third|quarter|piece|bit|mix|collection
message The subject is "$2 $4", not the words after "of": write "$9:sing".
replace $9:sing
example The list of names <are> on the board.
example The quality of the schools <have> improved.
example A box of crayons <were> left on the floor.
counter The list of names is on the board.
counter A lot of students are late, and the rest of the books were lost.
counter The number of students has grown; a number of students were sick.
end

rule SV_EACH_OF
category 20
pattern each|one|neither|either|everyone of the|these|those|my|his|her|our|their|your <adj.!verb.!det>? {noun.plur.!sing} are|were|have|don't|aren't|weren't|haven't
mark 6
message The subject "$1" is singular: write "$6:sing".
replace $6:sing
example Each of the students <have> a book.
example One of my friends <are> moving away.
example Neither of the answers <were> right.
counter Each of the students has a book.
counter One of my friends is moving away.
counter One of the students who were late apologized.
end

list SV_THERE_IS_PLURAL
category 20
mark 2
unless there is|was many a
message What follows "$1 $2" is plural: write "%r".
example There <is> many reasons to read every day.
example There <was> two dogs in the yard.
counter There are many reasons to read every day.
counter There is many a slip between cup and lip.
counter There is one dog and there was no one in the yard.
entries
there is many|several|few|numerous|various|both|two|three|four|five|six|seven|eight|nine|ten|twenty|hundreds|thousands|millions|lots	are
there was many|several|few|numerous|various|both|two|three|four|five|six|seven|eight|nine|ten|twenty|hundreds|thousands|millions|lots	were
there isn't many|several|both|two|three	are not
there wasn't many|several|both|two|three	were not
there is some|no|these|those <adj.!verb.!det>? {noun.plur.!sing.!mass.lower}	are
there was some|no|these|those <adj.!verb.!det>? {noun.plur.!sing.!mass.lower}	were
end

rule SV_THERE_S_PLURAL
category 20
pattern there's many|several|few|numerous|various|both|two|three|four|five|six|seven|eight|nine|ten|lots
mark 1
unless there's many a
message What follows "$1" is plural: write "there are".
replace there are
example <There's> several ways to solve the problem.
counter There are several ways to solve the problem.
counter There's a way to solve it, and there's one more.
end

rule SV_PLURAL_SUBJECT_S_FORM_CLAUSE
category 20
pattern ,|;|because|when|whenever|if|so|that|while|since|although|though|until|where|and|but the|these|those|many|some|all|both|several|most|my|our|their|your <adj.!verb.!det>? {noun.plur.!sing.!mass.!proper.lower} always|never|often|usually|also|really|still|sometimes|just|even|only? {verb.pres3.!aux.!noun}
mark 6
message With the plural subject "$2 $4" the verb takes its plain form: "$6:base".
replace $6:base
example When the bell rings, the children <runs> outside.
example I know that my friends <likes> the new game.
counter When the bell rings, the children run outside.
counter I know that my friends' plays were good.
end

rule SV_PLURAL_HEAD_PHRASE
category 20
pattern <start> the|these|those|many|some|all|both|several|most|my|our|their|your <adj.!verb.!det>? {noun.plur.!sing.!mass.!proper.lower} of|in|on|at|from|with|near|around|across|inside|outside the|a|an|my|our|their|your|his|her|this|that|these|those? <adj.!verb.!det>? <noun.!pron> is|was|has|doesn't|isn't|wasn't|hasn't
mark 9
unless <start> <word> <word>? <word> of <word>? <word>? news|mathematics|physics|economics|politics|series|species
message The subject is "$2 $4", which is plural: write "$9:plur".
replace $9:plur
example The rules of the game <is> simple.
example The kids on my street <has> a basketball hoop.
example Some parents in our town <doesn't> agree with the plan.
counter The rules of the game are simple.
counter Some of the cake is left, and the rest of the class is here.
counter The results of the test were good.
end

list SV_QUESTION_PLURAL
category 20
mark 2-3
message In this question write "%r".
example <Does they> know the way to the gym?
example <Was you> at the game last night?
counter Do they know the way to the gym?
counter Was it you at the game last night?
counter What does it mean, and were you there?
entries
<start> does we|they|you	do $3
<start> doesn't we|they|you	don't $3
<start> is we|they|you	are $3
<start> isn't we|they|you	aren't $3
<start> was we|they|you	were $3
<start> wasn't we|they|you	weren't $3
<start> has we|they|you	have $3
<start> hasn't we|they|you	haven't $3
<start> do he|she|it	does $3
<start> don't he|she|it	doesn't $3
<start> are he|she|it	is $3
<start> aren't he|she|it	isn't $3
<start> have he|she|it	has $3
<start> haven't he|she|it	hasn't $3
end

list SV_QUESTION_PLURAL_WH
category 20
mark 3-4
message In this question write "%r".
example Why <does we> have to wear uniforms?
counter Do they know the way to the gym?
counter Was it you at the game last night?
counter What does it mean, and were you there?
entries
<start> why|how|what|where|when|who|which does we|they|you	do $4
<start> why|how|what|where|when|who|which doesn't we|they|you	don't $4
<start> why|how|what|where|when|who|which is we|they|you	are $4
<start> why|how|what|where|when|who|which isn't we|they|you	aren't $4
<start> why|how|what|where|when|who|which was we|they|you	were $4
<start> why|how|what|where|when|who|which wasn't we|they|you	weren't $4
<start> why|how|what|where|when|who|which has we|they|you	have $4
<start> why|how|what|where|when|who|which hasn't we|they|you	haven't $4
<start> why|how|what|where|when|who|which do he|she|it	does $4
<start> why|how|what|where|when|who|which don't he|she|it	doesn't $4
<start> why|how|what|where|when|who|which are he|she|it	is $4
<start> why|how|what|where|when|who|which aren't he|she|it	isn't $4
<start> why|how|what|where|when|who|which have he|she|it	has $4
<start> why|how|what|where|when|who|which haven't he|she|it	hasn't $4
end

# "Everybody in the class have": a phrase after a singular pronoun does
# not change its number.
rule SV_INDEFINITE_PRONOUN_PHRASE
category 20
pattern everyone|everybody|someone|somebody|anyone|anybody|nobody|everything|something|nothing in|on|at|from|with|of|inside|outside the|my|our|this|that|his|her|their|your|a <adj.!verb.!det>? <noun.!verb>|{noun.!verb} have|are|were|don't|aren't|weren't|haven't|like|{verb.base.!past.!noun.!modal.!aux.!adv.!prep.!conj.!adj}
mark 6
unless <any> <any> <any> <any> <noun> <noun>
message With "$1" the verb takes its singular form: "$6:sing".
replace $6:sing -OR- $6:pres3
example Everybody in the class <have> a pet.
example Nobody in my family <like> spiders.
example Everyone on the team <were> happy.
example Somebody in the room <are> talking.
counter Everybody in the class has a pet.
counter Nobody in my family likes spiders.
counter I gave everyone in the class a card.
counter Everyone on the team was happy.
end

# "The boy go to school": a singular noun at the start of a sentence and a
# common verb in its plain form, with no verb after it.
rule SV_SINGULAR_NOUN_PLAIN_VERB_START
category 20
pattern <start> the|a|an|this|that|every|each|my|his|her|its|our|their|your {noun.sing.!plur.!mass.!proper.!adj.!verb.lower} go|want|need|know|live|eat|come|see|seem|give|try|say|love|hate|sing|swim|write|think|get|feel|play|make|take|like|enjoy|cook|drive !<verb|aux|modal|noun|adj|adv>
mark 4
unless <start> <word> family|team|staff|class|group|crowd|audience|couple|majority|minority|public|government|committee|jury|band|faculty|number|lot|rest|percent|variety|series|species|means|news|data|media|youth|clergy|sheep|deer|fish|moose|aircraft|offspring|swine|bison|salmon|trout|shrimp|cattle|pair|half|total|bunch|dozen|kind|sort|type|police|people
unless <start> <word> <word> like <det|pron>|me|him|her|us|them|you|this|that
message "%s" does not agree with the singular subject "$2 $3"; write "$4:pres3".
replace $4:pres3
example The boy <go> to school by bus.
example My sister <play> the piano very well.
example My dog <love> to chase balls.
counter The boy goes to school by bus.
counter My sister plays the piano very well.
counter A friend like you is hard to find.
counter The school play was a hit.
counter My family go to church on Sundays.
end

# Questions: "Does the students know", "Was the children there?".
rule SV_QUESTION_SINGULAR_VERB_PLURAL_SUBJECT
category 20
pattern <start> does|doesn't|is|isn't|was|wasn't|has|hasn't the|these|those|my|your|our|their|his|her|some|many|all|both {noun.plur.!sing.!mass.!proper.!poss.lower} !{noun.!verb}
mark 2
unless <start> <any> <any> news|physics|mathematics|series|species|means|politics|economics|athletics|measles|gymnastics|sports|people|police|data|media|statistics|ethics|lyrics|whereabouts|odds|thanks
message "%s" does not agree with the plural subject "$3 $4"; write "$2:plur".
replace $2:plur
example <Does> the students know the answer?
example <Was> the children at the party?
example <Is> your parents coming to the show?
counter Do the students know the answer?
counter Is the children's room upstairs?
counter Is the sports team ready?
counter Does the news ever change?
end

rule SV_QUESTION_PLURAL_VERB_SINGULAR_SUBJECT
category 20
pattern <start> are|aren't|were|weren't the|this|that|my|your|our|their|his|her|a|an {noun.sing.!plur.!mass.!proper.!adj.lower} !<noun|poss|pron.!obj>
mark 2
unless <start> <any> <any> family|team|staff|class|group|crowd|audience|couple|majority|minority|public|government|committee|jury|band|faculty|number|lot|rest|sheep|deer|fish|series|species|police|people|pair|kind|sort|type|media|data
message "%s" does not agree with the singular subject "$3 $4"; write "$2:sing".
replace $2:sing
example <Are> the dog hungry?
example <Were> your brother at the game?
counter Is the dog hungry?
counter Are the dogs hungry?
counter Are the team ready?
end

rule SV_PLURAL_HEAD_PHRASE_S_FORM
category 20
pattern <start> the|these|those|many|some|all|both|several|most|my|our|their|your <adj.!verb.!det>? {noun.plur.!sing.!mass.!proper.lower} of|in|on|at|from|with|near|around|across|inside|outside the|a|an|my|our|their|your|his|her|this|that? <adj.!verb.!det>? {noun.sing.!verb.!pron} <verb.pres3.!aux.!modal> !{verb.!noun}|<aux|modal>
mark 9
unless <start> <word> <word>? <word> of <word>? <word>? news|mathematics|physics|economics|politics|series|species
message The subject is "$2 $4", which is plural: write "$9:base".
replace $9:base
example The kids on my street <plays> basketball every evening.
example The girls in my class <likes> horses.
counter The kids on my street play basketball every evening.
counter The students in the school plays were good.
end

# "A good teacher make learning fun": an adjective between the article and
# the noun.
rule SV_SINGULAR_NOUN_ADJ_PLAIN_VERB_START
category 20
pattern <start> the|a|an|this|that|every|each|my|his|her|its|our|their|your <adj.!verb.!det> {noun.sing.!plur.!mass.!proper.!adj.!verb.lower} go|want|need|know|live|eat|come|see|seem|give|try|say|love|hate|sing|swim|write|think|get|feel|play|make|take|enjoy|cook|drive !{verb.!noun}|<aux|modal|adj|adv>|<noun.!verb>
mark 5
unless <start> <word> <word> family|team|staff|class|group|crowd|audience|couple|majority|minority|public|government|committee|jury|band|faculty|number|lot|rest|percent|variety|series|species|means|news|data|media|youth|clergy|sheep|deer|fish|moose|aircraft|offspring|swine|bison|salmon|trout|shrimp|cattle|pair|half|total|bunch|dozen|kind|sort|type|police|people
message "%s" does not agree with the singular subject "$2 $3 $4"; write "$5:pres3".
replace $5:pres3
example A good teacher <make> learning fun for everyone.
example My little brother <want> a puppy.
counter A good teacher makes learning fun for everyone.
counter My whole family go to church.
counter The big school play was fun.
end

# Two names joined by "and" are more than one: "Tom and Jake is my best
# friends."
rule COMPOUND_NAMES_SINGULAR_VERB
category 20
pattern <start> <cap.!det.!pron.!prep.!conj> and <cap.!det.!pron.!prep.!conj> is|was my|our|his|her|their|the best|good|close|new|old? friends|cousins|brothers|sisters|neighbors|classmates|teammates|parents|grandparents|heroes|partners
mark 5
message "$2 and $4" are two; the verb is plural: "$5:plur".
replace $5:plur
example Sam and Mia <is> my best friends.
counter Sam and Mia are my best friends.
counter Romeo and Juliet is my favorite play.
end

# Family members joined by "and": "My mom and dad is", "My brother and
# sister was".
rule COMPOUND_FAMILY_SINGULAR_VERB
category 20
pattern <start> my|his|her|our|their|the mom|dad|mother|father|brother|sister|friend|teacher|cousin|aunt|uncle|grandma|grandpa|grandmother|grandfather|parents|brothers|sisters|friends|cousins|cat|dog|puppy|kitten|bird|hamster|rabbit and my|his|her|our|their|the|i? mom|dad|mother|father|brother|sister|friend|teacher|cousin|aunt|uncle|grandma|grandpa|grandmother|grandfather|brothers|sisters|friends|cousins|cat|dog|puppy|kitten|bird|hamster|rabbit|<cap.!det.!pron> is|was|has|isn't|wasn't|doesn't|hasn't|does
mark 7
message A subject joined by "and" is plural; the verb is too: "$7:plur".
replace $7:plur
example My mom and dad <is> very strict about homework.
example My brother and my sister <was> at the game.
counter My mom and dad are very strict about homework.
counter My brother and my sister were at the game.
end

# A question about something plural: "Where is my shoes?"
rule QUESTION_WORD_SINGULAR_VERB_PLURAL_NOUN
category 20
pattern where|what|how|who|why is|was my|your|the|his|her|our|their|these|those {noun.plur.!sing.!mass.!poss.!proper} ?|,|.|!|now|today|tonight|at|from|in|on|for|last|this|going|coming|doing|made|kept
mark 2
unless <any> <any> <any> news|physics|mathematics|economics|politics|series|species|means|measles|athletics|gymnastics|ethics|clothes
message "$4" is plural; the verb is too: "$2:plur".
replace $2:plur
example Where <is> my shoes?
example What <was> your grades last year?
counter Where are my shoes?
counter Where is the news from?
end

# "He were", "I were" outside a wish or a condition.
rule SINGULAR_SUBJECT_WERE
category 20
pattern !if|wish|wished|wishes|though|as|unless|suppose|supposing|imagine|pretend|pretended|only|even|that i|he|she|it were
mark 2-3
unless <any> <any> were not|n't? <punct>|,
message "$2" takes "was", not "were" (unless it is a wish or a condition: "if $2 were").
replace $2 was
example Yesterday <he were> late for school.
example My sister said <it were> too cold.
counter If he were late, we would wait.
counter I wish she were here.
counter She was late, and so were we.
end

rule SINGULAR_SUBJECT_WERE_START
category 20
pattern <start> he|she|it were
mark 2-3
message "$2" takes "was", not "were".
replace $2 was
example <He were> late for school again.
counter He was late for school again.
end

# "One of my friends live in Texas": the verb goes with "one".
rule ONE_OF_PLURAL_PLAIN_VERB
category 20
pattern one|each|either|neither of the|these|those|my|his|her|their|our|your <adj.!noun.!verb.!det>? {noun.plur.!sing.!mass} live|play|like|want|need|go|come|know|think|work|love|make|get|look|seem|sit|walk|run|eat|say|own|help|study|ride|drive|teach|sing|write|wear|speak|cook
mark 6
message The subject is "$1", which is singular; the verb is too: "$6:pres3".
replace $6:pres3
example One of my cousins <live> in Ohio.
example Each of the players <want> to win.
counter One of my cousins lives in Ohio.
counter One of my cousins who live in Ohio came.
end
