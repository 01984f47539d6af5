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
counter The bus was late, so we missed the first class.
counter When the bus was late, we missed the first class.
counter "I am late," she said, and she ran to the bus.
counter I was tired, she said.
counter I washed the dishes, he dried them, and she put them away.
counter Running late, we took a shortcut through the park.
counter It was a long day, I think.
counter I like the way it is now.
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
pattern <start> i|we|they|he|she|it|the|my|our|his|her|their <noun>? was|were|is|are|{verb.past.!noun.!adj}|{verb.pres3.!noun.!aux} *4 , everyone|everybody|nobody|no|someone|somebody|many|most|some|several|all|none|others|few both? <noun.plur>? was|were|is|are|could|couldn't|can|can't|would|had|has|have|{verb.past.!noun}|{verb.pres3.!noun.!aux}
mark 6-7
unless <start> <any> <any>? <any> *3 and|but|or|so|because|when|if|that|which|who
unless <start> <any> <any>? <any> *4 , <any> *3 , and|or
message This looks like two sentences run together; end the first with a full stop or a semicolon, or join them with "and", "but" or "so".
replace ; $7 -OR- . $7:cap
example The test was hard<, many> students failed.
example The game was cancelled<, everyone> was sad.
example The dog barked all night<, nobody> could sleep.
counter The test was hard, so many students failed.
counter The game was cancelled, and everyone was sad.
counter When the game was cancelled, everyone was sad.
counter We ate, some danced, and others sang.
end

rule FUSED_NOUN_SUBJECT_BE_ADJECTIVE
category 19
pattern <start> !when|if|because|after|before|while|since|although|though|as|once|until|whenever|unless|where|what|who|how|why|that|so|do|does|did|is|are|was|were *5 the|a|an|my|our|his|her|their|your|this <noun.!pron.!proper.!adv.!adj> my|our|his|her|their {noun.sing.!verb.!proper} was|were|is|are not|so|very|really|too|always|never|still|all? <adj.!noun.!adv>
mark 5-7
unless <start> <any> *5 <any> day|time|year|night|week|moment|morning|afternoon|evening|summer|winter|way|reason|minute|second|hour|place|one|person|thing|kind|sort|type|part|man|woman|people|only|first|last
unless <start> <any> *5 <any> <any> <any> <any> was|were|is|are not|so|very|really|too|always|never|still|all? <adj> that|to|about|of|for|with|at|in|enough|by|from|on
message This looks like two sentences run together; end the first with a full stop, or join them with "and", "but" or "because".
replace $5. $6:cap $7 -OR- $5; $6 $7
example My room is a <mess my mom> is not happy.
example We lost the <match our coach> was very angry.
counter My room is a mess, and my mom is not happy.
counter I met the girl my brother was afraid of.
counter The movie my sister was excited about is out.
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
