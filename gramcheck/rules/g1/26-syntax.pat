@format gramcheck-patterns 1
# Syntax: "a" and "an" by the sound of the next word, "of" written for
# "have" after a modal, and a modal with no verb after it.

check ARTICLE_SOUND
category 26
message Write "an" before a vowel sound and "a" before a consonant sound: "$1".
example We waited for <a hour> before the bus came.
example She wants to study at <an university> in the city.
example It was <a honest> mistake.
example He has <an European> passport.
example My sister is working on <a MBA> this year.
example The class read <a article> about volcanoes.
example <A eight-year-old> child can read this book.
example It was <an useful> lesson for the whole class.
counter We waited for an hour before the bus came.
counter She wants to study at a university in the city.
counter He has a European passport and an MBA.
counter The class took a one-day trip to an old fort.
counter It was a unique and useful lesson, an unusual one.
counter She got an A on the test, and Plan A worked.
counter An 11-year-old boy and an 8th grader won a NASA prize.
counter The United States is a historic and an historic example.
counter The professor spoke a priori about an herb and a herb.
end

list NEGATIVE_MODAL_OF
category 26
message After "not", write "have", not "of": "%r".
example He <shouldn't of> said that to his sister.
counter He should not have said that to his sister.
entries
couldn't of	could not have
shouldn't of	should not have
wouldn't of	would not have
end

rule MODAL_OF
category 26
pattern !<det|adj> could|would|should|must|may of
message After "$2", write "have", not "of".
replace $2 have
mark 2-3
example I <could of> finished the test on time.
example They <should of> asked the teacher for help.
example We <would of> won the game with one more player.
example She <must of> left her book at home.
counter I could have finished the test on time.
counter They should have asked the teacher for help.
counter The teacher spoke of the must of every good essay.
end

rule MIGHT_OF
category 26
pattern <start> might of
mark 2-3
message After "might", write "have", not "of".
replace might have
example <Might of> been better to wait.
counter The might of the army was feared.
end

rule MIGHT_OF_AFTER_SUBJECT
category 26
pattern i|we|they|he|she|you|it|who|that might of
mark 2-3
message After "might", write "have", not "of".
replace might have
example They <might of> missed the bus.
counter They might have missed the bus.
counter With all his might of body and will, he pushed.
end

rule MODAL_TO
category 26
pattern i|we|they|he|she|you|it can|could|should|must|will|would|might|may to <verb.base>
mark 2-3
message After "$2" the verb follows without "to": "$2 $4".
replace $2
example I <should to> study more for the test.
example We <must to> finish the project by Friday.
example She <can to> swim across the pool.
counter I ought to study more for the test.
counter We have to finish the project by Friday.
counter She can swim across the pool and back to the wall.
end

rule MODAL_WITHOUT_VERB
category 26
pattern i|we|they|he|she|you can|could|should|must|will|would|might the|a|an|my|your|his|their|our|this|these|those|some
mark 2
message A verb seems to be missing after "$2".
example I <will> the homework after dinner.
example They <should> a better plan for recess.
counter I will do the homework after dinner.
counter Will the teacher give us more time?
counter They should have a better plan for recess.
counter What could they do next?
end

rule MODAL_PAST_FORM
category 26
pattern can|could|should|must|will|would|might|may|cannot|can't|couldn't|shouldn't|won't|wouldn't not|never|also|still|really|just? <verb.past.!base.!adj.!aux>
mark 3
message After "$1" the verb is in its plain form: "$3:base".
replace $3:base
example We could <went> to the park after school.
example He will not <gave> up on the problem.
example She can't <ate> the cafeteria food.
counter We could go to the park after school.
counter He will not give up on the problem.
counter She can't have eaten the cafeteria food.
counter Many could not read, and those who could had little to read.
end

rule TO_PAST_FORM
category 26
pattern want|wants|wanted|need|needs|needed|try|tries|tried|going|able|decided|began|started|like|liked|hope|hoped|plan|planned|have|has|had to <verb.past.!base.!adj.!aux>
mark 3
message After "to" the verb is in its plain form: "$3:base".
replace $3:base
example I wanted to <went> home early.
example We decided to <took> the bus.
counter I wanted to go home early.
counter We went to the store and then to the park.
end

rule DID_PAST_FORM
category 26
pattern did|didn't|does|doesn't|don't|do i|we|they|he|she|you|it|not|never? <verb.past.!base.!adj.!aux>
mark 3
message After "$1" the verb is in its plain form: "$3:base".
replace $3:base
example We didn't <went> to the game.
example Did she <ate> lunch with you?
example She doesn't <knew> the answer.
counter We didn't go to the game.
counter Did she eat lunch with you?
counter What did the students learn? They did well.
end

rule SAW_AFTER_DO_OR_MODAL
category 26
pattern did|didn't|does|doesn't|don't|do|can|could|should|must|will|would|might|may|cannot|can't|couldn't|shouldn't|won't|wouldn't i|we|they|he|she|you|it|not|never? saw
mark 3
message After "$1" the verb is in its plain form: "see".
counter I used a saw to cut it, and we went to saw the logs.
replace see
example I didn't <saw> the movie yet.
example We could <saw> the lake from the hill.
counter I didn't see the movie yet.
counter He saw the movie, but I didn't.
end

# Two modals in a row: "We will can finish tomorrow."
rule MODAL_BEFORE_CAN
category 26
pattern will|would|should|must|might|may|shall can
mark 1-2
message "$1" and "can" are both helping verbs; write "$1 be able to".
replace $1 be able to
example We <will can> finish tomorrow.
counter We will be able to finish tomorrow.
counter We can finish tomorrow.
end
