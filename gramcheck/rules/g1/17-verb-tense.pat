@format gramcheck-patterns 1
# Verb tense: a change of tense inside one sentence that nothing in it
# explains: a past time ("yesterday", "last week") with a present verb, a
# past "when" clause with a present main clause, or the other way round,
# a past verb joined by "and" to a present one.

rule TENSE_YESTERDAY_PRONOUN
category 17
pattern <start> yesterday ,? i|we|they|you|he|she|it always|never|often|also|really|still|just|even|only? {verb.base.!past.!noun.!adj.!adv.!prep.!modal.!aux}|are|am|have|do|don't|aren't|haven't|{verb.pres3.!noun.!aux}|is|has|does|doesn't|isn't|hasn't|goes|says|gets|comes|takes|gives|sees|knows|thinks|tells|eats|becomes|tries|starts|stops|begins|leaves|runs|looks|walks|laughs|calls|turns|falls|sits|stands|yells|cries|smiles|opens|closes|finds|asks|answers|jumps|screams|shouts
mark 6
message The sentence speaks of the past; put this verb in the past tense too: "$6:past".
replace $6:past
example Yesterday we <go> to the zoo with our class.
example Yesterday, she <tells> us a funny story.
counter Yesterday we went to the zoo with our class.
counter Yesterday is gone, and today is a new day.
end

rule TENSE_LAST_TIME_PRONOUN
category 17
pattern <start> last night|week|year|month|summer|winter|spring|fall|autumn|semester|weekend|christmas|halloween|thanksgiving|easter|monday|tuesday|wednesday|thursday|friday|saturday|sunday ,? i|we|they|you|he|she|it always|never|often|also|really|still|just|even|only? {verb.base.!past.!noun.!adj.!adv.!prep.!modal.!aux}|are|am|have|do|don't|aren't|haven't|{verb.pres3.!noun.!aux}|is|has|does|doesn't|isn't|hasn't|goes|says|gets|comes|takes|gives|sees|knows|thinks|tells|eats|becomes|tries|starts|stops|begins|leaves|runs|looks|walks|laughs|calls|turns|falls|sits|stands|yells|cries|smiles|opens|closes|finds|asks|answers|jumps|screams|shouts
mark 7
message The sentence speaks of the past; put this verb in the past tense too: "$7:past".
replace $7:past
example Last week we <go> camping.
example Last summer I <am> at my grandmother's farm.
example Last night he <eats> three slices of pizza.
example Last Christmas she <gets> a new bike.
counter Last night he ate three slices of pizza.
counter Last time I checked, the store is open until nine.
end

rule TENSE_YESTERDAY_NOUN
category 17
pattern <start> yesterday ,? the|my|our|his|her|their|your <noun> always|never|often|also|really|still|just|even|only? <verb.pres3.!aux>|is|has|does|doesn't|isn't|hasn't|goes|says|gets|comes|takes|gives|sees|knows|thinks|tells|eats|becomes|tries|starts|stops|begins|leaves|runs|looks|walks|laughs|calls|turns|falls|sits|stands|yells|cries|smiles|opens|closes|finds|asks|answers|jumps|screams|shouts|are|have|don't
mark 7
unless <start> yesterday ,? <word> <word> <noun.plur|verb.pres3> <aux|modal|verb.past>
message The sentence speaks of the past; put this verb in the past tense too: "$7:past".
replace $7:past
example Yesterday the teacher <gives> us a surprise quiz.
example Yesterday my parents <are> at a meeting.
counter Yesterday the teacher gave us a surprise quiz.
end

rule TENSE_LAST_TIME_NOUN
category 17
pattern <start> last night|week|year|month|summer|winter|spring|fall|autumn|semester|weekend|christmas|halloween|thanksgiving|easter|monday|tuesday|wednesday|thursday|friday|saturday|sunday ,? the|my|our|his|her|their|your <noun> always|never|often|also|really|still|just|even|only? <verb.pres3.!aux>|is|has|does|doesn't|isn't|hasn't|goes|says|gets|comes|takes|gives|sees|knows|thinks|tells|eats|becomes|tries|starts|stops|begins|leaves|runs|looks|walks|laughs|calls|turns|falls|sits|stands|yells|cries|smiles|opens|closes|finds|asks|answers|jumps|screams|shouts|are|have|don't
mark 8
unless <start> last <word> ,? <word> <word> <noun.plur|verb.pres3> <aux|modal|verb.past>
message The sentence speaks of the past; put this verb in the past tense too: "$8:past".
replace $8:past
example Last weekend my family <goes> camping by the river.
example Last week my brother <breaks> his arm.
example Last year our class <has> a bake sale.
example Last Halloween my brother <eats> all the candy.
counter Last week my brother broke his arm, and now he is in a cast.
counter Last year our school lunches were terrible.
counter Last weekend the city buses were late.
end

rule TENSE_WHEN_PAST_THEN_PRESENT
category 17
pattern <start> (as soon)? when|after|before|while|once|whenever|as i|we|they|you|he|she|it|everyone|everybody|nobody|someone {verb.past.!noun}|was|were|had|did !,? !,? !,? !,? !,? !,? , i|we|they|you|he|she|it|everyone|everybody|nobody|someone|the|a|an|my|our|his|her|their|your|this|these|those <noun>? always|never|often|also|really|still|just|even|only? {verb.base.!past.!noun.!adj.!adv.!prep.!modal.!aux}|are|am|have|do|don't|aren't|haven't|{verb.pres3.!noun.!aux}|is|has|does|doesn't|isn't|hasn't|goes|says|gets|comes|takes|gives|sees|knows|thinks|tells|eats|becomes|tries|starts|stops|begins|leaves|runs|looks|walks|laughs|calls|turns|falls|sits|stands|yells|cries|smiles|opens|closes|finds|asks|answers|jumps|screams|shouts
mark 17
message The sentence speaks of the past; put this verb in the past tense too: "$17:past".
replace $17:past
example When she heard the news, she <cries>.
example When I was little, I <love> to play in the sand.
example After we ate lunch, we <go> outside.
counter When she heard the news, she cried.
counter When I was little, I loved to play in the sand, and I still do.
counter When I get home, I eat a snack.
end

rule TENSE_WHEN_PAST_THEN_PRESENT_NOUN
category 17
pattern <start> (as soon)? when|after|before|while|once|whenever|as the|a|an|my|our|his|her|their|your|this|these|those <noun> {verb.past.!noun}|was|were|had|did !,? !,? !,? !,? !,? !,? , i|we|they|you|he|she|it|everyone|everybody|nobody|someone|the|a|an|my|our|his|her|their|your|this|these|those <noun>? always|never|often|also|really|still|just|even|only? {verb.base.!past.!noun.!adj.!adv.!prep.!modal.!aux}|are|am|have|do|don't|aren't|haven't|{verb.pres3.!noun.!aux}|is|has|does|doesn't|isn't|hasn't|goes|says|gets|comes|takes|gives|sees|knows|thinks|tells|eats|becomes|tries|starts|stops|begins|leaves|runs|looks|walks|laughs|calls|turns|falls|sits|stands|yells|cries|smiles|opens|closes|finds|asks|answers|jumps|screams|shouts
mark 18
message The sentence speaks of the past; put this verb in the past tense too: "$18:past".
replace $18:past
example As soon as the teacher walked in, the room <gets> quiet.
example After the game ended, the fans <leave> the stadium.
example When the movie ended, everyone <claps>.
counter When the tired students arrive, they rest.
counter When the game ended, the fans left.
end

rule TENSE_WHEN_PRESENT_THEN_PAST
category 17
pattern <start> when|after|before|whenever i|we|they|you|he|she|it|everyone|everybody|nobody|someone|the|a|an|my|our|his|her|their|your|this|these|those <noun>? {verb.pres3.!noun.!aux}|gets|comes|goes|is|are|am !,? !,? !,? !,? !,? !,? , i|we|they|you|he|she|it|everyone|everybody|nobody|someone|the|a|an|my|our|his|her|their|your|this|these|those <noun>? always|never|often|also|really|still|just|even|only? {verb.past.!pastpart.!noun.!adj}|went|came|ate|was|were|did|had
mark 16
message The "when" part is in the present; keep this verb in the present too, or put both in the past.
example When the bell rings, the students <went> outside.
example When my mom comes home, we <ate> dinner.
counter When the bell rings, the students go outside.
counter When my mom came home, we ate dinner.
end

# A past verb joined by "and" to a present one with the same subject: "He
# opened the box and finds a puppy." Nothing between them may start a new
# clause or an infinitive ("I wanted to see it and eat"), and the first verb
# must be past only ("read" is also present).
rule TENSE_PAST_AND_PRESENT
category 17
pattern <start> i|we|they|he|she|the|my|our|his|her|their|<cap.!det.!pron.!prep.!conj.!adv.!adj.!num> <noun>? {verb.past.!base.!noun}|went|came|ate|saw|took|got|made|ran|swam|found|gave|woke|left|bought|wrote|drove|rode|sat|told|said|felt|knew|thought *5 and {verb.base.!past.!noun.!adj.!adv.!prep.!modal.!aux}|{verb.pres3.!noun.!aux}|goes|go|play|miss|swim|find|finds|eat|eats|see|sees|take|takes|get|gets|laughs|smiles|cries|yells|runs|walks|looks|starts|stops|leaves|turns|opens|closes|falls|jumps|sits|stands|calls|asks|picks|throws|waves|screams|shouts
mark 7
unless <start> <any> <any>? <any> *4 to {verb.base.!noun}
unless <start> <any> <any>? <any> *4 <modal|aux>|,|;|that|who|which|when|because|if|while|so|then|or|but
unless <start> <any> <any>? <any> *3 {verb.base.!noun.!prep.!adv.!adj} *4 and
message The sentence begins in the past; put this verb in the past tense too: "$7:past".
replace $7:past
example He opened the box and <finds> a puppy inside.
example I woke up late and <miss> the bus.
example We went to the park and <play> soccer until dark.
example She looked at the clock and <yells> at us.
counter He opened the box and found a puppy inside.
counter I wanted to see the fireworks and eat popcorn.
counter We went to the store and bought milk.
counter She made us sit down and eat.
counter I read a book every night and go to bed.
end

# "Last month I read a book and go": after a past time, the verb after
# "and" is past too, even when the first verb is spelled like the present.
rule TENSE_LAST_TIME_AND_PRESENT
category 17
pattern <start> last|yesterday night|week|year|month|summer|winter|spring|weekend|christmas|monday|tuesday|wednesday|thursday|friday|saturday|sunday? ,? i|we|they|he|she {verb.past.!noun}|read|put|hit|cut|let|set *5 and {verb.base.!past.!noun.!adj.!adv.!prep.!modal.!aux}|{verb.pres3.!noun.!aux}|go|goes|swim|play|eat|see|get|take
mark 9
unless <start> <any> <any>? ,? <any> <any> *4 to|,|;|that|who|which|when|because|if|while|so|then|or|but
message The sentence speaks of the past; put this verb in the past tense too: "$9:past".
replace $9:past
example Last month I read a book about sharks and <go> to the aquarium.
example Yesterday we read the story and <write> a report.
counter Last month I read a book about sharks and went to the aquarium.
end

# Past times that do not open with "last" or "yesterday": "Two years ago my
# family moves", "Last Christmas my uncle buys", "After school yesterday I
# play".
rule TENSE_AGO_PRESENT
category 17
pattern <start> <num>|a|many|few|several|some <noun.plur|noun.sing> ago ,? i|we|they|he|she|my|our|his|her|their|the <noun>? {verb.pres3.!noun.!aux}|is|has|goes|moves|are|am|go|{verb.base.!past.!noun.!adj.!adv.!prep.!modal.!aux}
mark 8
message The sentence speaks of the past; put this verb in the past tense too: "$8:past".
replace $8:past
example Two years ago my family <moves> to a new city.
example A week ago we <go> to the lake.
counter Two years ago my family moved to a new city.
counter Two years ago I was in third grade.
end

rule TENSE_LATE_YESTERDAY
category 17
pattern <start> after|before|during|at|on <word> <word>? yesterday ,? i|we|they|he|she {verb.base.!past.!noun.!adj.!adv.!prep.!modal.!aux}|{verb.pres3.!noun.!aux}|is|am|are|has|have
mark 8
message The sentence speaks of the past; put this verb in the past tense too: "$8:past".
replace $8:past
example After school yesterday I <play> video games.
counter After school yesterday I played video games.
counter After school I play video games.
end

rule TENSE_TIME_OPENER_PAST_AND_PRESENT
category 17
pattern <start> this|that|one|yesterday|today morning|afternoon|evening|night|day ,? i|we|they|he|she {verb.past.!base.!noun}|went|came|ate|saw|took|got|made|ran|swam|found|gave|woke|left|bought|wrote|drove|rode|sat|told|said|felt|knew|thought *5 and {verb.base.!past.!noun.!adj.!adv.!prep.!modal.!aux}|{verb.pres3.!noun.!aux}|goes|go|play|miss|swim|find|finds|eat|eats|see|sees|take|takes|get|gets
mark 9
unless <start> <any> <any> ,? <any> <any> *4 to {verb.base.!noun}
unless <start> <any> <any> ,? <any> <any> *4 <modal|aux>|,|;|that|who|which|when|because|if|while|so|then|or|but
unless <start> <any> <any> ,? <any> <any> *3 {verb.base.!noun.!prep.!adv.!adj} *4 and
message The sentence begins in the past; put this verb in the past tense too: "$9:past".
replace $9:past
example This morning I woke up late and <miss> the bus.
example That night we ate pizza and <go> to bed early.
counter This morning I woke up late and missed the bus.
counter That day she wanted to swim and play.
end

# A past action in progress broken into by a present one: "We were
# playing outside when it starts to rain."
rule TENSE_PAST_PROGRESSIVE_WHEN_PRESENT
category 17
pattern was|were <verb.prespart> *5 when|until i|we|they|he|she|it|the|a|my|our|his|her|their|someone|somebody|everyone <noun>? suddenly|finally? {verb.pres3.!noun.!aux}|starts|stops|begins|comes|goes|gets|rings|calls|sees|says|takes|runs|walks|falls|opens|shows|tells|yells|jumps|knocks|hits|breaks|turns|walk|come|see|hear|start|get|find|run|fall|notice|realize
mark 8
unless was|were <verb.prespart> *5 when|until i|we|they|you <adv>? {verb.pres3}
message The sentence speaks of the past; put this verb in the past tense too: "$8:past".
replace $8:past
example We were walking home when a dog <starts> to chase us.
example I was reading in bed when I <hear> a loud noise.
counter We were walking home when a dog started to chase us.
counter I was reading in bed when I heard a loud noise.
counter We are walking home when it starts to rain.
end

# "I finished my homework and then I play video games."
rule TENSE_PAST_AND_THEN_PRESENT
category 17
pattern {verb.past.!base.!noun}|went|came|ate|saw|took|got|made|ran|swam|found|gave|woke|left|bought|wrote|drove|rode|sat|told|felt|knew *6 and then i|we|they|he|she always|also|just|finally? {verb.base.!past.!noun.!adj.!adv.!prep.!modal.!aux}|{verb.pres3.!noun.!aux}|play|go|goes|watch|watches|eat|eats|get|gets|take|takes|see|sees|walk|walks|run|runs|read|start|starts|call|calls|ride|rides|make|makes
mark 7
unless <any> *6 and then i|we|they|he|she always|also|just|finally? <any> <any>? every|each|now|today|sometimes|usually|always
message The sentence begins in the past; put this verb in the past tense too: "$7:past".
replace $7:past
example She cleaned her room and then she <watches> a movie.
example We ate dinner and then we <play> a board game.
counter She cleaned her room and then she watched a movie.
counter We will eat dinner and then we play a game.
end

# "My friends came over and we watch a movie": a past clause, "and", a new
# subject and a present action verb with its object.
rule TENSE_PAST_AND_PRONOUN_PRESENT
category 17
pattern {verb.past.!base.!noun}|went|came|ate|saw|took|got|made|ran|swam|found|gave|woke|left|bought|wrote|drove|rode|sat|told|said *6 and i|we|they|he|she watch|watches|play|plays|eat|eats|ride|rides|swim|swims|buy|buys|cook|cooks|walk|walks|run|runs|build|builds|visit|visits|bake|bakes|catch|catches|throw|throws|find|finds|bring|brings|give|gives|show|shows|take|takes|get|gets the|a|an|some|my|our|his|her|their|to|at|in|on|home|around|it|them|him|games|video|soccer|basketball|cards
mark 5
unless <any> *6 and i|we|they|he|she <any> <any> *4 every|each|now|today|sometimes|usually|always|anymore|still|often|together
unless <any> *6 and i|we|they|he|she <any> <any> <any>? every|each|now|today|sometimes|usually|always|anymore|still|often|together
message The sentence begins in the past; put this verb in the past tense too: "$5:past".
replace $5:past
example My cousins came over and we <play> cards until midnight.
example He fixed my bike and I <ride> it to the lake.
example Our aunt visited us and she <brings> a cake.
counter My cousins came over and we played cards until midnight.
counter We moved here last year and we play soccer every weekend.
counter I bought a new bike and I ride it to school every day.
end
