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
