@format gramcheck-patterns 1
# Run-on sentences: two sentences joined by a comma alone, or by nothing.

check RUN_ON
category 19
message This looks like two sentences run together; end the first with a full stop or a semicolon, or join them with "and", "but" or "because".
replace $1 -OR- $2
example The bus was late<, we> missed the first class.
example I finished my homework<, then I> watched a movie.
example My brother plays soccer<, he> is very fast.
example I like <math it> is my best subject.
example We went to the <park it> was a lot of fun.
example We like <pizza it> is our favorite food.
example Cats are smart<, they> always find the warm spot.
example Last summer I learned to swim<, I> go to the pool every day.
counter The bus was late, so we missed the first class.
counter When the bus was late, we missed the first class.
counter "I am late," she said, and she ran to the bus.
counter I was tired, she said.
counter I washed the dishes, he dried them, and she put them away.
counter Running late, we took a shortcut through the park.
counter It was a long day, I think.
counter I like the way it is now.
counter I made sure it was locked.
counter Last time I checked, it was open.
counter Every time I call, she answers.
counter We heard it was closed.
counter The book I read was good, and the one she read was better.
counter After lunch, we went outside to play.
end

# Fused sentences whose second subject is a personal pronoun ("We went
# home we were tired."): the built-in check finds those with "it". A
# clause that describes the noun before it ("the day we were late", "the
# cake she makes") is told apart by what follows the pronoun's verb: an
# adjective after "be", or a whole object after another verb.
rule FUSED_PRONOUN_BE_ADJECTIVE
category 19
pattern <start> !when|if|because|after|before|while|since|although|though|as|once|until|whenever|unless|where|what|who|how|why|that|so|do|does|did|is|are|was|were *5 the|a|an|my|our|his|her|their|your|this <noun.!pron.!proper.!adv> i|we|they|he|she was|were|is|are|am not|so|very|really|too|always|never|still|all? <adj.!noun.!adv>
mark 5-6
unless <start> <any> *5 <any> day|time|year|night|week|moment|morning|afternoon|evening|summer|winter|way|reason|minute|second|hour|place|one|person|thing|kind|sort|type|part|man|woman|people|only|first|last
unless <start> <any> *5 <any> <any> i|we|they|he|she was|were|is|are|am not|so|very|really|too|always|never|still|all? <adj> that|to|about|of|for|with|at|in|enough|by|from|on
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "because".
replace $5. $6:cap -OR- $5; $6
example They won the <game they> were so happy.
example She forgot her <lunch she> was very hungry.
counter We went home because we were tired.
counter The day we were late was a Monday.
counter He is the friend I was sure of.
counter I think that the book he was reading is good.
end

rule FUSED_PRONOUN_VERB_OBJECT
category 19
pattern <start> !when|if|because|after|before|while|since|although|though|as|once|until|whenever|unless|where|what|who|how|why|that|so|do|does|did|is|are|was|were *5 the|a|an|my|our|his|her|their|your|this {noun.sing.!verb.!pron.!proper} he|she|we|they {verb.pres3.!noun.!aux}|{verb.past.!noun.!aux.!pastpart}|makes|made|likes|liked|loves|loved|gives|gave|has|had|takes|took the|a|an|my|our|his|her|their|your|this|these|those
mark 5-6
unless <start> <any> *5 <any> day|time|year|night|week|moment|morning|afternoon|evening|summer|winter|way|reason|minute|second|hour|place|one|person|thing|kind|sort|type|part|man|woman|only|first|last
unless <start> <any> *5 <any> <any> <any> <any> the|a most|least|best|first|last|more !<noun|adj>
unless <start> <any> *5 <any> <any> <any> gave|gives|told|tells|showed|shows|sent|sends|brought|brings|bought|buys|taught|teaches|handed|asked|asks|lent|paid|offered|owed|promised|read|reads|left|leaves|called|calls|named|gets|got|found|finds|cooked|wrote|writes|sang|sings|threw|throws|passed|passes|lost
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "because".
replace $5. $6:cap -OR- $5; $6
example I love my <grandma she> makes the best cookies.
example We visited the <museum we> saw a dinosaur.
counter I love my grandma because she makes the best cookies.
counter I liked the cake she made the most.
counter He read the letter she gave the teacher.
end

rule FUSED_ADVERB_PRONOUN_BE
category 19
pattern <start> !when|if|because|after|before|while|since|although|though|as|once|until|whenever|unless|where|what|who|how|why|that|so|do|does|did|is|are|was|were *5 home|outside|inside|today|yesterday|early|again|tonight i|we|they|he|she was|were|is|are|am not|so|very|really|too|always|never|still|all? <adj.!noun.!adv> !that|to|about|of|for|with|at|in|enough|by|from|on
mark 4-5
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "because".
replace $4. $5:cap -OR- $4; $5
example We went <home we> were tired.
example We stayed <inside we> were bored.
counter We went home because we were tired.
counter We stayed home; we were sick.
end

# A comma splice whose second subject is "everyone", "nobody" or a counted
# group ("The test was hard, many students failed."): the first part must be
# a whole clause of its own, a subject and its verb.
rule COMMA_SPLICE_QUANTIFIER_SUBJECT
category 19
pattern <start> i|we|they|he|she|it|the|my|our|his|her|their|some|many|most|several|these|those <noun>? was|were|is|are|{verb.past.!noun.!adj}|{verb.pres3.!noun.!aux}|<verb.base.!past.!adj.!prep> *4 , everyone|everybody|nobody|no|someone|somebody|many|most|some|several|all|none|others|few both? (of us|them|you|the|my|our|these|those)? <noun.plur>? was|were|is|are|could|couldn't|can|can't|would|had|has|have|{verb.past.!noun}|{verb.pres3.!noun.!aux}|<verb.base.!past.!adj.!prep>
mark 6-7
unless <start> <any> <any>? <any> *3 and|but|or|so|because|when|if|that|which|who
unless <start> <any> <any>? <any> *4 , <any> *3 , and|or
message This looks like two sentences run together; end the first with a full stop or a semicolon, or join them with "and", "but" or "so".
replace ; $7 -OR- . $7:cap
example The test was hard<, many> students failed.
example The game was cancelled<, everyone> was sad.
example The dog barked all night<, nobody> could sleep.
example The test was hard<, most> of us failed it.
example Some kids take the bus<, others> walk to school.
counter The test was hard, so many students failed.
counter The game was cancelled, and everyone was sad.
counter When the game was cancelled, everyone was sad.
counter We ate, some danced, and others sang.
end

rule FUSED_NOUN_SUBJECT_BE_ADJECTIVE
category 19
pattern <start> !when|if|because|after|before|while|since|although|though|as|once|until|whenever|unless|where|what|who|how|why|that|so|do|does|did|is|are|was|were *5 the|a|an|my|our|his|her|their|your|this <noun.!pron.!proper.!adv.!adj> my|our|his|her|their|the {noun.sing.!proper.!pron.!adj} was|were|is|are not|so|very|really|too|always|never|still|all? <adj.!det.!prep>
mark 5-7
unless <start> <any> *5 <any> day|time|year|night|week|moment|morning|afternoon|evening|summer|winter|way|reason|minute|second|hour|place|one|person|thing|kind|sort|type|part|man|woman|people|only|first|last
unless <start> <any> *5 <any> <any> <any> <any> was|were|is|are not|so|very|really|too|always|never|still|all? <adj> that|to|about|of|for|with|at|in|enough|by|from|on
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "because".
replace $5. $6:cap $7 -OR- $5; $6 $7
example My room is a <mess my mom> is not happy.
example We lost the <match our coach> was very angry.
example We went to the <beach the water> was too cold.
counter My room is a mess, and my mom is not happy.
counter I met the girl my brother was afraid of.
counter The movie my sister was excited about is out.
counter I found the book the teacher was excited about.
end

rule FUSED_PLURAL_NOUN_PRONOUN_VERB_OBJECT
category 19
pattern <start> !when|if|because|after|before|while|since|although|though|as|once|until|whenever|unless|where|what|who|how|why|that|so|do|does|did|is|are|was|were *5 <noun.plur.!sing.!proper.!pron> i|we|they|he|she like|likes|love|loves|hate|hates|prefer|prefers|want|wants|have|has|play|plays|eat|eats|liked|loved|hated|wanted|had|played|ate <noun.plur.!sing.!proper.!pron>
mark 4-5
unless <start> <any> *5 <any> <any> <any> <any> best|most|more|too|also|better|a|lot
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "because".
replace $4. $5:cap -OR- $4; $5
example My sister likes <cats I> like dogs.
example He eats <apples she> eats bananas.
counter My sister likes cats, and I like dogs.
counter The games we play are fun.
counter I know the songs they like.
end

# A fused sentence after a clause that ends in a describing word ("The
# pizza was cold we ate it anyway."). Words that take a clause of their
# own ("I was sure we had won", "It was clear he was lying") and "so" or
# "too" before the word ("so tired I fell asleep") are left alone.
rule FUSED_ADJECTIVE_PRONOUN_VERB
category 19
pattern <start> !when|if|because|after|before|while|since|although|though|as|once|until|whenever|unless|where|what|who|how|why|that|so|do|does|did|is|are|was|were|it|this|there|every|each *4 was|were|is|are|am|felt|looked|seemed|got|became|feel|feels|looks|seems|gets very|really|still|always|quite|pretty|all|already? <adj.!noun.!adv.!det.!prep>|closed|open|cancelled|canceled|finished|done|over|gone|broken|locked|empty|full|late|early|cold|hot|wet|dark|tired|bored|hungry|sick|sad|scared|excited|happy|ready i|we|they|he|she {verb.past.!noun}|was|were|could|couldn't|can|can't|had|did|didn't|will|won't|would|wouldn't|went|got|ate|made|took|saw|ran|is|are|am|has|have|do|don't|{verb.pres3.!noun.!aux}
mark 6-7
unless <start> <any> *4 <any> very|really|still|always|quite|pretty|all|already? sure|glad|happy|sad|afraid|sorry|certain|aware|surprised|proud|worried|scared|lucky|angry|upset|disappointed|shocked|amazed|relieved|thankful|grateful|excited|confident|convinced|positive|hopeful|nervous|mad|annoyed|embarrassed|pleased|delighted|clear|obvious|true|possible|likely|good|strange|funny|important|surprising|amazing|weird|odd|nice|fair|unfair|fine|okay|ok|wrong|right|bad|great|cool|thrilled|determined|terrified|told|shame|best|worried|curious|unsure|certain|convinced|careful|sure|reminded|informed|warned|promised|assured|persuaded|shown|taught|guaranteed|allowed|asked|relieved|satisfied|disappointed|amazed|impressed|worried|glad
unless <start> <any> *4 <any> <any>? <any> <any> said|says|say|think|thought|know|knew|guess|believe|told|explained|added|replied|asked|hope|bet|mean|suppose|feel
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "so".
replace $6. $7:cap -OR- $6; $7
example The pizza was <cold we> ate it anyway.
example The library was <closed I> could not return my book.
example The show was <over we> went home.
example The hall was <crowded we> could not find a seat.
counter I was so tired I fell asleep on the bus.
counter I was sure we had won the game.
counter I was reminded we had a test.
counter We were happy we won the game.
counter The road was icy, so we drove slowly.
counter The movie was long I think.
counter When the store was closed we went home.
end

# After a verb and a word that ends its clause ("broke down", "went home
# early"), a new subject and its verb start another sentence.
rule FUSED_PARTICLE_PRONOUN_VERB
category 19
pattern <start> !when|if|because|after|before|while|since|although|though|as|once|until|whenever|unless|where|what|who|how|why|that|so|do|does|did|is|are|was|were|every|each *4 {verb.past.!noun}|went|came|got|woke|broke|ran|fell|gave|sat|stayed|left up|out? down|away|off|back|home|outside|inside|early|late|again|yesterday|anyway i|we|they|he|she {verb.past.!noun}|had|was|were|could|couldn't|did|didn't|went|got|made|took|saw|ran|ate|found|decided|started
mark 6-7
unless <start> the|that|this|one|every|each|last|next <noun> i|we|they|he|she|you
unless <start> <any> *4 <any> <any>? <any> <any> said|says|say|think|thought|know|knew|guess|believe|told|explained|added|replied|asked|hope|bet|mean|suppose|feel|found|realized|learned|noticed
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "so".
replace $6. $7:cap -OR- $6; $7
example Our car broke <down we> had to call my uncle.
example I woke up <late I> missed the bus.
counter Our car broke down, so we had to call my uncle.
counter The day I woke up late I missed the bus.
counter I came back we said, but nobody listened.
end

# An age or a count, then a new subject: "My brother is ten he is in
# fourth grade."
rule FUSED_NUMBER_PRONOUN_VERB
category 19
pattern <start> i|we|they|he|she|my|our|his|her|their <noun>? is|was|am|are|turned|turns two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|thirteen|fourteen|fifteen|sixteen|seventeen|eighteen|nineteen|twenty|thirty|forty|fifty|sixty|seventy|eighty|ninety i|we|they|he|she still|also|always|never|really|even? is|was|am|are|has|had|goes|went|likes|loves|lives|plays|rides|works|walks|drives|swims|runs|reads|cooks|knows
mark 5-6
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "so".
replace $5. $6:cap -OR- $5; $6
example My brother is <ten he> is in fourth grade.
example Our neighbor is <ninety she> still drives.
counter My brother is ten, and he is in fourth grade.
counter My brother is ten years old.
end

# A noun, then a new subject with "had to" and a verb that already has
# what it needs: "We missed the bus we had to walk." A clause that
# describes the noun leaves a gap after its verb ("the bus we had to
# take", "the hill we had to walk up"), so it is left alone.
rule FUSED_NOUN_PRONOUN_HAD_TO
category 19
pattern {verb.past.!noun}|missed|lost|forgot|found|saw|had|broke the|a|an|my|our|his|her|their <noun.sing.!pron.!proper> i|we|they|he|she had|has|have to walk|wait|stay|leave|run|hurry|go|sleep|cry|sit|stand|swim|rest|call|pay|start|share|borrow|ride|take|buy|wear|get|find|use|clean|fix|do|make|eat|fill|sign|ask the|a|an|my|our|his|her|their|him|them|me|us|it|home|instead|.|!|some|another|more|all|<noun.!pron.!prep>
mark 3-4
unless <any> <any> <any> <any> had|has|have to call|pay|start|share|borrow|ride|take|buy|wear|get|find|use|clean|fix|do|make|eat|fill|sign|ask <punct>
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "so".
replace $3. $4:cap -OR- $3; $4
example We missed the <train we> had to walk home.
example She lost her <key she> had to call her mom.
counter We missed the train we had to take.
counter This is the hill we had to walk up.
counter I saw the movie we had to watch.
counter We missed the train, so we had to walk home.
end

# "The power went out we had no lights": "out" ends the clause after a
# verb of going or ending ("found out", "turned out" take a clause).
rule FUSED_OUT_PRONOUN_VERB
category 19
pattern went|ran|came|stepped|walked|got|stayed|ate|locked|burned|blew|sold|died|moved|hung|snuck|rushed|headed|checked|passed out i|we|they|he|she {verb.past.!noun}|had|was|were|could|couldn't|did|didn't|went|got|made|took|saw|ran|ate
mark 2-3
unless <any> out <any> said|says|say|think|thought|know|knew|guess|believe|told|asked|hope|mean|suppose|feel
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "so".
replace $2. $3:cap -OR- $2; $3
example The lights went <out we> had to find candles.
counter The lights went out, so we had to find candles.
counter It turned out we were wrong.
counter I found out he was sick.
end

# The same after "out of", "for", "from" before the noun: "The store ran
# out of milk we had to buy juice."
rule FUSED_PREPOSITION_NOUN_PRONOUN_HAD_TO
category 19
pattern {verb.past.!noun}|ran|sold|went|came|got|looked|waited|asked out|up|off? of|for|from|with|at|on the|a|an|my|our|his|her|their|some? <noun.!pron.!proper.!adj> i|we|they|he|she had|has|have to walk|wait|stay|leave|run|hurry|go|sleep|cry|sit|stand|swim|rest|call|pay|start|share|borrow|ride|take|buy|wear|get|find|use|clean|fix|do|make|eat|fill|sign|ask the|a|an|my|our|his|her|their|him|them|me|us|it|home|instead|.|!|some|another|more|all|<noun.!pron.!prep>
mark 5-6
unless <any> <any>? <any> <any>? <any> <any> had|has|have to call|pay|start|share|borrow|ride|take|buy|wear|get|find|use|clean|fix|do|make|eat|fill|sign|ask <punct>
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "so".
replace $5. $6:cap -OR- $5; $6
example The store ran out of <milk we> had to buy juice.
counter The store ran out of milk, so we had to buy juice.
counter We waited for the bus we had to take.
end

# As above with a preposition and its object after the verb ("We planted
# seeds in the spring they grew into sunflowers."); prepositions that
# often end a describing clause ("the park we walked to") are left out.
rule FUSED_PRONOUN_VERB_PREPOSITION_OBJECT
category 19
pattern <start> !when|if|because|after|before|while|since|although|though|as|once|until|whenever|unless|where|what|who|how|why|that|so|do|does|did|is|are|was|were *5 the|a|an|my|our|his|her|their|your|this <noun.sing.!pron.!proper> he|she|we|they|it {verb.past.!noun.!aux}|grew|went|ran|came|fell|flew|swam|walked|jumped into|across|through|around|over|under the|a|an|my|our|his|her|their|this|these|those|<adj.!adv.!det.!prep>
mark 5-6
unless <start> <any> *5 <any> day|time|year|night|week|moment|morning|afternoon|evening|way|reason|minute|second|hour|place|one|person|thing|kind|sort|type|part|only|first|last
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "because".
replace $5. $6:cap -OR- $5; $6
example We planted seeds in the <garden they> grew into tall plants.
example I threw the <ball it> flew over the fence.
counter We planted seeds in the garden, and they grew into tall plants.
counter The day we walked through the park was sunny.
counter I found the cave they crawled into.
end
