@format gramcheck-patterns 1
# Word classes in context. These blocks report nothing: before the rules of
# a sentence run, each narrows the parts of speech of its marked word where
# the words around it leave no doubt, in the order written here. Patterns
# ask for the narrowed class with {class} (RULES.md, "Word classes in
# context"). Keep them cautious: a word that keeps two classes is better
# than a word given the wrong one.

narrow NOUN_AFTER_ARTICLE
pattern the|a|an|my|your|our|their|its|every|these|those|this <noun.verb|noun.modal>
mark 2
unless this|those|these <noun.verb.pres3>
keep noun|adj
example The <walks> along the river were long.
example Their <lives> changed after the war.
example We read a <book> about bats.
counter She walks along the river.
counter This costs more than we thought.
end

narrow NOUN_AFTER_ARTICLE_ADJECTIVE
pattern the|a|an|my|your|our|their|its|every|these|those <adj.!verb.!noun> <noun.verb>
mark 3
keep noun
example Our new <plans> worked.
counter The poor work long hours.
end

narrow VERB_AFTER_SUBJECT_PRONOUN
pattern i|we|they|he|she|everyone|everybody|someone|somebody|anyone|anybody|nobody <noun.verb.!adv.!prep.!conj>
mark 2
keep verb|aux|modal
example I <saw> the first snow.
example She <lives> near the school.
example They <plan> a trip.
counter The saw was sharp.
counter Give them time.
counter She still graded every paper.
end

narrow VERB_AFTER_SUBJECT_ADVERB
pattern i|we|they|he|she <adv.!noun.!adj> <noun.verb>
mark 3
keep verb|aux|modal
example He often <walks> home.
example They always <plan> ahead.
counter The teachers always plan ahead.
end

narrow VERB_AFTER_MODAL
pattern can|could|may|might|must|shall|should|will|would not|never|also|always|often|still|only|just|really|probably|then? <verb.base>
mark 3
unless can|will <verb.base> <end>
keep verb|aux
example Students should <study> every night.
example We will not <need> more paper.
counter I opened the can with a knife.
end

narrow VERB_AFTER_TO
pattern want|wants|wanted|need|needs|needed|try|tries|tried|able|going|used|have|has|had|ought|decided|began|begin|begins|start|starts|started|like|likes|liked|love|loves|loved|hope|hopes|hoped|plan|plans|planned|learn|learned|learns|chose|choose|refuse|refused to <verb.base>
mark 3
keep verb|aux
example The children wanted to <play> outside.
example She is able to <read> music.
counter We walked to school.
counter I have to write a report on the play.
end

narrow VERB_AFTER_PLURAL_SUBJECT
pattern the|these|those|many|some|most|both|all|my|your|our|their|his|her|its {noun.plur.!verb.!sing} always|never|often|usually|also|really|still|sometimes|just|even|only? <noun.plur.verb.pres3>
mark 4
keep verb
unless <word> <word> <word>? <noun.plur.verb.pres3> <verb|aux|modal>
example The students <plays> soccer at recess.
counter The students plays were good.
example My parents always <says> no.
end

narrow VERB_AFTER_SINGULAR_SUBJECT
pattern <start> the|a|an|my|his|her|our|their|your|this|that {noun.sing.!verb.!plur} <noun.plur.verb.pres3>
mark 4
keep verb
unless <start> <word> <word> <word> <verb|aux|modal>
example My brother <plays> soccer on Saturdays.
counter My brother plays were funny.
counter The school buses are late.
end

# A subject that may also be a verb ("sister", "dog") is still the subject
# when the word after it has an object of its own: "My sister loves horses".
narrow VERB_BEFORE_OBJECT_AFTER_SUBJECT
pattern <start> the|a|an|my|his|her|our|their|your <noun.sing.!plur.!pron.!adj> <noun.plur.verb.pres3> the|a|an|my|your|his|her|our|their|him|them|me|us|it|<noun.plur.!sing>|<verb.prespart>
mark 4
keep verb
unless <start> <word> <word> <word> <any> <verb|aux|modal>
example My sister <loves> horses.
counter My sister loves were many.
counter The school buses are late.
end

# A subject without an article, "Homework helps students".
narrow VERB_AFTER_BARE_SUBJECT
pattern <start> <noun.!plur.!pron.!det.!adj.!prep.!conj.!adv.!num> <noun.plur.verb.pres3> the|a|an|my|your|his|her|our|their|him|them|me|us|it|<noun.plur.!sing>|<verb.prespart>
mark 3
keep verb
unless <start> <word> <word> <any> are|were|is|was|<modal>
example Homework <helps> students learn.
counter Homework helps were rare.
end

narrow PAST_VERB_AFTER_SUBJECT
pattern <start> the|a|an|my|his|her|our|their|your|this|that {noun.!verb} <noun.verb.past.!base>
mark 4
keep verb
unless <start> <word> <word> <word> <verb|aux|modal>
example The principal <spoke> at the assembly.
counter The principal spoke was bent.
end

# "When my dog saw the cat": a past form after the subject of a clause
# that a joining word opens is its verb.
narrow PAST_VERB_AFTER_CLAUSE_SUBJECT
pattern when|whenever|after|before|if|because|while|since|until|once|as the|a|an|my|his|her|our|their|your|this|that <noun.sing.!pron.!adj.!prep> <noun.verb.past.!pres3>
mark 4
keep verb
example When my dog <saw> the cat, he barked.
counter When my dog sleeps, I read.
end

narrow VERB_AFTER_CLAUSE_SUBJECT
pattern when|whenever|after|before|if|because|while|since|until|once|that|,|and|but the|a|an|my|his|her|our|their|your|this|that {noun.sing.!verb.!plur} <noun.plur.verb.pres3>
mark 4
keep verb
unless <word|punct> <word> <word> <word> <verb|aux|modal>
example When the bell <rings>, we line up.
counter When the bell rings stopped, we left.
end

narrow PLAIN_VERB_AFTER_PLURAL_SUBJECT
pattern the|these|those|many|some|most|all|my|our|their|your {noun.plur.!verb.!sing} <noun.verb.base.!pres3>
mark 3
keep verb
unless <word> <word> <word> <verb|aux|modal>
example Every day the students <work> hard.
counter The students work was good.
end

narrow ADJECTIVE_AFTER_DEGREE_WORD
pattern very|too|so|quite|really|extremely|more|most|less|least <adj.noun|adj.verb>
mark 2
keep adj|adv
example The test was very <good> practice.
counter We need more time and more paper.
end

narrow ADJECTIVE_BEFORE_NOUN
pattern the|a|an|my|your|our|their|his|its|every|this|these|those <adj.noun.!verb> {noun.!adj}
mark 2
keep adj
example A <good> teacher listens.
counter The old are wise, and the young listen.
end

narrow PREPOSITION_BEFORE_ARTICLE
pattern <prep.adv> the|a|an|my|your|our|their|his|her|its|this|these|those
mark 1
keep prep
example We played <in> the park.
counter She came in and sat down.
end

narrow CONJUNCTION_AFTER_SAYING
pattern think|thinks|thought|know|knew|knows|said|says|believe|believes|believed|hope|hoped|feel|felt|learned|learn|show|shows|showed|found|realized|agree|agreed|means|meant that
mark 2
keep conj
example I think <that> the rule is fair.
counter I think this is fair.
end

narrow NUMBER_WORD
pattern <num.adj>
mark 1
keep num|pron
example They have <two> dogs.
counter They have many dogs.
end

narrow LIKE_AFTER_PLURAL_SUBJECT
pattern i|we|they|you like
mark 2
keep verb
example We <like> to help others.
counter People like you are rare, and he is like his father.
end

narrow WHEN_BEFORE_CLAUSE
pattern when i|we|they|he|she|you|it|the|a|an|my|our|their|his|her|your
mark 1
keep conj
example <When> the bell rang, we left.
counter When will the bus come?
end
