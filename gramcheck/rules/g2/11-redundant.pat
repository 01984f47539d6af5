@format gramcheck-patterns 1
# Redundant phrases: a word that repeats what another word already says.

list REDUNDANT_PHRASES
category 11
message "%s" is redundant; "%r" says the same.
example The test was an <absolutely essential> part of the study.
counter The test was an essential part of the study.
example The two groups <joined together> for the final project.
counter The two groups joined for the final project.
entries
absolutely essential	essential
absolutely necessary	necessary
absolutely unique	unique
added bonus	bonus
added extra	extra
extra bonus	bonus
advance warning	warning
advance planning	planning
advance reservations	reservations
all-time record	record
armed gunman	gunman
armed gunmen	gunmen
basic fundamentals	fundamentals
basic essentials	essentials
close proximity	proximity -OR- nearness
consensus of opinion	consensus
general consensus	consensus
completely filled	filled
filled to capacity	full -OR- filled
totally complete	complete
first time ever	first time
had done previously	had done
classify into groups	classify
small speck	speck
spell out in detail	spell out
orbit around	orbit
orbits around	orbits
orbited around	orbited
orbiting around	orbiting
a.m. this morning	this morning
p.m. tonight	tonight
p.m. this afternoon	this afternoon
p.m. this evening	this evening
totally destroyed	destroyed
completely demolished	demolished
totally eliminated	eliminated
reconsider again	reconsider
reread again	reread
retell again	retell
redo again	redo
rebuild again	rebuild
refill again	refill
reopen again	reopen
restart again	restart
rewrite again	rewrite
recite again	recite
recap again	recap
return again	return
revisit again	revisit
rethink again	rethink
regain again	regain
reunite again	reunite
reunited again	reunited
rewrote again	rewrote
reread it again	reread it
same identical	identical -OR- same
both alike	alike
foreign import	import
actual fact	fact
actual facts	facts
end result	result
end results	results
exact same	same
false pretense	pretense
false pretenses	pretenses
few in number	few
many in number	many
final outcome	outcome
final conclusion	conclusion
final completion	completion
final end	end
first began	began
first begin	begin
foreign imports	imports
free gift	gift
free gifts	gifts
future plans	plans
new innovation	innovation
new innovations	innovations
past history	history
personal friend	friend
personal friends	friends
my own personal	my own -OR- my personal
PIN number	PIN
ATM machine	ATM
ATM machines	ATMs
HIV virus	HIV
LCD display	LCD
RAM memory	RAM
ISBN number	ISBN
UPC code	UPC
SAT test	SAT
GRE exam	GRE
VIN number	VIN
sum total	total -OR- sum
true facts	facts
true fact	fact
honest truth	truth
unexpected surprise	surprise
unexpected surprises	surprises
usual custom	custom
usual routine	routine
regular routine	routine
visible to the eye	visible
each and every	each -OR- every
circle around	circle
circled around	circled
descend down	descend
descended down	descended
ascend up	ascend
ascended up	ascended
hoist up	hoist
postpone until later	postpone
postponed until later	postponed
surrounded on all sides	surrounded
share in common	share
shared in common	shared
mutual cooperation	cooperation
joint collaboration	collaboration
joint cooperation	cooperation
completely unanimous	unanimous
completely finished	finished
whole entire	whole -OR- entire
over exaggerate	exaggerate
over exaggerated	exaggerated
overexaggerate	exaggerate
overexaggerated	exaggerated
important essentials	essentials
necessary requirement	requirement
necessary requirements	requirements
necessary prerequisite	prerequisite
required prerequisite	prerequisite
old adage	adage
old proverb	proverb
old cliche	cliche
difficult dilemma	dilemma
I personally	I
personal opinion	opinion
frozen ice	ice
anonymous stranger	stranger
unconfirmed rumor	rumor
cash money	cash
various different	various
mutually interdependent	interdependent
sufficient enough	enough
adequate enough	adequate -OR- enough
equally as well	equally well -OR- as well
reiterate again	reiterate
recur again	recur
recurred again	recurred
restate again	restate
resume again	resume
resumed again	resumed
repeat again	repeat
repeated again	repeated
revert back	revert
reverted back	reverted
return back	return
returned back	returned
returning back	returning
refer back	refer
referred back	referred
reflect back	reflect
reply back	reply
replied back	replied
retreat back	retreat
retreated back	retreated
rewind back	rewind
reduce down	reduce
reduced down	reduced
follow after	follow
followed after	followed
estimated at about	estimated at
estimated roughly at	estimated at
approximately about	about -OR- approximately
about approximately	about -OR- approximately
sudden impulse	impulse
brief in duration	brief
short in duration	short
fellow classmate	classmate
fellow classmates	classmates
fellow colleague	colleague
fellow colleagues	colleagues
fellow coworker	coworker
fellow coworkers	coworkers
fellow teammates	teammates
fellow teammate	teammate
two twins	twins
reason is because	reason is that
the reason why is	the reason is
so therefore	therefore -OR- so
but however	but -OR- however
and moreover	moreover
and furthermore	furthermore
and additionally	additionally -OR- and
like for instance	for instance
for example , such as	such as
and etc	etc.
a.m. in the morning	a.m.
p.m. in the evening	p.m.
p.m. in the afternoon	p.m.
p.m. at night	p.m.
12 noon	noon
12 midnight	midnight
twelve noon	noon
twelve midnight	midnight
the month of January	January
the month of February	February
the month of March	March
the month of April	April
the month of May	May
the month of June	June
the month of July	July
the month of August	August
the month of September	September
the month of October	October
the month of November	November
the month of December	December
biography of his life	biography
biography of her life	biography
autobiography of his life	autobiography
autobiography of her life	autobiography
autobiography of my life	autobiography
audible to the ear	audible
cooperate together	cooperate
cooperated together	cooperated
collaborate together	collaborate
collaborated together	collaborated
collaborating together	collaborating
still persists	persists
temporary reprieve	reprieve
unintended accident	accident
unintentional accident	accident
unintentional mistake	mistake
unexpected emergency	emergency
past memories	memories
future forecast	forecast
pre-plan	plan
preplan	plan
pre-planned	planned
preplanned	planned
advance preview	preview
each individual one	each one
every single one	every one
hollow tube	tube
round circle	circle
square box	box
circular in shape	circular
round in shape	round
square in shape	square
oval in shape	oval
rectangular in shape	rectangular
triangular in shape	triangular
spherical in shape	spherical
red in color	red
blue in color	blue
green in color	green
yellow in color	yellow
orange in color	orange
purple in color	purple
black in color	black
white in color	white
brown in color	brown
pink in color	pink
gray in color	gray
grey in colour	grey
red in colour	red
blue in colour	blue
green in colour	green
small in size	small
large in size	large
big in size	big
tiny in size	tiny
huge in size	huge
enormous in size	enormous
tall in height	tall
short in height	short
heavy in weight	heavy
light in weight	light
shorter in length	shorter
longer in length	longer
plural in number	plural
join together	join
joins together	joins
joined together	joined
joining together	joining
combine together	combine
combines together	combines
combined together	combined
combining together	combining
merge together	merge
merges together	merges
merged together	merged
merging together	merging
mix together	mix
mixes together	mixes
mixed together	mixed
mixing together	mixing
gather together	gather
gathers together	gathers
gathered together	gathered
gathering together	gathering
group together	group
groups together	groups
grouped together	grouped
grouping together	grouping
assemble together	assemble
assembles together	assembles
assembled together	assembled
assembling together	assembling
attach together	attach
attaches together	attaches
attached together	attached
attaching together	attaching
connect together	connect
connects together	connects
connected together	connected
connecting together	connecting
fuse together	fuse
fuses together	fuses
fused together	fused
fusing together	fusing
link together	link
links together	links
linked together	linked
linking together	linking
weld together	weld
welds together	welds
welded together	welded
welding together	welding
unite together	unite
unites together	unites
united together	united
uniting together	uniting
blend together	blend
blends together	blends
blended together	blended
blending together	blending
end

rule REDUNDANT_REASON_IS_BECAUSE
category 11
pattern reason *6 is|was because
mark 3-4
unless reason *6 is|was because of
unless reason *5 ,|;|:|.|(|) *6 is|was because
message "The reason ... $3 because" says "because" twice; write "$3 that".
replace $3 that
example The reason the bus was late <is because> the roads were icy.
example The main reason for the change <was because> parents asked for it.
counter The reason the bus was late is that the roads were icy.
counter The bus was late because the roads were icy.
counter For this reason, the trip was cancelled; it was because of the storm.
end

rule REDUNDANT_REASON_IS_BECAUSE_OF
category 11
pattern reason *6 is|was because of
mark 3-5
unless reason *5 ,|;|:|.|(|) *6 is|was because of
message "The reason ... $3 because of" says "because" twice; write "$3" alone.
replace $3
example The reason the bus was late <is because of> the snow.
counter The reason the bus was late is the snow.
end
