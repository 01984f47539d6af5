@format gramcheck-patterns 1
# Number and modifier: a word that counts ("many", "these", "three", "one
# of the") and the noun it counts must agree ("many students", "this
# book", "much water"). A noun followed by another noun is left alone: it
# may be the first part of a compound ("a three hour drive").

rule PLURAL_MODIFIER_SINGULAR_NOUN
category 16
pattern many|several|few|various|numerous|multiple|both|these|those|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|fifteen|twenty|thirty|forty|fifty|hundreds|thousands|millions <adj.!noun.!verb.!det>? <noun.sing.!plur.!mass.!adj.!verb.!adv.!prep.!pron.!det.!num.!proper.!unknown.!poss.!cap> !<noun|poss|num>
mark 3
unless <any> <adj>? sheep|deer|fish|series|aircraft|offspring|percent|headquarters|species|dozen|hundred|thousand|million|billion|kind|sort|type|way|majority|minority|bit|lot|couple|per|cent|score|moose|salmon|trout|bison|swine|craft|corps|noon|midnight|beer|coffee|tea|water|wine|aspirin|carbon|oxygen|hydrogen|nitrogen|sugar|salt|bread|milk|juice|soda|pizza|chicken|ice|cream|paper|glass|hair|fruit|food|calisthenics|cake|cheese|rice|corn|candy|chocolate|meat|pie|soup|gum|toast|lettuce|broccoli|spinach|garlic|ginger|medicine|penicillin|protein|fiber|fat|oil|gas|fuel|plastic|steel|iron|gold|silver|wood|stone|brick|cloth|cotton|wool|silk|leather|rubber|metal|sand|soil|dirt|grass|snow|rain|ice|fire|smoke|dust|mud|clay|coal|lemonade|ketchup
unless both <any> <any>? and|or
unless both <adj>? <noun> and|or
message "$1" counts more than one; the noun should be plural.
replace $3:plur
example There are many <student> in the hall.
example We read these <problem> together.
example I had a few <idea> for the project.
example The trip took three <hour>.
example Several new <student> joined the class.
counter There are many students in the hall.
counter The trip was a three hour drive.
counter Both parent and child must sign the form.
counter Three sheep stood in the field.
counter Many different students joined.
end

rule NUMBER_SINGULAR_NOUN
category 16
pattern two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|fifteen|twenty|thirty|forty|fifty|sixty|hundreds|thousands <adj.!noun.!verb.!det>? <noun.sing.!plur.!mass.!adv.!prep.!pron.!det.!num.!proper.!unknown.!poss.!cap> !<noun|poss|num|adj>
mark 3
unless <any> <adj>? fish|kind|sort|type|way|lot|couple|pound|foot|inch|dozen|score|noon|midnight|o'clock|percent|hundred|thousand|million|billion|sheep|deer|series|aircraft|offspring|quarter|half|point|times|plus|minus|and|or|good|best|little|great|well|fine|first|last|next|long|light|square|cubic|stone|sail|beer|coffee|tea|water|wine|aspirin|carbon|oxygen|hydrogen|nitrogen|sugar|salt|bread|milk|juice|soda|pizza|chicken|ice|cream|paper|glass|hair|fruit|food|calisthenics|cake|cheese|rice|corn|candy|chocolate|meat|pie|soup|gum|toast|lettuce|broccoli|spinach|garlic|ginger|medicine|penicillin|protein|fiber|fat|oil|gas|fuel|plastic|steel|iron|gold|silver|wood|stone|brick|cloth|cotton|wool|silk|leather|rubber|metal|sand|soil|dirt|grass|snow|rain|ice|fire|smoke|dust|mud|clay|coal|lemonade|ketchup
message "$1" counts more than one; the noun should be plural.
replace $3:plur
example I saw three <cat> in the yard.
example We waited for five <minute> in the rain.
counter I saw three cats in the yard.
counter We met at twelve noon.
counter It was a five minute walk.
end

rule PLURAL_MODIFIER_SINGULAR_NOUN_VERB
category 16
pattern many|several|few|various|numerous|multiple|these|those|both|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|twenty|hundreds|thousands <adj.!noun.!verb.!det>? <noun.sing.verb.!plur.!mass.!adv.!prep.!pron.!det.!num.!proper.!unknown.!poss> <aux|modal|verb.past.!base|verb.pres3.!noun>
mark 3
unless <any> <adj>? fish|kind|sort|type|way|lot|couple|pound|foot|inch|dozen|score
message "$1" counts more than one; the noun should be plural.
replace $3:plur
example Many <book> are on the shelf.
example Both <parent> came to the meeting.
example Several <bird> flew over the school.
example These <game> were fun.
counter These books are on the shelf.
counter Those who play will win.
end

rule THESE_CHOSEN_NOUN
category 16
pattern these|those <adj.!noun.!verb.!det>? {noun.sing.!verb.!plur.!mass.!adv.!prep.!pron.!det.!num.!proper.!unknown.!poss} <aux|modal|verb.past.!pastpart|punct>|and|or|that|who|which
mark 3
unless <any> <adj>? kind|sort|type|way|lot|couple|fish|sheep|deer|series|species
message "$1" counts more than one; the noun should be plural.
replace $3:plur
example Those <game> were the most fun.
example These <book> are mine.
example Those <flower> were pretty.
counter We read these books in class.
counter Those help with homework.
end

rule ONE_OF_THE_SINGULAR
category 16
pattern one|each|either|neither|several|both|few|many|two|three|four|five of the|these|those|my|his|her|their|our|your most|best|worst? <adj.!noun>? <noun.sing.!plur.!mass.!adj.!adv.!pron.!det.!num.!proper.!unknown.!poss> !<noun|poss|num>
mark 6
unless <any> of <any> <any>? <adj>? team|family|group|crowd|class|staff|band|gang|audience|committee|public|company|army|world|kind|type|sort|same|rest|sheep|deer|fish|series|species|aircraft|offspring|crew|club|gift|week|year|day|night|time|money|way|house|school|book|area|city|town|country|land|state|story|lesson|year|moment|plan|text|film|movie|class|poem|game|trip|meal|whole|lot|bunch|number|accused|rich|poor|dead|wounded|elderly|young|injured|living
message After "$1 of", the noun should be plural.
replace $6:plur
example She is one of the best <student> in our class.
example One of my <friend> was sick today.
example Each of the <student> has a locker.
counter She is one of the best students in our class.
counter One of the school buses was late.
counter He is like one of the family.
counter Some of the class stayed late.
end

rule MUCH_PLURAL_NOUN
category 16
pattern much <noun.plur.!sing.!mass.!adj.!adv>
unless much remains|depends|happens|changes|means|seems|needs|goes|comes|matters|counts|helps|works|varies|stays|follows|improves|lies|rests|hangs|turns|gets|makes|takes|falls|grows|affects|belongs|causes|remains|suffers|hinges
message "Much" is for things that are not counted; with a plural noun, use "many".
replace many $2
example We had <much books> to read.
example There was too <much people> in the room.
counter We had many books to read.
counter Much depends on the weather.
counter Much remains to be done.
end

rule SINGULAR_MODIFIER_PLURAL_NOUN
category 16
pattern each|every|another|this|a|an <adj.!noun.!verb.!det.!adv.!num>? <noun.plur.!sing.!mass.!verb.!poss.!adj.!unknown.!proper>
mark 3
unless <any> <adj>? savings|goods|arms|outskirts|surroundings|remains|earnings|belongings|clothes|scissors|pants|jeans|glasses|thanks|species|people|means|data|media|police|cattle|headquarters|barracks|crossroads|series|news|whereabouts|odds|lyrics|premises|stairs|sweepstakes|congratulations|customs|physics|mathematics|economics|politics|athletics|ethics|electronics|gymnastics|statistics|genetics|linguistics|robotics|graphics|humanities|woods|sports|arts|sales|brains|shorts|overalls|binoculars|tongs|pajamas|trousers|leftovers|amends|regards|ruins|feelings|grounds|quarters|manners|looks|damages|spirits|terms|works|lots|loads|tons|dozens|hundreds|thousands|millions|billions|ages|series|kids'|children|men|women|feet|teeth|mice|geese|alumni|criteria|phenomena|bacteria|fungi|cacti|nuclei|stimuli|syllabi|oxen|dice
unless a|an few|couple|lot|great|good|number
unless <any> <adj>? <any> '|<noun.!verb>
message "$1" goes with one thing; the noun should be singular.
replace $3:sing
example Every <students> needs a quiet place to work.
example Each <students> has a locker.
example We had another <problems> with the car.
counter Every student needs a quiet place to work.
counter A few students stayed late.
counter This species lives in the forest.
counter Each of the students has a locker.
end

rule EVERY_PLURAL_NOUN
category 16
pattern every|another <adj.!noun.!verb.!det>? <noun.plur.verb.!sing.!mass.!poss.!adj.!unknown.!proper>
mark 3
unless <any> <adj>? means|works|sports|arts|looks|remains|lots|loads|tons|dozens|thanks|regards|ruins|terms|quarters|grounds|spirits|damages|manners|feelings|sales|goods|arms|savings|earnings|belongings|surroundings|customs|woods
unless <any> <adj>? <any> <noun>
message "$1" goes with one thing; the noun should be singular.
replace $3:sing
example Every <books> in the library has a barcode.
counter Every book in the library has a barcode.
counter One mistake led to another.
counter Every police officer in town came.
end

rule A_FEW_SINGULAR_NOUN
category 16
pattern a few more|other? <adj.!noun.!verb.!det>? <noun.sing.!plur.!mass.!adv.!prep.!pron.!det.!num.!proper.!unknown.!poss.!cap> !<noun|poss|num>
mark 5
unless a few more|other? <adj>? kind|sort|type|way|lot|bit|times|dozen|hundred|thousand|million|noon|midnight|beer|coffee|tea|water|wine|aspirin|carbon|oxygen|hydrogen|nitrogen|sugar|salt|bread|milk|juice|soda|pizza|chicken|ice|cream|paper|glass|hair|fruit|food|calisthenics|cake|cheese|rice|corn|candy|chocolate|meat|pie|soup|gum|toast|lettuce|broccoli|spinach|garlic|ginger|medicine|penicillin|protein|fiber|fat|oil|gas|fuel|plastic|steel|iron|gold|silver|wood|stone|brick|cloth|cotton|wool|silk|leather|rubber|metal|sand|soil|dirt|grass|snow|rain|ice|fire|smoke|dust|mud|clay|coal|lemonade|ketchup
message "A few" counts more than one; the noun should be plural.
replace $5:plur
example I have a few <question> about the homework.
example I need a few more <minute> to finish.
counter I have a few questions about the homework.
end

rule MANY_SINGULAR_NOUN_OR_ADJECTIVE
category 16
pattern many|several|various|numerous <noun.sing.adj.!plur.!mass.!verb.!adv.!prep.!pron.!det.!num.!proper.!unknown.!poss.!cap> !<noun|adj|poss|num>
mark 2
unless <any> kind|sort|type|way|lot|couple|other|different|new|more|little|few|good|great|best|same|whole|own|such|present
unless <any> <any> and|or|,
message "$1" counts more than one; the noun should be plural.
replace $2:plur
example She has read many <novel> this year.
counter She has read many novels this year.
counter Many novel ideas came up.
end

rule EACH_PLURAL_NOUN
category 16
pattern each|every|another <noun.plur.verb.!sing.!mass.!poss.!adj.!unknown.!proper> <verb.past|aux|modal>
mark 2
message "$1" goes with one thing; the noun should be singular.
replace $2:sing
example Each <kids> got a sticker.
counter Each kid got a sticker.
counter They each helped.
end

rule THIS_PLURAL_NOUN
category 16
pattern this|that <noun.plur.verb.!sing.!mass.!poss.!adj.!unknown.!proper> is|was|has|does|seems|makes|looks
mark 2
message "$1" goes with one thing; the noun should be singular.
replace $2:sing
example This <rules> is unfair.
counter This rule is unfair.
end

# A noun that can also be a verb ("book", "tree", "plant") after a word
# that counts: taken as the noun when a preposition, a clause word or the
# end of the sentence follows ("many book about", "several tree in").
rule PLURAL_MODIFIER_SINGULAR_NOUN_OR_VERB
category 16
pattern many|several|numerous|various|multiple|three|four|five|six|seven|eight|nine|ten|eleven|twelve|twenty|hundreds|thousands <adj.!noun.!verb.!det>? <noun.sing.verb.!plur.!mass.!adv.!prep.!pron.!det.!num.!proper.!unknown.!poss.!cap> about|in|on|at|from|with|of|for|that|which|who|,|.|!|?|;
mark 3
unless <any> <adj>? fish|kind|sort|type|way|lot|couple|pound|foot|inch|dozen|score|work|study|vote|help|struggle|fight|shop|travel|visit|walk|swim|run|stay|return|hope|rest|experience|suffer|play|agree|care|complain|worry|wonder|believe|fail|doubt|question|object|start|stop|die|live|change|disagree|claim|report|exercise|attend|remain|move|drive|commute|volunteer|wait|cheer|point|lie|act|practice|train|compete|try|cry|laugh|smile|count|matter|close|open|arrive|pass|sleep|drink|cook|read|write|share|cover|need|want|use|love|like|hate|enjoy|plan|shout|voice|tie|ask|answer|search|dream|hunt|fish|farm|swim|dance|sing|paint|draw|film|design|grade|test|finish|end|last|land|rise|fall|rain|snow|race|show|return|dress|date|trade|bank|market|stock|reach
unless many|several|numerous|various|multiple <noun.sing.verb> of
unless <num> <noun.sing.verb> of
message "$1" counts more than one; the noun should be plural.
replace $3:plur
example I read many <book> about dinosaurs.
example We planted several <tree> in the yard.
example There were many <plant> in the classroom.
example I counted five <bird> on the fence.
counter I read many books about dinosaurs.
counter Many work in the city and live in the suburbs.
counter Several hope for a snow day.
counter Many of them came.
counter Three of my friends came.
end

# "One of my cousin lives": the verb after the noun is singular (it agrees
# with "one"), so the rule before, which wants no noun after the noun, does
# not see it.
rule ONE_OF_SINGULAR_NOUN_THEN_VERB
category 16
pattern one|each|either|neither|both|several|many|two|three|four|five of the|these|those|my|his|her|their|our|your <noun.sing.!plur.!mass.!adj.!adv.!pron.!det.!num.!proper.!unknown.!poss> lives|is|was|has|does|{verb.pres3.!noun}|play|are|were|have|do|{verb.base.!past.!noun}
mark 4
unless <any> of <any> team|family|group|crowd|class|staff|band|gang|audience|committee|public|company|army|world|kind|type|sort|same|rest|sheep|deer|fish|series|species|aircraft|offspring|crew|club|whole|lot|bunch|number|couple|pair|set|majority|minority|half|part|school|city|town|country|state|house|week|year|day|night|time
message After "$1 of", the noun should be plural.
replace $4:plur
example One of my <cousin> lives in Florida.
example Both of my <sister> play soccer.
example Each of the <student> has a locker.
counter One of my cousins lives in Florida.
counter One of the team lives nearby.
counter Each of the class has a job.
end

# "These flower smell nice": a noun that can be a verb, then a verb that
# only a plural subject takes.
rule THESE_NOUN_OR_VERB_THEN_VERB
category 16
pattern these|those <noun.sing.verb.!plur.!mass.!adv.!prep.!pron.!det.!num.!proper.!unknown.!poss> are|were|have|don't|smell|look|taste|sound|grow|need|want|belong|cost|seem|make|help|go|come|live
mark 2
unless <any> kind|sort|type|way|lot|couple|fish|sheep|deer|series|species
message "$1" counts more than one; the noun should be plural.
replace $2:plur
example These <flower> smell very nice.
example Those <plant> need water every day.
counter These flowers smell very nice.
counter Those who help are thanked.
counter These test results look good.
end

# "A lot of" and "a couple of" count things: "a lot of friend".
rule LOT_OF_SINGULAR_COUNT_NOUN
category 16
pattern lot|lots|couple|plenty|bunch|dozens|hundreds|thousands|millions|number of friend|student|kid|book|toy|game|animal|dog|cat|car|tree|flower|person|teacher|question|problem|idea|place|picture|photo|movie|song|story|word|page|mistake|test|country|city|house|bird|egg|apple|cookie|shoe|shirt|job|reason|player|boy|girl|child|parent|brother|sister|cousin|subject|minute|video|member|neighbor|bug|insect|plant|rule|tool|lesson|goal|event|activity|trip|language|color|letter|phone|computer|box|bag|ball|chair|window|door|example|detail|classmate|sport|team|app|website|sticker|card|candle|pencil|balloon !{noun.!verb.!prep}|<poss|num>
mark 3
unless lot|lots|couple|plenty|bunch|dozens|hundreds|thousands|millions|number of <any> -
message After "$1 of", a thing that can be counted is plural: "$3:plur".
replace $3:plur
example I have a lot of <friend> at my new school.
example A couple of <student> stayed after class.
counter I have a lot of friends at my new school.
counter A lot of book lovers came to the fair.
example A lot of <kid> play outside after dinner.
counter We had a lot of fun at the park.
end

# "This books", "that shoes": a plural noun chosen as a noun after a
# singular pointer.
rule THIS_CHOSEN_PLURAL_NOUN
category 16
pattern this <noun.plur.!sing.!mass.!poss.!adj.!unknown.!proper> are|were|don't|aren't|weren't|have|belong|look|cost|need|seem|fit|go|come|make|help|sit|stay|smell|taste|feel
mark 1-2
unless this news|series|species|means|physics|mathematics|economics|politics|athletics|gymnastics|ethics|measles|sports|arts|works|clothes|glasses|pants|jeans|scissors|headquarters
message "This" points to one thing; for more than one write "these $2".
replace these $2
example <This books> belong to the library.
counter These books belong to the library.
counter This news made us happy.
counter This helps students learn.
counter This means that we won.
end

rule THAT_CHOSEN_PLURAL_NOUN
category 16
pattern <start> that <noun.plur.!sing.!mass.!poss.!adj.!unknown.!proper> are|were|look|belong|cost|fit|don't|aren't|weren't
mark 2-3
unless <start> that news|series|species|means|physics|mathematics|economics|politics|athletics|gymnastics|ethics|measles|sports|arts|works|clothes|glasses|pants|jeans|scissors|headquarters
message "That" points to one thing; for more than one write "those $3".
replace those $3
example <That shoes> are too small for me.
counter Those shoes are too small for me.
counter That dog is loyal.
end
