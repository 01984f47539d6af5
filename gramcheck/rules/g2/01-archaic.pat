@format gramcheck-patterns 1
# Archaic words and phrases: forms that sound old-fashioned in a modern essay.

list ARCHAIC_WORDS
category 1
message "%s" is archaic; in a modern essay write "%r".
example The class waited <whilst> the principal spoke.
counter The class waited while the principal spoke.
example The children played <amongst> the trees.
counter The children played among the trees.
entries
thee	you
thou	you
thy	your
thine	yours -OR- your
ye	you
hath	has
doth	does
dost	do
hast	have
shalt	shall
wilt	will
canst	can
couldst	could
wouldst	would
shouldst	should
didst	did
wast	were
ere	before
whilst	while
amongst	among
amidst	amid -OR- among
betwixt	between
hither	here
thither	to that place
whither	where
thence	from that place
whence	from where
yonder	that -OR- in the distance
wherefore	why
henceforth	from now on
henceforward	from now on
heretofore	until now -OR- before
hitherto	until now
thenceforth	from then on
forthwith	at once -OR- immediately
perchance	perhaps
peradventure	perhaps
mayhap	perhaps
methinks	I think
oft	often
oft-times	often
ofttimes	often
anon	soon
aforesaid	earlier -OR- above
behold	see -OR- look at
beheld	saw
beseech	beg -OR- ask
besought	begged -OR- asked
forsooth	indeed
howbeit	nevertheless
nay	no
yea	yes
unto	to
verily	truly
wherein	in which
whereof	of which
whereupon	after which
wherewith	with which
whereat	at which
whosoever	whoever
whomsoever	whomever
withal	besides -OR- nevertheless
thereof	of it -OR- of that
therein	in it
thereupon	then -OR- at once
therewith	with it
thereat	at that
hereof	of this
herein	here -OR- in this
hereby	by this
hereunto	to this
erstwhile	former
morrow	tomorrow -OR- next day
quoth	said
whether or no	whether
spake	spoke
shew	show
shewn	shown
wist	knew
wot	know
fain	gladly
thrice	three times
twain	two
damsel	young woman
yore	the past
days of old	long ago
ne'er	never
e'er	ever
o'er	over
prithee	please
alack	unfortunately
alas	unfortunately
anent	about -OR- concerning
behoove	be necessary for -OR- suit
behooves	is necessary for -OR- suits
betimes	early -OR- soon
troth	pledge -OR- truth
whilom	formerly
naught	nothing
aught	anything
bade	told -OR- asked
bidden	told -OR- invited
begat	fathered
smote	struck
durst	dared
afore	before
abed	in bed
afoot	happening -OR- on foot
athwart	across
beholden	grateful -OR- thankful
belike	probably
eventide	evening
helpmeet	partner -OR- spouse
kine	cattle
mine eyes	my eyes
perforce	necessarily
sooth	truth
thereunto	to that
welkin	sky
wherewithal	means
yesteryear	the past
yestereve	last evening
it is meet	it is fitting
pray tell	please tell me
beseeched	begged -OR- asked
betrothed	engaged
betrothal	promise of marriage
brethren	brothers -OR- members
chide	scold
chided	scolded
churl	boor
cometh	comes
dwelleth	dwells
fro	from
goeth	goes
hearken	listen
hearkened	listened
knave	rogue
knaves	rogues
lo	look
maketh	makes
mayst	may
mightst	might
nigh	near -OR- nearly
well-nigh	nearly
nought	nothing
oftentimes	often
ofttime	often
saith	says
sayeth	says
sire	sir -OR- father
speaketh	speaks
sojourn	stay
sojourned	stayed
swain	young man -OR- suitor
thereto	to it
therefrom	from it
thereunder	under it
thereinafter	later
thyself	yourself
tidings	news
travail	toil -OR- hardship
twixt	between
unbeknownst	unknown
vouchsafe	grant
vouchsafed	granted
wench	girl -OR- woman
whereon	on which
wherefrom	from which
whereto	to which
whithersoever	wherever
yesternight	last night
yestermorn	yesterday morning
forasmuch as	since
hie	hurry
hied	hurried
bethink	consider
bethought	considered
erewhile	formerly
hereafter	from now on
hereupon	at this point
howsoever	however
wheresoever	wherever
hark	listen
wrought	worked -OR- made
yon	that
morn	morning
methought	I thought
nary	not one -OR- no
aye	yes
fie	shame
smite	strike
smiteth	strikes
beget	father -OR- produce
begotten	fathered -OR- produced
unhand	let go of
varlet	rascal
woe is me	poor me
goodly	large -OR- good
steed	horse
vittles	food
abode	home
twas	it was
tis	it is
end
