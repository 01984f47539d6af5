@format gramcheck-patterns 1
# Possessives: the apostrophe in the wrong place or missing ("childrens'",
# "your's", "the dogs bone"), and "it's" (it is) written for the
# possessive "its".

list POSSESSIVE_FORMS
category 18
message "%s" is not a standard possessive; write "%r".
example The <childrens'> books were on the top shelf.
counter The children's books were on the top shelf.
example The pen on the desk is <your's>.
counter The pen on the desk is yours.
entries
childrens '?	children's
womens '?	women's
mens '?	men's
your's	yours
their's	theirs
our's	ours
her's	hers
everyones	everyone's
everybodys	everybody's
someones	someone's
somebodys	somebody's
nobodys	nobody's
anyones	anyone's
end

rule ITS_OWN
category 18
pattern it's own
mark 1
message "It's" means "it is"; the possessive is "its", without an apostrophe.
replace its
example The bird built <it's> own nest.
counter The bird built its own nest.
counter It's a nice day.
end

rule IT_S_AFTER_PREPOSITION
category 18
pattern of|in|on|into|onto|from|with|within|at|by|under|over|across|through|throughout|toward|towards|during|without|inside|upon|among|about|for|to it's <noun|adj>
mark 2
unless <any> it's <adv|det|prespart|pastpart|pron|prep|conj|aux|modal>|not|been|being|going|getting|time|okay|ok|fine|true|hard|easy|important|fun|possible|impossible|clear|better|worth|likely|sure|too|so|very|just|only|also|still|all|really|what|because|best
unless for|about it's
message "It's" means "it is"; the possessive is "its", without an apostrophe.
replace its
example The dog ran to <it's> bowl.
example The school is proud of <it's> teachers.
example The tree lost most of <it's> leaves.
example The country is proud of <it's> history.
counter The dog ran to its bowl.
counter I like the city because it's quiet.
counter We stayed in because it's cold.
end

rule IT_S_AFTER_VERB
category 18
pattern wagged|wags|lost|loses|lose|changed|changes|change|shook|shakes|raised|opened|spread|spreads|flapped|flaps|built|builds|made|makes|did|does|found|finds|showed|shows|has|had|kept|keeps|left|leaves|hurt|hurts|broke|closed|closes|moved|moves|followed|protect|protects|protected|feed|feeds|fed|grow|grows|grew|lost|reached|reaches|shed|sheds|wag|wags|raise|raises|open|opens it's <noun>
mark 2
unless <any> it's time|okay|ok|fine|true|hard|easy|important|fun|possible|impossible|clear|better|worth|likely|sure|best|home|lunch
message "It's" means "it is"; the possessive is "its", without an apostrophe.
replace its
example The dog wagged <it's> tail.
example The tree shed <it's> leaves in the fall.
counter The dog wagged its tail.
counter I know it's late.
end

rule IT_S_POSSESSIVE_NOUN
category 18
pattern it's tail|tails|wings|wing|leaves|roots|legs|fur|feathers|nest|shell|eggs|babies|young|owner|owners|name|color|colour|shape|size|purpose|population|people|citizens|members|students|teachers|history|culture|way|job|mother|food|body|head|eyes|mouth|paws|claws|teeth|skin|rules|goal|goals|mission|role|value|meaning|power|place|first|last|main|home|habitat|prey|territory|surface|economy|government|capital|borders|own
mark 1
unless it's name|way|job|home|place|first|last|main|mother|history|power|value <punct>|to|of|day|is|was|that|and
unless it's time|way|place|home <adv|prep|pron|det|conj>
message "It's" means "it is"; the possessive is "its", without an apostrophe.
replace its
example The cat licked <it's> paws.
example The bird flapped <it's> wings.
counter The cat licked its paws.
counter It's my way or no way.
counter It's time to go home.
counter It's home to many birds.
end

rule OWNER_WITHOUT_APOSTROPHE
category 18
pattern the|my|his|her|our|their|your|a|this|that|every|each dogs|cats|girls|boys|teachers|students|mothers|fathers|friends|brothers|sisters|moms|dads|neighbors|uncles|aunts|grandmothers|grandfathers|grandmas|grandpas|authors|kings|queens|characters|cousins|sons|daughters|doctors|principals|presidents|writers|poets|players|classmates|roommates|partners|owners|babys|wifes|husbands|familys|countrys|citys|mans|childs|womans|persons|teams|coaches|narrators|heroes|nations|companys|schools|classes|parents <noun.!verb.!adj.!adv.!prep.!pron.!det.!num.!proper.!unknown.!poss>
mark 2-3
unless the|a|this|that|every|each|our|their|your|my|his|her <any> school|team|club|program|association|union|league|locker|section|camp|soccer|basketball|baseball|football|choir|day|night|lounge|meeting|council|conference|group|guide|edition|magazine|book|books|handbook|list|award|awards|week|month|competition|tournament|game|games|match|race|chorus|band|orchestra|side|line|division|hockey|tennis|volleyball|swim|track|golf|rugby|lacrosse|softball
unless <any> <any> <any> <noun>
message "$2" needs an apostrophe to show ownership.
replace $2:sing's $3 -OR- $2' $3
example We played in my <friends homework> after school.
example I borrowed my <sisters notebook> for the day.
counter I borrowed my sister's notebook for the day.
counter My friends play soccer every day.
counter The students union met on Monday.
counter My friends and I went home.
counter The teachers meeting starts at three.
counter My parents work long hours.
end

rule OWNER_WITHOUT_APOSTROPHE_2
category 18
pattern the|my|his|her|our|their|your|a|this|that|every|each dogs|cats|girls|boys|teachers|students|mothers|fathers|friends|brothers|sisters|moms|dads|neighbors|uncles|aunts|grandmothers|grandfathers|grandmas|grandpas|authors|kings|queens|characters|cousins|sons|daughters|doctors|principals|presidents|writers|poets|players|classmates|roommates|partners|owners|babys|wifes|husbands|familys|countrys|citys|mans|childs|womans|persons|teams|coaches|narrators|heroes|nations|companys|schools|classes|parents name|names|house|room|car|dog|cat|mother|father|book|bag|toy|idea|parents|friends|bone|ball|hair|face|hand|eyes|desk|paper|essay|homework|party|birthday|wedding|job|family|office|advice|opinion|feelings|decision|voice|support|permission|phone|bike|bedroom|garden|yard|money|tail|food|bowl|leash|toys|clothes|shoes|backpack|locker|notebook|jacket|coat|shirt|hat|cap|seat|chair|lunchbox|pencil|pen|ruler|game|games|room|bed|wallet|purse|keys|glasses|watch|kite|boat|truck|paw|paws|nest|cage|collar|tank|grades|answer|answers|words|story|problem|problems|death|funeral|jobs|names|cars|houses|rooms|books
mark 2-3
unless the|a|this|that|every|each|our|their|your|my|his|her <any> school|team|club|program|association|union|league|locker|section|camp|soccer|basketball|baseball|football|choir|day|night|lounge|meeting|council|conference|group|guide|edition|magazine|book|books|handbook|list|award|awards|week|month|competition|tournament|game|games|match|race|chorus|band|orchestra|side|line|division|hockey|tennis|volleyball|swim|track|golf|rugby|lacrosse|softball
unless <any> <any> <any> <noun.!adj.!adv|det|pron.obj>
message "$2" needs an apostrophe to show ownership.
replace $2:sing's $3 -OR- $2' $3
example We played in my <friends house> after school.
example The <dogs bone> was buried in the yard.
counter We played in my friend's house after school.
counter My friends help me every day.
counter One of my cousins lives in Ohio.
end

rule PLURAL_WITH_APOSTROPHE_THE
category 18
pattern the|these|those <noun.poss.sing.!proper.!unknown> are|were|have|don't|aren't|weren't|haven't
mark 2
message "$2" with an apostrophe is a possessive; the plural has no apostrophe.
example The <teacher's> are meeting today.
counter The teachers are meeting today.
end

rule PLURAL_WITH_APOSTROPHE
category 18
pattern many|several|some|all|most|few|these|those|two|three|four|five|six|seven|eight|nine|ten|other|both|various <noun.poss.sing.!proper.!unknown> are|were|have|do|don't|aren't|weren't|haven't|<verb.base|verb.past|modal>
mark 2
unless <any> <any> leave|notice|pay|work|walk|drive|ride|journey|trip|wait|time|rest|sleep|supply|salary|wages
message "$2" with an apostrophe is a possessive; the plural has no apostrophe.
example Many <student's> think the test was hard.
counter Many students think the test was hard.
counter The teacher's desk is clean.
end

rule IT_S_AFTER_PAST_VERB
category 18
pattern <any> it's <noun|adj.!adv>
unless !<verb.past.!aux.!modal|verb.pres3.!aux.!noun> it's
mark 2
unless said|says|say|think|thinks|thought|know|knows|knew|guess|guessed|hope|hoped|hopes|feel|feels|felt|realize|realized|realizes|heard|hear|noticed|notice|saw|see|believe|believed|believes|decided|told|tell|meant|means|understood|understand|wish|wished|bet|supposed|figured|learned|forgot|remembered|remember|found|finds|agreed|agrees|claimed|claims|argued|argues|explained|explains|showed|shows|proved|proves|admitted|admits|seemed|seems|looked|looks|sounded|sounds|is|was|has|had|does|did <any> <any>
unless <any> it's time|okay|ok|fine|true|hard|easy|important|fun|possible|impossible|clear|better|worth|likely|sure|best|not|all|only|just|still|also|too|so|very|really|never|always|ever|no|quite
message "It's" means "it is"; the possessive is "its", without an apostrophe.
replace its
example The school changed <it's> lunch menu.
example The company cut <it's> prices.
example The puppy licked <it's> paw.
counter The school changed its lunch menu.
counter She said it's lunch time.
counter I knew it's true.
end

# Any plural noun right before a singular one that is the subject of a
# past verb or "is"/"was"/"has": "My friends mom drove us." Nouns whose
# plural commonly stands first in a compound are left alone.
rule OWNER_WITHOUT_APOSTROPHE_ANY
category 18
pattern the|my|his|her|our|their|your <noun.plur.!sing.!mass.!proper.!adj.!poss.!unknown> {noun.sing.!plur.!verb.!adj.!proper.!pron} is|was|has|had|{verb.past.!noun.!pastpart.!adj}|drove|took|gave|made|said|told|came|went
mark 2-3
unless <any> sports|arts|sales|savings|clothes|goods|news|glasses|physics|mathematics|economics|politics|athletics|gymnastics|series|species|means|customs|arms|jeans|pants|shorts|works|lots|odds|parks|schools|public|communications|electronics|graphics|ethics|letters|humanities|sciences|honors|awards|games|kids|women|men|children|people|teachers|students|boys|girls
unless <any> <any> <any> <any> by|to|in|from|of|at|with|on
message "$2" needs an apostrophe to show ownership.
replace $2:sing's $3 -OR- $2' $3
example My <friends mom> drove us to school.
example The <birds song> was beautiful.
counter My friend's mom drove us to school.
counter The sports team was ready.
end

# The owner with a describing word before it: "my little brothers room".
rule OWNER_WITHOUT_APOSTROPHE_ADJECTIVE
category 18
pattern the|my|his|her|our|their|your little|big|older|younger|baby|best|twin|oldest|youngest|new|old|favorite dogs|cats|girls|boys|teachers|students|mothers|fathers|friends|brothers|sisters|moms|dads|neighbors|uncles|aunts|grandmothers|grandfathers|grandmas|grandpas|authors|kings|queens|characters|cousins|sons|daughters|doctors|principals|presidents|writers|poets|players|classmates|roommates|partners|owners|babys|wifes|husbands|familys|countrys|citys|mans|childs|womans|persons|teams|coaches|narrators|heroes|nations|companys|schools|classes|parents name|names|house|room|car|dog|cat|mother|father|book|bag|toy|idea|parents|friends|bone|ball|hair|face|hand|eyes|desk|paper|essay|homework|party|birthday|wedding|job|family|office|advice|opinion|feelings|decision|voice|support|permission|phone|bike|bedroom|garden|yard|money|tail|food|bowl|leash|toys|clothes|shoes|backpack|locker|notebook|jacket|coat|shirt|hat|cap|seat|chair|lunchbox|pencil|pen|ruler|game|games|room|bed|wallet|purse|keys|glasses|watch|kite|boat|truck|paw|paws|nest|cage|collar|tank|grades|answer|answers|words|story|problem|problems|death|funeral|jobs|names|cars|houses|rooms|books|mom|dad|grandma|grandpa|aunt|uncle|cousin|brother|sister
mark 3
unless <any> <any> <any> <any> {noun.!adj.!adv.!det.!prep.!verb}
message "$3" owns the "$4" here; a possessive needs an apostrophe: "$3:sing's" for one, "$3'" for more.
replace $3:sing's -OR- $3'
example I cleaned my little <brothers> room for him.
example Her best <friends> house is on our street.
example My best <friends> mom drove us home.
counter I cleaned my little brother's room for him.
counter My little brothers play in the yard.
end

# "peoples" before what belongs to them: "the peoples choice".
rule PEOPLES_POSSESSIVE
category 18
pattern peoples <noun.sing.!plur.!pron.!prep.!verb>|choice|favorite|court|voice|vote|champion|rights|lives|opinion|opinions|money|history
mark 1
unless peoples court|republic <cap>
message "Peoples" is the plural of "people" (nations); what belongs to people is "people's".
replace people's
example The song won the <peoples> choice award.
example We voted for the <peoples> favorite.
counter The peoples of Africa speak many languages.
counter The people's choice award went to our band.
end

# A possessive pronoun needs no apostrophe: "Is this coat yours'?"
rule POSSESSIVE_PRONOUN_APOSTROPHE
category 18
pattern yours|ours|hers|theirs ' ?|.|!|,|;|is|was|are|were
mark 1-2
message "$1" is already possessive; write it without an apostrophe.
replace $1
example Is this blue pencil <yours'>?
example <Ours'> is the house with the red door.
counter Is this blue pencil yours?
counter Ours is the house with the red door.
end
