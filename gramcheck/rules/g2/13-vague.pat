@format gramcheck-patterns 1
# Vague words and phrases: weak intensifiers and all-purpose words where a
# precise word would say more.

list VAGUE_INTENSIFIED
category 13
message "%s" is vague; a more precise word such as "%r" says more.
example The puppet show was <very good> for the toddlers.
counter The puppet show was excellent for the toddlers.
example The children were <really tired> after recess.
counter The children were exhausted after recess.
entries
very|really|extremely good	superb -OR- first-rate
very|really|extremely bad	terrible -OR- dreadful
very|really|extremely big	huge -OR- massive
very|really|extremely small	tiny -OR- minute
very|really|extremely tired	worn-out -OR- drained
very|really|extremely happy	delighted -OR- joyful
very|really|extremely sad	miserable -OR- heartbroken
very|really|extremely angry	furious -OR- livid
very|really|extremely cold	freezing -OR- frigid
very|really|extremely hot	scorching -OR- sweltering
very|really|extremely hungry	starving -OR- ravenous
very|really|extremely scared	terrified
very|really|extremely afraid	terrified
very|really|extremely smart	brilliant
very|really|extremely pretty	beautiful -OR- lovely
very|really|extremely old	centuries-old -OR- very aged
very|really|extremely fast	rapid -OR- swift
very|really|extremely quick	rapid -OR- swift
very|really|extremely slow	sluggish
very|really|extremely important	crucial -OR- vital
very|really|extremely interesting	fascinating -OR- compelling
very|really|extremely difficult	demanding -OR- tough
very|really|extremely hard	demanding -OR- tough
very|really|extremely easy	simple -OR- painless
very|really|extremely clean	spotless
very|really|extremely dirty	filthy
very|really|extremely loud	deafening -OR- thunderous
very|really|extremely quiet	silent -OR- hushed
very|really|extremely rich	wealthy -OR- prosperous
very|really|extremely poor	destitute -OR- impoverished
very|really|extremely strong	powerful
very|really|extremely weak	feeble -OR- frail
very|really|extremely tall	towering
very|really|extremely short	brief
very|really|extremely long	lengthy -OR- drawn-out
very|really|extremely large	massive -OR- vast
very|really|extremely bright	brilliant -OR- dazzling
very|really|extremely dark	pitch-black -OR- gloomy
very|really|extremely funny	hilarious
very|really|extremely serious	grave -OR- solemn
very|really|extremely excited	thrilled
very|really|extremely boring	tedious -OR- dull
very|really|extremely different	distinct -OR- dissimilar
very|really|extremely clear	plain -OR- transparent
very|really|extremely necessary	vital
very|really|extremely wet	soaked -OR- drenched
very|really|extremely dry	parched
very|really|extremely careful	meticulous -OR- cautious
very|really|extremely worried	distressed -OR- troubled
very|really|extremely upset	distraught
very|really|extremely surprised	stunned -OR- shocked
very|really|extremely calm	serene -OR- tranquil
very|really|extremely busy	swamped
very|really|extremely noisy	raucous -OR- deafening
very|really|extremely wise	sage -OR- shrewd
very|really|extremely shy	timid -OR- reserved
very|really|extremely lazy	sluggish -OR- slothful
very|really|extremely kind	compassionate -OR- generous
very|really|extremely mean	cruel -OR- spiteful
very|really|extremely sure	certain -OR- confident
very|really|extremely helpful	constructive -OR- valuable
very|really|extremely useful	valuable -OR- practical
very|really|extremely beautiful	gorgeous -OR- stunning
very|really|extremely ugly	hideous
very|really|extremely full	packed -OR- crammed
very|really|extremely simple	basic -OR- plain
very|really|extremely fun	delightful -OR- lively
very|really|extremely great	remarkable -OR- superb
very|really|extremely creative	gifted -OR- visionary
very|really|extremely successful	thriving -OR- prosperous
very|really|extremely effective	powerful -OR- productive
very|really|extremely bored	uninterested -OR- restless
very|really|extremely confused	bewildered -OR- puzzled
very|really|extremely eager	keen
very|really|extremely frightened	terrified -OR- petrified
a good deal of	much
a great deal	much
a little bit	slightly
a tad	slightly
and everything	and so on
and so on and so on	and so on
and the like	and similar things
at some point	once -OR- eventually
more or less	roughly
pretty good	good
pretty bad	bad
pretty big	large
pretty hard	hard
pretty easy	easy
pretty well	well
quite a bit	much
quite a few	several
quite a lot	much
really really	very
so many things	many details -OR- much
something or other	something
the whole thing	all of it
thing or two	few facts
very very	very
super important	essential
super hard	difficult
super easy	simple
way too	far too
way more	far more
really bad	terrible
really big	huge
really small	tiny
really happy	delighted
really sad	miserable
really hard	difficult
really easy	effortless
really important	crucial -OR- essential
really interesting	fascinating
really fun	enjoyable
very fun	enjoyable
end

list VAGUE_WORDS
category 13
message "%s" is vague; be specific (for example, "%r").
example The children learned <a lot of> new words this year.
counter The children learned forty new words this year.
example Parents worried about <stuff> like homework and sleep.
counter Parents worried about matters such as homework and sleep.
entries
a lot of	many -OR- much
lots of	many -OR- much
a bunch of	many -OR- several
bunches of	many
tons of	many -OR- much
a ton of	many -OR- much
loads of	many -OR- much
a load of	many -OR- much
a whole lot of	many -OR- much
a great many	many
stuff	things -OR- materials
and things like that	and similar things
and so on and so forth	and so on
and whatnot	and so on
or something	or the like
something like that	something similar
kind of like	like -OR- similar to
pretty much	almost -OR- nearly
more or less	roughly -OR- about
to some extent	partly
to a certain extent	partly
to a certain degree	partly
in some ways	partly
some sort of	a -OR- some
some kind of	a -OR- some
sort of like	like
thingy	thing
thingamajig	thing
whatchamacallit	thing
basically	-	"%s" is filler; cut it or say exactly what you mean.
literally	-	"%s" is filler; cut it or say exactly what you mean.
actually	-	"%s" is filler; cut it or say exactly what you mean.
totally	completely -OR- entirely
somehow	in some way
various things	several matters
many things	many matters
certain things	certain matters
a certain amount of	some
a number of things	several matters
in many respects	often
all sorts of	many kinds of
all kinds of	many kinds of
nice	pleasant -OR- kind
cute	charming -OR- lovable
awesome	impressive
amazing	impressive -OR- astonishing
incredible	impressive -OR- extraordinary
fantastic	superb -OR- wonderful
terrific	superb -OR- splendid
end

rule VAGUE_KIND_OF
category 13
pattern is|are|was|were|am|be|been|being|felt|feel|feels|seemed|seems|seem|looked|looks|look|got|get|gets|getting|became|become|becomes|it's|that's|i'm|he's|she's|they're|we're|you're kind|sort of <adj|adv|verb>
mark 2-3
message "$2 of" is vague and informal here; say how far: "somewhat", "rather", "slightly", or drop it.
replace somewhat -OR- rather -OR- slightly
example The first week of school was <kind of> stressful for the children.
counter The first week of school was somewhat stressful for the children.
counter It was a kind of game that every child knew.
end

rule VAGUE_A_LOT
category 13
pattern a lot
unless a lot of
unless a lot <comp>|more|less
message "A lot" is vague and informal; say how much or how often: "%r".
replace very much -OR- often
example I like reading <a lot>.
counter I like reading very much.
counter It was a lot better than last year.
end

rule VAGUE_INTENSIFIER
category 13
pattern very|really|extremely|super|totally|incredibly <adj.!noun.!verb.!det.!num.!comp.!super>
unless very|really|extremely|super|totally|incredibly first|last|same|own|next|few|little|much|many|best|least|most
message "$1 $2" leans on an intensifier; a more precise word says more.
example The lesson was <very useful> for the class.
counter The lesson was useful for the class.
counter It was the very first day of school.
end

# "great" says that something was good without saying how.
rule VAGUE_GREAT
category 13
pattern was|were|is|are|be|been|felt|looked|seemed|sounded|so|really|very|such|a|an =great !deal|many|number|amount|grandmother|grandfather|grandparents|grandma|grandpa|aunt|uncle|-|majority|extent|distance|length|lengths|care|detail|importance|interest|depth|speed|success|height|heights|size|wall|war|lakes|depression
mark 2
message "great" is vague; say what made it so (for example, "exciting", "helpful" or "delicious").
example The trip was <great> and I had fun.
example We had a <great> time at the lake.
counter We waited a great deal of time.
counter My great-grandmother lived on a farm.
end
