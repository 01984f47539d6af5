@format gramcheck-patterns 1
# Misused words: nonstandard forms and words used where another is meant.

list MISUSED_WORDS
category 9
message "%s" is nonstandard or misused; write "%r".
example We laughed <alot> at the play.
counter We laughed very much at the play.
example <Irregardless> of the weather, recess was held outside.
counter Regardless of the weather, recess was held outside.
entries
alot	very much -OR- often	"alot" is not a word, and "a lot" is vague; write "%r".
irregardless	regardless
supposably	supposedly
for all intensive purposes	in effect -OR- essentially	"for all intensive purposes" is a mishearing of "for all intents and purposes", itself a worn phrase; write "%r".
nip it in the butt	stop it early	"nip it in the butt" is a mishearing of "nip it in the bud", itself a worn phrase; write "%r".
could care less	could not care less
couldn't care less than	could not care less
on accident	by accident
most everyone	almost everyone
most everybody	almost everybody
most everything	almost everything
most all	almost all
in regards to	regarding -OR- about
with regards to	regarding -OR- about
anyways	anyway
anywheres	anywhere
nowheres	nowhere
somewheres	somewhere
everywheres	everywhere
undoubtably	undoubtedly
unthaw	thaw
heighth	height
excetera	et cetera
expresso	espresso
pacifically	specifically
mute point	moot point
was suppose to	was supposed to
were suppose to	were supposed to
is suppose to	is supposed to
are suppose to	are supposed to
am suppose to	am supposed to
self-steem	self-esteem
conversate	converse
alright	all right
irregardlessly	regardless
doggy-dog world	ruthless world	"doggy-dog world" is a mishearing of "dog-eat-dog world", itself a worn phrase; write "%r".
upmost	utmost
statue of limitations	statute of limitations
case and point	case in point
escape goat	scapegoat
tow the line	toe the line
free reign	free rein
baited breath	bated breath
deep-seeded	deep-seated
deep seeded	deep-seated
sneak peak	sneak peek
peaked my interest	piqued my interest
peaked their interest	piqued their interest
peaked his interest	piqued his interest
peaked her interest	piqued her interest
peaks my interest	piques my interest
wet your appetite	whet your appetite
wet their appetite	whet their appetite
one in the same	one and the same
by in large	mostly -OR- on the whole	"by in large" is a mishearing of "by and large", itself a worn phrase; write "%r".
hone in on	home in on
extract revenge	exact revenge
make due	make do
do diligence	due diligence
slight of hand	sleight of hand
shoe-in	shoo-in
shoe in	shoo-in
tongue and cheek	tongue in cheek
hunger pains	hunger pangs
old timer's disease	Alzheimer's disease
biting my time	biding my time
pre-Madonna	prima donna
damp squid	damp squib
advices	advice
informations	information
furnitures	furniture
equipments	equipment
homeworks	homework
luggages	luggage
knowledges	knowledge
childrens	children -OR- children's
womens	women -OR- women's
mens	men -OR- men's
is comprised of	consists of -OR- comprises
are comprised of	consist of -OR- comprise
was comprised of	consisted of -OR- comprised
were comprised of	consisted of -OR- comprised
comprises of	comprises -OR- consists of
comprise of	comprise -OR- consist of
based off of?	based on
center around	center on
centers around	centers on
centered around	centered on
centering around	centering on
revolve on	revolve around
off of	off
between you and I	between you and me
between he and	between him and
between she and	between her and
between them and I	between them and me
for you and I	for you and me
to you and I	to you and me
with you and I	with you and me
seeing as how	because -OR- since
the reason is because	the reason is that
the reason was because	the reason was that
the reason why is because	the reason is that
inspite of	in spite of
despite of	despite -OR- in spite of
regardless to	regardless of
equally as	equally -OR- as
hisself	himself
theirselves	themselves
themself	themselves
ourself	ourselves
their selves	themselves
each others	each other's -OR- each other
who's book	whose book
had went	had gone
has went	has gone
have went	have gone
had took	had taken
has took	has taken
have took	have taken
had wrote	had written
has wrote	has written
have wrote	have written
had ate	had eaten
had began	had begun
has began	has begun
have began	have begun
had drank	had drunk
had swam	had swum
had ran	had run
has ran	has run
have ran	have run
had came	had come
has came	has come
have came	have come
had did	had done
has did	has done
have did	have done
had saw	had seen
has saw	has seen
have saw	have seen
had gave	had given
has gave	has given
have gave	have given
had chose	had chosen
have chose	have chosen
has chose	has chosen
had spoke	had spoken
had broke	had broken
has broke	has broken
have broke	have broken
had forgot	had forgotten
had stole	had stolen
had rode	had ridden
had rang	had rung
had sang	had sung
had sank	had sunk
brung	brought
brang	brought
drownded	drowned
attackted	attacked
losted	lost
throwed	threw -OR- thrown
growed	grew -OR- grown
knowed	knew -OR- known
drawed	drew -OR- drawn
bringed	brought
thinked	thought
teached	taught
catched	caught
buyed	bought
be comprised of	consist of -OR- comprise
been comprised of	consisted of -OR- comprised
being comprised of	consisting of
nucular	nuclear
mischievious	mischievous
jewelery	jewelry
ex-patriot	expatriate
irrelevent	irrelevant
supposingly	supposedly
excape	escape
expecially	especially
liberry	library
probly	probably
pacific example	specific example
in that regards	in that regard
in this regards	in this regard
real good	excellent	"real good" uses the adjective "real" as an adverb; write "excellent" (or "really good").
real quick	very quickly	"real quick" uses the adjective "real" as an adverb; write "very quickly".
real bad	terrible	"real bad" uses the adjective "real" as an adverb; write "terrible" (or "really bad").
real easy	simple	"real easy" uses the adjective "real" as an adverb; write "simple" (or "really easy").
real hard	difficult	"real hard" uses the adjective "real" as an adverb; write "difficult" (or "really hard").
real fast	rapid	"real fast" uses the adjective "real" as an adverb; write "rapid" (or "really fast").
real nice	pleasant	"real nice" uses the adjective "real" as an adverb; write "pleasant" (or "really nice").
real happy	delighted	"real happy" uses the adjective "real" as an adverb; write "delighted" (or "really happy").
real sad	heartbroken	"real sad" uses the adjective "real" as an adverb; write "heartbroken" (or "really sad").
real big	huge	"real big" uses the adjective "real" as an adverb; write "huge" (or "really big").
real small	tiny	"real small" uses the adjective "real" as an adverb; write "tiny" (or "really small").
real slow	sluggish	"real slow" uses the adjective "real" as an adverb; write "sluggish" (or "really slow").
real close	really close
real soon	really soon
real careful	cautious	"real careful" uses the adjective "real" as an adverb; write "cautious" (or "really careful").
real carefully	really carefully
real interesting	fascinating	"real interesting" uses the adjective "real" as an adverb; write "fascinating" (or "really interesting").
real fun	enjoyable	"real fun" uses the adjective "real" as an adverb; write "enjoyable" (or "really fun").
real sorry	deeply sorry
real tired	exhausted	"real tired" uses the adjective "real" as an adverb; write "exhausted" (or "really tired").
real excited	thrilled	"real excited" uses the adjective "real" as an adverb; write "thrilled" (or "really excited").
real proud	proud -OR- deeply proud
real lucky	fortunate
real quiet	silent	"real quiet" uses the adjective "real" as an adverb; write "silent" (or "really quiet").
real loud	deafening	"real loud" uses the adjective "real" as an adverb; write "deafening" (or "really loud").
real strong	powerful	"real strong" uses the adjective "real" as an adverb; write "powerful" (or "really strong").
real smart	brilliant	"real smart" uses the adjective "real" as an adverb; write "brilliant" (or "really smart").
real glad	really glad
worked good	worked well
works good	works well
went good	went well
goes good	goes well
behaved good	behaved well
among the two	between the two
among the both	between the two
among both	between both
criteria is	criterion is -OR- criteria are
criteria was	criterion was -OR- criteria were
phenomena is	phenomenon is -OR- phenomena are
phenomena was	phenomenon was -OR- phenomena were
a criteria	a criterion
this criteria	this criterion
a phenomena	a phenomenon
this phenomena	this phenomenon
did good on	did well on
did good in	did well in
do good on	do well on
doing good on	doing well on
doing good in	doing well in
atleast	at least
aswell	as well
infact	in fact
incase	in case
eachother	each other
alittle	a little
thankyou	thank you
everytime	every time
nevermind	never mind
noone	no one
highschool	high school
apart of	a part of
a part from	apart from
any more then	any more than
end

rule MISUSED_BEING_THAT
category 9
pattern <start> being that
mark 2-3
message "Being that" is nonstandard; write "because" or "since".
replace because -OR- since
example <Being that> the room was cold, the children wore coats.
counter Because the room was cold, the children wore coats.
counter A human being that cannot rest will not learn well.
end

rule MISUSED_BEING_AS
category 9
pattern <start> being as !how
mark 2-3
message "Being as" is nonstandard; write "because" or "since".
replace because -OR- since
example <Being as> my mom was sick, I cooked dinner.
counter Because my mom was sick, I cooked dinner.
end

rule MISUSED_LESS_COUNT
category 9
pattern less people|students|children|kids|teachers|parents|books|words|mistakes|errors|items|cars|things|questions|problems|lessons|classes|schools|jobs|friends|toys|pages|chances|options|choices|ideas|tests|activities|hours|days|years|members|families|adults|workers|computers
unless less students|children|people|kids than
message Use "fewer" with things that are counted: "fewer $2".
replace fewer $2
example This year there were <less students> in each class.
counter This year there were fewer students in each class.
counter The plan used less money and less time.
end

rule MISUSED_AMOUNT_COUNT
category 9
pattern amount of people|students|children|kids|teachers|parents|books|words|mistakes|errors|items|cars|things|questions|problems|lessons|classes|schools|jobs|friends|toys|pages|ideas|tests|activities|members|families|adults|workers|computers|times|calories
message Use "number" with things that are counted: "number of $3".
replace number of $3
example The <amount of students> in each class has grown.
counter The number of students in each class has grown.
counter A large amount of money was spent on the test.
end

rule ALOT_OF_COUNTED
category 9
pattern alot of <noun.plur.!sing.!mass>
mark 1-2
message "Alot" is not a word, and "a lot of" is vague; with things that are counted, write "many".
replace many
example There were <alot of> students in the hall.
counter There were many students in the hall.
end

rule ALOT_OF_UNCOUNTED
category 9
pattern alot of
mark 1-2
unless alot of <noun.plur.!sing.!mass>
message "Alot" is not a word, and "a lot of" is vague; write "much" or a precise amount.
replace much
example The teacher had <alot of> patience with the new students.
counter The teacher had much patience with the new students.
end
