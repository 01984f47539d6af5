@format gramcheck-patterns 1
# Commonly confused words: pairs that sound alike (there/their/they're,
# your/you're, then/than, affect/effect...). Each rule decides by the words
# around it, never by the word alone: a rule names the neighbours that show
# which of the pair is meant.

# ---- there / their / they're ----

rule THEIR_IS
category 8
pattern their is|are|was|were|isn't|aren't|wasn't|weren't|will|has|have|had|seems|seem|seemed|must|might|may|could|should|would|can
mark 1
unless their has|have|had been?
message "Their" shows ownership; "there" says that something exists or where it is.
replace there
example <Their> are many reasons to read every day.
example I think <their> is a better way to study.
counter Their parents are proud of them.
counter There are many reasons to read every day.
end

rule THEIR_FOR_THEYRE
category 8
pattern their not|always|never|still|really|also|happy|sad|able|afraid|ready|late|sure|right|wrong|busy|tired|finally|probably|already|gonna|so|too
unless their right|wrong|very|happy|sad|late <noun>
unless their sure <noun>
message "Their" shows ownership; "they're" is short for "they are".
replace they are
mark 1
example My friends said <their> not ready for the test.
example I think <their> really nice people.
counter Their right hands were raised.
counter They're not ready for the test.
counter Their very first game was a win.
end

rule THEIR_GOING
category 8
pattern their going|coming|doing|trying|getting|playing|working|learning|studying|taking|making|looking|talking|leaving|living|saying|moving|having|running|walking to|home|back|out|there|here|a|an|the|so|really|too|away
unless their going|coming|doing|trying|getting|playing|working|learning|studying|taking|making|looking|talking|leaving|living|saying|moving|having|running|walking away|out <noun>
mark 1
message "Their" shows ownership; "they're" is short for "they are".
replace they are
example I hope <their> going to the game tonight.
example The kids said <their> coming home soon.
counter Their going away party was fun.
counter They're going to the game tonight.
counter The students said their goodbyes.
end

rule THERE_OWN
category 8
pattern <any> there own|parents|friends|homework|family|families|mother|father|mom|dad|teacher|teachers|children|kids|child|lives|house|houses|home|homes|car|cars|dog|dogs|names|name|jobs|job|rooms|room|phones|phone|money|opinions|opinion|ideas|minds|feelings|future|education|grades|clothes|bags|books|parents'|<noun.plur.!verb.!adj.!adv.!prep.!sing.!unknown.!pron.!det.!num.!poss.!proper>|<noun.sing.!plur.!verb.!adj.!adv.!prep.!mass.!unknown.!pron.!det.!num.!poss.!proper.!modal.!aux>
unless is|are|was|were|isn't|aren't|wasn't|weren't|be|been|being|live|lives|lived|living|stay|stays|stayed|go|goes|went|going|get|got|come|came|over|in|out|up|down|back|here|from|and|or|sit|sat|stand|stood|work|worked|works|study|studied|play|played|meet|met|not|no|more|also|still|just|right|then|arrive|arrived|there|was there
mark 2
message "There" says where something is; "their" shows ownership.
replace their
example The students forgot <there> homework at school.
example Parents want the best for <there> children.
counter The students forgot their homework at school.
counter Is there homework tonight?
counter People who live there work hard.
counter There are children in the park.
end

rule THEYRE_OWN
category 8
pattern they're own|lunch|backpack|backpacks|bag|coat|coats|jacket|jackets|shoes|pencils|locker|lockers|turn|parents|homework|mother|father|mom|dad|teacher|house|houses|home|car|cars|dog|dogs|names|name|jobs|job|rooms|room|phones|phone|money|opinions|opinion|ideas|minds|feelings|future|education|grades|clothes|bags|books|parents'|lives
mark 1
unless they're home|parents|teacher|teachers <punct>|and|but|now|too|with|at|in|who|that|for|of
message "They're" is short for "they are"; "their" shows ownership.
replace their
example The players and <they're> parents met after the game.
counter They're home now.
counter They're parents of two children.
end

rule THEYRE_SINGULAR_NOUN
category 8
pattern they're <noun.sing.!plur.!verb.!adj.!adv.!prep.!mass.!pron.!det.!num.!unknown>
mark 1
message "They're" is short for "they are"; "their" shows ownership.
replace their
example The children said <they're> teacher was kind.
counter The children said their teacher was kind.
counter They're happy with the results.
end

# ---- your / you're ----

rule YOUR_FOR_YOURE
category 8
pattern your my|his|her|our|their|such|going|coming|doing|trying|getting|being|not|always|never|still|really|so|the|a|an|able|sure|ready|late|busy|probably|just|already|gonna|done|finished|allowed|supposed|wrong|right|correct
unless your right|wrong|here|there|correct|done|finished|allowed|welcome|sure|ready|busy|late|able|supposed|going|coming|doing|trying|getting|being|always|never|so <noun|adj>
unless your right|wrong to|of|in|as
unless your going|coming|doing|trying|getting|being <noun|adj|adv|punct|conj|aux|verb.pres3|verb.past>
mark 1
message "Your" shows ownership; "you're" is short for "you are".
replace you are
example If <your> going to the library, take a jacket.
example I know <your> the best player on the team.
counter Your right hand is stronger.
counter You're going to love this book.
counter Your welcome speech was short.
counter Don't outstay your welcome.
end

# "Your welcome" for "you're welcome" only where it answers thanks or opens
# the sentence: "outstay your welcome" is right.
rule YOUR_WELCOME
category 8
pattern thank|thanks you? ,? your welcome !<noun>
mark 4
message "Your" shows ownership; "you're" is short for "you are".
replace you are
example Thank you, <your> welcome to join us.
example Thanks, <your> welcome.
counter Thank you for your welcome.
end

rule YOUR_WELCOME_START
category 8
pattern <start> your welcome .|!|,|to|anytime|here
mark 2
message "Your" shows ownership; "you're" is short for "you are".
replace you are
example <Your> welcome to come with us.
example Thanks. <Your> welcome anytime.
counter Your welcome speech was short.
counter We did not want to outstay our welcome.
end

rule YOURE_FOR_YOUR
category 8
pattern you're own|homework|lunch|backpack|bag|coat|jacket|shoes|pencil|pen|locker|test|paper|report|turn|parents|mother|father|mom|dad|friends|friend|teacher|family|house|car|phone|dog|name|life|book|books|room|job|essay|grades|best|work|idea|ideas|opinion|money|future|kids|children|child|brother|sister
unless you're family|friends|home|best|kids|children|parents|teachers|welcome|right <punct>|and|but
unless you're best|work|friends|family|children|kids|teacher|home <prep|pron|conj|adv|aux>
message "You're" is short for "you are"; "your" shows ownership.
replace your
mark 1
example Did you finish <you're> homework?
example Always listen to <you're> parents when they talk.
counter Did you finish your homework?
counter You're friends with everyone.
counter You're best at math.
end

# ---- its / it's ----

rule ITS_FOR_ITS
category 8
pattern its a|an|the|not|being|really|so|too|also|still|just|always|never|going|getting|raining|snowing|about|because|like|almost|hard|easy|important|fun|okay|ok|my|your|our|their|his|her|what|no|time|clear|true|possible|impossible|obvious|necessary|better|worth|nice|great|good|bad|sad|interesting|amazing|difficult|funny|cold|hot|late|early|weird|strange|unfair|fair|wrong|right|called|me|him|them|us|you|when|how|why|where|who|that|this|there|here|all|only|up|over|done|hard|sunny|cloudy|dark|normal|common|helpful|harmful|free|expensive
unless its very|only|own|best|most|first|last|next|main|hard|easy|important|fun|good|bad|nice|great|true|early|late|wrong|right|cold|hot|dark|normal|common|free|clear|funny|strange|weird|sad|interesting|amazing|difficult|helpful|harmful|expensive|sunny|cloudy|better|time|obvious|necessary|fair|unfair|possible|impossible|all|up|over|done|worth <noun|adj>
unless its time|all|up|over|done|worth|fun|best|better|good|bad|hard <prep|punct|verb|aux>
mark 1
message "Its" shows ownership; "it's" is short for "it is" or "it has".
replace it is
example I think <its> a good idea to start early.
example <Its> not fair that we have homework on weekends.
example When <its> raining, we play inside.
counter The school changed its rules.
counter The bird built its own nest.
counter The club held its first meeting.
counter The team did its best.
counter It's a good idea to start early.
counter The city is proud of its history.
end

# ---- then / than ----

rule ITS_BEEN
category 8
pattern its been
mark 1
message "Its" shows ownership; "it's" is short for "it has" (and "it is").
replace it has
example <Its> been a long week.
counter It has been a long week.
counter The club and its members have been busy.
end

rule THEN_AFTER_COMPARATIVE
category 8
pattern <any> then
unless !<comp>|rather|other|more|less|fewer then
mark 2
unless <any> then ,|went|came|left|started|stopped|began|got
unless <any> then <verb.past.!pastpart>
message "Then" is about time; after a comparison, use "than".
replace than
example My brother is taller <then> me.
counter Reading is more fun than watching TV.
counter We finished the lesson and then went outside.
counter The rain grew heavier, then stopped.
end

rule THAN_FOR_THEN
category 8
pattern since|until|till than
mark 2
message "Than" compares; for a point in time or the next step, use "then".
replace then
example Nothing has changed since <than>.
counter Nothing has changed since then.
counter She is taller now than she was last year.
counter It was better than I expected and more than enough.
end

rule THEN_AFTER_MORE_WORD
category 8
pattern more|less|fewer|rather <word> then
mark 3
unless <any> <any> then <punct>|went|came|left|started|stopped|began|got
unless <any> <any> then <verb.past.!pastpart>
message "Then" is about time; after a comparison, use "than".
replace than
example Reading is more fun <then> watching TV.
example I would rather walk <then> take the bus.
counter We did more work, then we went home.
counter We read more then went outside.
end

rule BACK_THAN
category 8
pattern back|and|by than ,|we|I|they|he|she|you|it|the|everyone|people|there|our|my
mark 2
message "Than" compares; for a point in time or the next step, use "then".
replace then
example Back <than>, people wrote letters by hand.
example We read the story, and <than> we wrote about it.
counter Back then, people wrote letters by hand.
counter I would rather go back than stay here.
end

rule THAN_AT_START
category 8
pattern <start> than ,|we|I|they|he|she|you|it|the|after|suddenly|everyone
mark 2
message "Than" compares; for the next step, use "then".
replace then
example We got to school. <Than> we had math.
counter We got to school. Then we had math.
end

# ---- affect / effect ----

rule AFFECT_AS_NOUN
category 8
pattern the|an|no|any|positive|negative|big|bigger|biggest|great|greater|side|huge|major|strong|lasting|direct|harmful|serious|opposite|long-term|its|their|his|her|my|our|good|bad|real affect
mark 2
unless <any> affect <det|pron|noun>
message "Affect" is usually the verb (to influence); the result is an "effect".
replace effect
example The <affect> of music on learning is strong.
example The storm had a big <affect> on the town.
counter Music can have a positive effect on learning.
counter Good teachers affect students for life.
end

rule AFFECTS_AS_NOUN
category 8
pattern the|positive|negative|side|harmful|serious|long-term|its|their|lasting|bad|good|many affects
mark 2
unless <any> affects <det|pron|noun>
message "Affects" is usually the verb (influences); the results are "effects".
replace effects
example The medicine has many side <affects>.
counter The medicine has many side effects.
counter Noise affects sleep.
end

rule EFFECT_AS_VERB
category 8
pattern will|would|can|could|may|might|must|to|not|does|did|do|doesn't|didn't|don't|won't|can't|cannot|also|greatly|directly|negatively|positively|really|seriously|strongly|badly|deeply effect
mark 2
unless <any> effect a|an|real|positive|lasting|some|great|big|huge|any|meaningful|major|important|social? <adj.!noun>? change|changes|reform|reforms
unless <any> effect <prep|punct>
message "Effect" is usually the noun (a result); to influence something is to "affect" it.
replace affect
example Lack of sleep can <effect> your grades.
example The weather did not <effect> our plans.
counter Lack of sleep can affect your grades.
counter The new rule had no effect.
counter Leaders work to effect change.
end

rule EFFECTS_AS_VERB
category 8
pattern it|this|that|which|also|greatly|directly|negatively|positively|really|seriously|strongly|badly|deeply|he|she effects
mark 2
unless <any> effects <prep|punct|aux|modal>
unless that|this effects
message "Effects" is usually the noun (results); to influence something is to "affect" it.
replace affects
example Bullying negatively <effects> students.
counter What are the side effects of the medicine?
counter Bullying negatively affects students.
end

rule EFFECTED_BY
category 8
pattern is|are|was|were|be|been|being|get|got|feel|felt|am|deeply|greatly|badly|directly|negatively|really|not|it|this|that|which effected
unless it|this|that|which effected change|changes
mark 2
message "Effected" means "brought about"; "affected" means "influenced".
replace affected
example Many families were <effected> by the flood.
counter Many families were affected by the flood.
end

rule HAVE_AN_AFFECT_ON
category 8
pattern have an|a affect on|upon
message "Affect" is the verb, and "have an effect on" is wordy: write "affect".
replace affect
example Screens <have an affect on> sleep.
counter Screens affect sleep.
end

rule HAS_AN_AFFECT_ON
category 8
pattern has an|a affect on|upon
message "Affect" is the verb, and "has an effect on" is wordy: write "affects".
replace affects
example Noise <has an affect on> sleep.
counter Noise affects sleep.
end

rule HAD_AN_AFFECT_ON
category 8
pattern had an|a affect on|upon
message "Affect" is the verb, and "had an effect on" is wordy: write "affected".
replace affected
example The storm <had an affect on> the town.
counter The storm affected the town.
end


rule AFFECT_ON
category 8
pattern affect on|upon
mark 1
unless affect on|upon <any> ,
message One has an effect on something; "affect" is the verb.
replace effect
example Screens had a strong <affect> on sleep.
counter Screens had a strong effect on sleep.
end

# ---- lose / loose ----

rule LOOSE_FOR_LOSE
category 8
pattern to|will|would|could|might|may|can|cannot|can't|couldn't|won't|not|don't|didn't|doesn't|never|might|should|must|you|we|they|I|easily loose
mark 2
unless <any> loose <noun.!verb>
unless to|you|we|they|I loose <punct>|,|.
message "Loose" means not tight; the verb that means to misplace or be beaten is "lose".
replace lose
example I did not want to <loose> the game.
example If you do not study, you will <loose> points.
counter I did not want to lose the game.
counter The dog got loose.
counter They wore loose clothes.
end

rule LOOSE_WITH_OBJECT
category 8
pattern loose weight|interest|track|hope|control|focus|sleep|money|faith|touch|patience|sight|confidence
mark 1
message "Loose" means not tight; the verb that means to misplace or be beaten is "lose".
replace lose
example Many people want to <loose> weight.
counter Many people want to lose weight.
counter Loose clothes are comfortable in summer.
end

rule LOOSING
category 8
pattern loosing
message "Loosing" means setting free; for misplacing or being beaten, write "losing".
replace losing
example Our team hates <loosing>.
counter Our team hates losing.
end

rule LOSE_FOR_LOOSE
category 8
pattern very|too|so|came|come|comes|break|broke|cut|let|hang|a|got|get|gets|getting|were|was|is|are|be|been|pretty|slightly|really lose
mark 2
unless <any> lose <noun|det|pron>
unless to|will|would|could|might|may|can|not|never lose
message "Lose" means to misplace or be beaten; "loose" means not tight.
replace loose
example My tooth was very <lose>.
example The dog broke <lose> and ran away.
counter My tooth was very loose.
counter We might lose the game.
counter Students who lose focus fall behind.
end

# ---- accept / except ----

rule EXCEPT_FOR_ACCEPT
category 8
pattern to|will|would|could|might|can|cannot|can't|couldn't|won't|not|don't|didn't|doesn't|never|should|must|please|I|we|they|finally|just except|excepted
mark 2
unless <any> except for|when|in|on|at|during|after|before|where|if|as|maybe|perhaps|possibly|<punct>
message "Except" means "but"; "accept" means to take or agree to.
replace accept -OR- accepted
example You have to <except> the results.
example I could not <except> his apology.
counter You have to accept the results.
counter Everyone came except Sam.
counter Nobody knew the answer except me.
end

rule ACCEPT_FOR_EXCEPT
category 8
pattern everyone|everything|everybody|anyone|anybody|anything|nobody|nothing|none accept <cap>|one|the|my|his|her|their|our|that|this|those|these|when|if|me|him|us|them
mark 2
unless everyone|everybody|anyone|anybody|nobody accept the|my|his|her|their|our|that|this|those|these|them|him|me|us|one
message "Accept" means to take or agree to; for "but", use "except".
replace except
example Everyone <accept> Maria passed the test.
counter Everyone except Maria passed the test.
counter Everyone should accept the rules.
end

rule ACCEPT_FOR
category 8
pattern accept for <cap>|one|two|three|my|his|her|their|our|some|a|the|that|this|those|these|me|him|us|them|weekends|math|lunch|sundays
mark 1
unless accept for publication|review|free|now|consideration|credit|payment|use|the|a|that|this|it|them
message "Accept" means to take or agree to; for "but", use "except".
replace except
example Everyone came to class <accept> for Sam.
counter Everyone came to class except for Sam.
counter The magazine will accept for publication only short stories.
end

rule ACCEPT_FOR_EXCEPT_2
category 8
pattern subject|day|one|class|time|way|thing|things|kind|person|student|students|everybody|everyone|every accept
mark 2
unless <any> accept <det.poss|det|pron.obj|pron.subj>
unless <any> accept <det|pron>
message "Accept" means to take or agree to; for "but", use "except".
replace except
example I like every subject <accept> math.
counter I like every subject except math.
counter Students accept the rules more easily when they help make them.
end

# ---- to / too ----

rule TOO_FOR_TO
category 8
pattern too the|a|an|my|your|his|her|our|their|school|bed|class|work|church|be|go|get|see|make|do|have|help|play|learn|find|take|buy|eat|visit|keep|give|me|him|them|us|sleep|read|write|study|understand|know|say|tell|use|try
mark 1
unless too much|many|few|little|late|early|hard|often|long|far|busy
message "Too" means "also" or "more than enough"; before a noun or a verb, write "to".
replace to
example We walked <too> the park after lunch.
example I want <too> learn how to swim.
counter We walked to the park after lunch.
counter The box was too heavy to carry.
counter Me too!
end

rule TO_FOR_TOO_ADJ
category 8
pattern is|was|are|were|am|be|been|became|become|seemed|seems|seem|felt|feel|feels|get|got|gets|getting|it's|that's|way|much|far|not|never|always|almost|already|just|simply|sometimes|often|usually|still|also|was|way|bit to much|many|late|early|big|small|hard|fast|slow|long|young|old|far|soon|often|difficult|expensive|hot|cold|tired|busy|high|low|loud|quiet|short|tall|heavy|easy|scared|afraid|shy|lazy|sick|full|bad|good|little|close|strict|boring|dangerous|complicated|crowded|noisy|dark|bright|weak|strong|far|small|large|tight|loose|sad|angry|excited|nervous|simple
mark 2
unless <any> to much|many|little <noun|adj|det>
unless <any> to many|much|little <end>
unless is|was|are|were|am|be|been|seemed|seems|seem|became|become|get|got|gets|getting to <any> <noun>
message "To" shows direction or comes before a verb; for "also" or "more than enough", write "too".
replace too
example The test was <to> hard for most of us.
example It is never <to> late to learn.
example I was <to> tired to finish my homework.
counter The test was hard for most of us.
counter We are going to school.
counter The class was to begin at noon.
counter The gift went to many families.
end

rule TO_FOR_TOO_END
category 8
pattern <start> me to <punct>
mark 3
message "To" needs something after it; for "also", write "too".
replace too
example "I want to come!" "Me <to>!"
counter "Who wants cake?" "Me too!"
end

rule TO_FOR_TOO_END_2
category 8
pattern me|you|him|her|us|them|it|do|did|can|am|was|will|are|is|does to .|,
mark 2
unless her|it|him|them|us|you to .|,
message "To" needs something after it; for "also", write "too".
replace too
example She was happy, and I was <to>.
example I love pizza, and my sister does <to>.
counter She was happy, and I was too.
counter The book belongs to her.
end

rule MUCH_TO_LATE
category 8
pattern much|far|way|little|bit to late|early|hard|big|small|long|many|much|young|old|fast|slow|soon
mark 2
message "To" shows direction or comes before a verb; for "more than enough", write "too".
replace too
example The shoes were much <to> small for me.
counter The shoes were much too small for me.
end

# ---- whose / who's ----

rule WHOS_FOR_WHOSE
category 8
pattern who's <noun.!verb.!adj.!adv.!prep.!pron.!det.!num.!prespart.!pastpart>
mark 1
unless who's who
message "Who's" is short for "who is"; to show ownership, write "whose".
replace whose
example I met a girl <who's> brother is in my class.
counter Who's coming to the party?
counter I met a girl whose brother is in my class.
end

rule WHOS_FOR_WHOSE_2
category 8
pattern who's <noun.!adj.!adv.!prep.!pron.!det.!prespart.!pastpart> is|was|are|were|has|had|this|that|these|those|<verb.pres3>|<verb.past.!pastpart>
mark 1
message "Who's" is short for "who is"; to show ownership, write "whose".
replace whose
example <Who's> book is this?
example I know a boy <who's> dog barks all night.
counter Who's there?
counter Who's calling, please?
end

rule WHOSE_FOR_WHOS
category 8
pattern whose going|coming|there|ready|next|the|a|an|been|not|that|this|your|my|his|her|their|our|in|at|on|playing|winning|leaving|talking|calling|doing|responsible|right|wrong
unless whose right|wrong|turn <noun|pron>
unless whose <noun.!prespart.!adv.!adj>
mark 1
message "Whose" shows ownership; "who's" is short for "who is" or "who has".
replace who is
example <Whose> going to the game?
example I do not know <whose> coming tonight.
counter Whose coat is this?
counter The boy whose dog ran away was sad.
end

# ---- weather / whether ----

rule WEATHER_FOR_WHETHER
category 8
pattern weather if|to|it|they|we|I|he|she|you|this|that|people|students|my|his|her|their|our|your|someone|anyone|everyone
mark 1
unless <any> or|to <noun.!verb>
unless weather that|this|there|it <verb.!noun|aux|modal|noun>
message "Weather" is rain and sunshine; for "if", write "whether".
replace whether
example I do not know <weather> I passed.
example She asked <weather> we could stay late.
counter We talked about the weather.
counter The weather is nice today.
counter The weather in spring changes fast.
end

rule WEATHER_OR_NOT
category 8
pattern weather or not
mark 1-3
message "Weather" is rain and sunshine; for "if", write "whether".
replace whether
example I wonder <weather or not> it will rain.
counter I wonder whether it will rain.
end

rule WHETHER_FOR_WEATHER
category 8
pattern the|bad|good|nice|cold|hot|warm|stormy|rainy|sunny|wet|dry|today's|winter|summer|spring|fall|extreme|snowy|windy|terrible|perfect|beautiful whether
mark 2
unless the whether or
message "Whether" means "if"; rain and sunshine are the "weather".
replace weather
example The <whether> was perfect for a picnic.
example We stayed inside because of the bad <whether>.
counter The weather was perfect for a picnic.
counter We asked whether the bad weather would last.
end

rule WHETHER_FORECAST
category 8
pattern whether forecast|forecasts|report|reports|conditions|patterns|changes|station|was|is|has|will|today|today's|in|outside
mark 1
unless whether <any> <det|pron|noun|adj>
unless <start> whether is|was|has|will|in
message "Whether" means "if"; rain and sunshine are the "weather".
replace weather
example We checked the <whether> forecast.
counter We checked the weather forecast.
counter Whether it rains or not, we will go.
end

# ---- quite / quiet ----

rule QUITE_FOR_QUIET
category 8
pattern very|so|too|stay|stayed|stays|keep|kept|remain|remained|be|being|was|is|were|are|a|the|and|nice|peaceful|calm|got|get quite <punct>|and|place|room|time|down|voice|voices|spot|area|street|library|night|neighborhood|corner|classroom|during|while|when|because|now|please|again|until|in|at|for|as|or
mark 2
unless <any> quite a|an|the
message "Quite" means "very" or "completely"; for "not noisy", write "quiet".
replace quiet
example The library was <quite>.
example The library was so <quite>, I could study.
example I need a <quite> place to study.
example Please be <quite> during the test.
counter I need quite a lot of time to study.
counter It was quite cold, and it rained.
counter The library was quite busy.
end


rule QUIET_FOR_QUITE
category 8
pattern quiet a|an|often|easy|difficult|hard|different|similar|sure|interesting|important|simple|common|large|small|big|long|few|frequently|expensive|close|far|well|possibly|right|true|clear|bit|surprised|happy|sad|tired|funny|useful|helpful|popular|nervous|scared|old|young|new|strong|boring
mark 1
unless quiet a|an <noun>
unless quiet often|well|right|strong <punct>|,|.
message "Quiet" means not noisy; for "very" or "completely", write "quite".
replace quite
example The test was <quiet> difficult.
example It took <quiet> a long time.
counter The test was quite difficult.
counter The room was quiet and calm.
counter We need a quiet, small room.
end

# ---- other pairs ----

rule PAST_FOR_PASSED
category 8
pattern I|we|he|she|they|you|finally|just|had|have|has|everyone|nobody|time|years|months|days|weeks|hours past the|my|his|her|their|our|your|all|every|each|it|a|an|by|quickly|slowly|away
mark 2
unless <any> past the|a|an|my|his|her|their|our|your|all|every|each <noun.sing.!plur> <punct>|,
unless have|has|had|time past the|a|an|my|his|her|their|our|your|all|every|each
message "Past" is a time before now; the verb form of "pass" is "passed".
replace passed
example I finally <past> the driving test.
counter I finally passed the driving test.
counter We walked past the school.
end

rule PAST_AWAY
category 8
pattern past away
mark 1
message "Past" is a time before now; the verb form of "pass" is "passed".
replace passed
example My grandmother <past> away last year.
counter My grandmother passed away last year.
end

rule PASSED_FOR_PAST
category 8
pattern the|in|for|over passed week|weeks|year|years|month|months|few|decade|decades|century|centuries|day|days|couple
mark 2
message "Passed" is the verb form of "pass"; for time before now, write "past".
replace past
example In the <passed> year, I read ten books.
counter In the past year, I read ten books.
counter The week passed quickly.
end

rule ADVICE_FOR_ADVISE
category 8
pattern to|will|would|can|could|I|we|should|must|might advice
mark 2
unless <any> advice <prep|punct>
unless I|we advice is
message "Advice" is the noun; to give advice is to "advise".
replace advise
example My teacher would <advice> you to start early.
counter My teacher would advise you to start early.
counter I asked for advice.
end

rule ADVISE_FOR_ADVICE
category 8
pattern an|some|good|bad|great|helpful|useful|my|your|his|her|their|our|of|for|give|gave|gives|giving|any|the|much|this|that|follow|followed|took|take|piece|expert advise
mark 2
unless to|for|the|this|that advise <pron.obj|det|noun>
unless <any> advise <pron.obj|det>
message "Advise" is the verb; the noun is "advice".
replace advice
example My coach gave me good <advise>.
example I asked my teacher for <advise>.
counter My coach gave me good advice.
counter I would advise you to rest.
end

rule BREATH_FOR_BREATHE
category 8
pattern to|can|could|can't|couldn't|cannot|will|would|could|must|should|not|never breath
mark 2
unless not|never breath <noun>
message "Breath" is the noun; the verb is "breathe".
replace breathe
example It was hard to <breath> in the smoke.
counter It was hard to breathe in the smoke.
counter He held his breath.
end

rule BREATHE_FOR_BREATH
category 8
pattern a|deep|my|his|her|their|our|your|of|fresh|bad|short|last|one|every breathe
mark 2
message "Breathe" is the verb; the noun is "breath".
replace breath
example Take a deep <breathe> before you start.
counter Take a deep breath before you start.
counter Fish breathe through gills.
end

rule CHOSE_FOR_CHOOSE
category 8
pattern to|will|would|can|could|should|must|did|didn't|don't|doesn't|not|cannot|can't|might|may chose
mark 2
message "Chose" is the past tense; after this word the base form "choose" is needed.
replace choose
example It is hard to <chose> a topic.
counter It is hard to choose a topic.
counter Last year I chose history.
end

rule LEAD_FOR_LED
category 8
pattern has|have|had|was|were|been|is|are lead to|by|the|us|them|him|her|me|many|some
mark 2
unless <any> lead by example
message "Lead" is the present tense (and a metal); the past form is "led".
replace led
example The storm has <lead> to many problems.
example The trip was <lead> by our teacher.
counter The storm has led to many problems.
counter Good habits lead to good grades.
end

rule SENSE_FOR_SINCE
category 8
pattern make|makes|made|making|no|common|good|any|perfect|much|more since
mark 2
unless <any> since <num>|then|last|the|birth|childhood|yesterday|before|when|I|we|they|he|she|you
message "Since" is about time or reason; meaning that is "sense".
replace sense
example The story did not make <since> to me.
example It makes <since> to study early.
counter The story did not make sense to me.
counter Nothing has changed since then.
end

rule KNEW_FOR_NEW
category 8
pattern a|the|brand|my|his|her|their|our|your|something|anything|nothing|everything|whole|totally|completely knew
mark 2
unless <any> knew <pron|det>|that|how|what|why|where|who|when|if|about|it
message "Knew" is the past tense of "know"; for "not old", write "new".
replace new
example I got a <knew> bike for my birthday.
counter I got a new bike for my birthday.
counter Everyone knew the answer.
end

rule NEW_FOR_KNEW
category 8
pattern I|he|she|we|they|you|never|always|already|just|finally|suddenly new
mark 2
unless <any> new <noun.!verb>
unless <any> new <noun.verb> <noun|verb.!pres3|aux|modal>
message "New" means not old; the past tense of "know" is "knew".
replace knew
example I <new> the answer right away.
example She already <new> how to swim.
counter I knew the answer right away.
counter We bought new books.
end

rule NO_FOR_KNOW
category 8
pattern I|we|they|you|don't|didn't|doesn't|not|to no how|what|why|where|who|when|if|that
mark 2
unless <any> no that
unless you no longer
message "No" is a negative; the verb is "know".
replace know
example I do not <no> how to answer.
example I don't <no> what to do.
counter I do not know how to answer.
counter I said no to the offer.
end

rule WHERE_FOR_WERE
category 8
pattern we|they|you where
mark 2
unless <any> where <pron.subj|det>|there|it|I
unless <any> where to
message "Where" asks about a place; the past form of "are" is "were".
replace were
example We <where> happy to see our friends.
example They <where> late for class.
counter We knew where to go.
counter We were happy to see our friends.
counter They asked where we lived.
end

rule WERE_FOR_WHERE
category 8
pattern <start> were is|do|does|did|can|should|will|could|would
mark 2
unless were did|do|does|can|should|will|could|would <noun|adj>
message "Were" is the past form of "are"; to ask about a place, write "where".
replace where
example <Were> is the library?
example <Were> did you put my book?
counter Where is the library?
counter Were you at school today?
end

rule HERE_FOR_HEAR
category 8
pattern can|could|can't|couldn't|cannot|will|would|to|didn't|don't|never|not here
mark 2
unless to here <punct>|,|.|from|and
unless not here <punct>|,|.|and|yet|today|anymore|now|right|to|in|on|at|for|because
unless never here <punct>|,|.|and
unless <any> here <punct>|,|.|and|today|now|yet|anymore|to|in|at|on|for|with|tonight|tomorrow|soon|until
message "Here" is a place; to listen with your ears is to "hear".
replace hear
example I could not <here> the teacher.
example We wanted to <here> the story.
counter I could not hear the teacher.
counter We will be here tomorrow.
counter Could you come here, please?
end

rule HEAR_FOR_HERE
category 8
pattern over|right|in|from|come|came|up|down|back|out hear
mark 2
unless come|came hear <det|pron|noun>
unless <any> hear <det.poss|pron.obj>
message "Hear" means to listen; for this place, write "here".
replace here
example Please come over <hear> and sit down.
example We have lived right <hear> for years.
counter Please come over here and sit down.
counter Come hear the band play.
end

rule BUY_FOR_BY
category 8
pattern buy the way
mark 1
message "Buy" means to pay for; "by the way" is written with "by".
replace by
example <Buy> the way, I finished my essay.
counter By the way, I finished my essay.
counter We will buy the tickets.
end

rule BY_FOR_BUY
category 8
pattern to|will|could|can|would|should|didn't|don't|can't|couldn't|must by a|an|some|new|more|food|clothes|things|it|them|one|tickets|books|gifts|presents|groceries|lunch|snacks
mark 2
unless <any> by a|an|some|new|more|one <noun.sing> of
unless <any> by a|an|one <noun> <prep|punct>
unless to by
message "By" means near or through; to pay for something is to "buy" it.
replace buy
example Mom said we could <by> new shoes.
counter Mom said we could buy new shoes.
counter The book was written by a famous author.
end

rule PEACE_FOR_PIECE
category 8
pattern a|one|each|every|this|that|another|last peace of
mark 2
message "Peace" is calm; a part of something is a "piece".
replace piece
example Can I have a <peace> of paper?
counter Can I have a piece of paper?
counter The peace of the countryside was lovely.
end

rule PIECE_FOR_PEACE
category 8
pattern world|inner|and|for piece <punct>|,|and|.
mark 2
unless for piece <punct>|,|.
message "Piece" is a part of something; calm or the absence of war is "peace".
replace peace
example Everyone wants world <piece>.
counter Everyone wants world peace.
end

rule EVERYDAY_FOR_EVERY_DAY
category 8
pattern <any> everyday <punct>|,|after|at|before|until|so|because|when|for|and|to|in|of|from|with
unless !<verb|noun|pron|adv> everyday
mark 2
unless <any> everyday and <noun|adj>
message "Everyday" is an adjective (everyday life); "every day" means each day.
replace every day
example I read for twenty minutes <everyday>.
example We practice <everyday> after school.
counter I read for twenty minutes every day.
counter Everyday life was hard for farmers.
counter We talked about everyday problems.
end

rule PRINCIPLE_FOR_PRINCIPAL
category 8
pattern school|high|assistant|vice|our|the|a|new|my|elementary principle|principles
mark 2
unless <any> principle|principles of|that|behind|is|was|in|to|and|,|.
unless the|a|our|my|new principle|principles
message "Principle" is a rule or belief; the head of a school is the "principal".
replace principal
example Our school <principle> gave a speech.
counter Our school principal gave a speech.
counter The principle of fairness matters.
end

rule OUR_FOR_ARE
category 8
pattern we|they|you our
mark 2
message "Our" shows ownership; the verb is "are".
replace are
example We <our> going to the zoo.
counter We are going to the zoo.
counter They visited our school.
end

rule THERE_OUR
category 8
pattern there our many|a|no|some|lots|several|few|two|three|so|too|more|still|only
mark 2
message "Our" shows ownership; the verb is "are".
replace are
example There <our> many ways to help.
counter There our teacher met us.
end

rule ARE_FOR_OUR
category 8
pattern are own|house|family|teacher|school|class|parents|friends|home|town|city|country|world|lives|team|coach|principal|planet|future|children|kids|community|environment|government|society|culture
mark 1
unless are <any> <prespart|pastpart|prep|pron|aux|modal>|who|that
unless are <any> <adj.!noun>
unless are <any> <noun>
unless are home|friends|family|children|kids|parents|teachers|team <punct>|and|but|or
message "Are" is a verb; to show ownership, write "our".
replace our
example We love <are> planet and want to protect it.
counter We love our planet and want to protect it.
counter They are friends.
end


rule THERE_AFTER_VERB
category 8
pattern put|keep|kept|hold|held|wash|bring|forgot|left|lost|brought|took|did|made|packed|cleaned|finished|wore|sold|bought|showed|gave|love|loved|miss|missed|visited|called|hugged|found|fed|washed|painted|fixed|shared|raised|forget|leave|lose|bring|take|do|make|pack|clean|finish|wear|sell|buy|show|give|visit|call|hug|find|feed|wash|paint|fix|share|raise|did|do|does there <noun.plur.!adv.!prep.!pron.!det.!adj.!sing.!unknown.!proper>
mark 2
unless <any> there years|months|weeks|days|hours|minutes|times|nights|mornings|evenings|weekends|summers|winters|centuries|decades
message "There" says where something is; "their" shows ownership.
replace their
example My cousins forgot <there> coats at our house.
counter My cousins forgot their coats at our house.
counter We left there years ago.
counter They stayed there weeks at a time.
end

rule PRINCIPLE_DID
category 8
pattern the|our|my|your|a|new|school principle called|told|gave|came|walked|announced|spoke|asked|suspended|visited|talked|yelled|sent|emailed|calls|tells|gives|comes|walks|announces|speaks|asks|visits|talks|yells|sends|emails|smiled|laughed|greeted|welcomed
mark 2
message "Principle" is a rule or belief; the head of a school is the "principal".
replace principal
example The <principle> called my parents.
counter The principal called my parents.
counter The principle says that energy is never lost.
end

rule EFFECTS_AFTER_NOUN
category 8
pattern <any> effects everyone|everybody|me|him|her|us|them|people|students|my|your|his|our|their
unless !<noun.sing.!plur.!adj.!verb> effects
mark 2
message "Effects" is usually the noun (results); to influence something is to "affect" it.
replace affects
example My brother <effects> everyone with his bad mood.
counter My brother affects everyone with his bad mood.
end

rule DID_YOU_CHOSE
category 8
pattern did|do|does|didn't|don't|doesn't|will|can <pron.subj> chose
mark 3
message "Chose" is the past tense; after "$1 $2" the base form "choose" is needed.
replace choose
example Did you <chose> a book yet?
counter Did you choose a book yet?
end

# After a clause that is already whole, "accept" before what is left out
# is "except": "Everyone came accept Tom."
rule ACCEPT_AFTER_CLAUSE
category 8
pattern {verb.past.!noun}|went|came|left|stayed|was|were|here|there|home accept <cap>|the|my|his|her|their|our|one|two|me|him|us|them|for|when|on|in|that|those
mark 2
unless helped|let|made|saw|watched|heard|had|would|could|should|will|to|help|make|did|didn't|must|might|can|cannot|can't|couldn't|wouldn't|won't|gladly|finally|happily|always|never accept
message "Accept" means to take or agree to; "except" means leaving out: "except".
replace except
example Everyone came <accept> Tom.
example The whole class was there <accept> my best friend.
counter She finally decided to accept the prize.
counter We helped accept the new students.
counter They all accept the plan.
end

rule ACCEPT_AFTER_PLACE
category 8
pattern {verb.past.!noun}|went|came|was|were *5 to|at|in|on|from|into the|a|my|our|his|her|their|this <noun.sing.!plur.!pron.!proper> accept <cap>|the|my|his|her|their|our|one|two|me|him|us|them|for|when
mark 6
message "Accept" means to take or agree to; "except" means leaving out: "except".
replace except
example We all went to the beach <accept> my dad.
counter We all went to the beach, but my dad did not.
counter I was told the teacher will accept late work.
end

# "affect a change" means "bring one about": "effect".
rule AFFECT_A_CHANGE
category 8
pattern affect a|an|real|positive|lasting|some|great|big|huge|any|meaningful|major|important|social? <adj.!noun>? change|changes|reform|reforms
mark 1
unless affect <any>? <any>? change|changes|reform|reforms of|to
message To bring about a change is to "effect" it; "affect" means to influence.
replace effect
example The new mayor wants to <affect> a big change in our town.
example Students can <affect> real change at school.
counter The weather did not affect our plans.
counter Small habits can affect the change of seasons.
end

rule AFFECTED_A_CHANGE
category 8
pattern affected a|an|real|positive|lasting|some|great|big|huge|any|meaningful|major|important|social? <adj.!noun>? change|changes|reform|reforms
mark 1
unless affected <any>? <any>? change|changes|reform|reforms of|to
message To bring about a change is to "effect" it; "affect" means to influence.
replace effected
example The new principal <affected> a big change in our school.
counter The storm affected our plans.
end

# "First we ate lunch, than we went swimming": "than" only compares.
rule THAN_AFTER_COMMA_FOR_THEN
category 8
pattern {verb.past.!noun}|went|came|ate|got|made|took|saw|ran|did|had *4 , than i|we|they|he|she|you {verb.past.!noun}|went|came|ate|got|made|took|saw|ran|did|had|was|were
mark 4
unless <any> *4 <adj.comp|adv.comp>|more|less|rather|other|different|else|fewer *3 ,
message "Than" compares; "then" tells what came next ("and then" after a comma).
replace and then
example First we ate lunch, <than> we went swimming.
example We cleaned the kitchen, <than> we watched a movie.
counter We ate more food, than we expected.
counter First we ate lunch, and then we went swimming.
end
