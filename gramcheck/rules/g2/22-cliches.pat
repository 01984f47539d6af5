@format gramcheck-patterns 1
# Cliches and overworked phrases.

list CLICHES
category 22
message "%s" is a cliche; say it in your own plain words.
example Reading to children is the <tip of the iceberg>.
counter Reading to children is only the first step.
example <At the end of the day>, every child needs attention.
counter In the end, every child needs attention.
entries
at the end of the day	-
outside the box	-
in this day and age	-
last but not least	-
few and far between	-
avoid like the plague	-
avoid it like the plague	-
better late than never	-
beat around the bush	-
beating around the bush	-
bite the bullet	-
hit the nail on the head	-
hits the nail on the head	-
tip of the iceberg	-
piece of cake	-
blessing in disguise	-
easier said than done	-
silver lining	-
time will tell	-
at the drop of a hat	-
in the nick of time	-
crystal clear	-
sick as a dog	-
busy as a bee	-
cold as ice	-
cool as a cucumber	-
fit as a fiddle	-
light as a feather	-
quiet as a mouse	-
strong as an ox	-
happy as a clam	-
sharp as a tack	-
good as gold	-
clear as mud	-
dead as a doornail	-
old as the hills	-
all walks of life	-
as luck would have it	-
back to square one	-
back to the drawing board	-
ballpark figure	-
beyond the shadow of a doubt	-
leaps and bounds	-
cutting edge	-
draw the line	-
for all intents and purposes	-
the glass is half full	-
glass half full	-
level playing field	-
go the extra mile	-
goes the extra mile	-
going the extra mile	-
went the extra mile	-
heart of gold	-
low-hanging fruit	-
moment of truth	-
needle in a haystack	-
nip it in the bud	-
nipped in the bud	-
no pain , no gain	-
on the same page	-
par for the course	-
pave the way	-
paved the way	-
paves the way	-
paving the way	-
play it by ear	-
push the envelope	-
pushing the envelope	-
raining cats and dogs	-
read between the lines	-
time flies	-
tried and true	-
tried and tested	-
writing on the wall	-
when all is said and done	-
a whole new ball game	-
whole new ballgame	-
win-win situation	-
with flying colors	-
with flying colours	-
food for thought	-
double-edged sword	-
elephant in the room	-
wake-up call	-
a perfect storm	-
the best of both worlds	-
the calm before the storm	-
hit the ground running	-
hitting the ground running	-
the big picture	-
actions speak louder than words	-
all in all	-
the apple of my eye	-
apple of his eye	-
apple of her eye	-
as a matter of course	-
at a loss for words	-
bite off more than they can chew	-
bite off more than you can chew	-
bit off more than he could chew	-
break the ice	-
breaking the ice	-
broke the ice	-
burn the midnight oil	-
burning the midnight oil	-
burned the midnight oil	-
by the skin of their teeth	-
by the skin of his teeth	-
by the skin of my teeth	-
call it a day	-
can of worms	-
chip off the old block	-
come full circle	-
came full circle	-
comes full circle	-
cry over spilled milk	-
cry over spilt milk	-
cut corners	-
cutting corners	-
dyed in the wool	-
every dog has its day	-
face the music	-
fall on deaf ears	-
fell on deaf ears	-
falls on deaf ears	-
fish out of water	-
get the ball rolling	-
got the ball rolling	-
give it one hundred percent	-
give it 110 percent	-
give 110 percent	-
go down in flames	-
grass is always greener	-
hard as a rock	-
head over heels	-
hit the books	-
hitting the books	-
in a nutshell	-
in the same boat	-
in the long run	-
not rocket science	-
jump on the bandwagon	-
jumped on the bandwagon	-
keep your eye on the ball	-
kill two birds with one stone	-
killing two birds with one stone	-
learn the ropes	-
learning the ropes	-
learned the ropes	-
let the cat out of the bag	-
like a kid in a candy store	-
like taking candy from a baby	-
lock , stock and barrel	-
long story short	-
make ends meet	-
more than meets the eye	-
more than one way to skin a cat	-
needless to say	-
new lease on life	-
nose to the grindstone	-
off the beaten path	-
off the beaten track	-
on cloud nine	-
once in a blue moon	-
out of the blue	-
over the moon	-
pass the buck	-
passing the buck	-
plain as day	-
pull out all the stops	-
pulled out all the stops	-
put all your eggs in one basket	-
put all their eggs in one basket	-
quiet before the storm	-
rule of thumb	-
run of the mill	-
run-of-the-mill	-
saved by the bell	-
second to none	-
see eye to eye	-
sleep like a log	-
slept like a log	-
slowly but surely	-
smooth sailing	-
spill the beans	-
start from scratch	-
started from scratch	-
starting from scratch	-
state of the art	-
state-of-the-art	-
steal the show	-
stole the show	-
stick out like a sore thumb	-
sticks out like a sore thumb	-
stuck out like a sore thumb	-
with a grain of salt	-
take the bull by the horns	-
the ball is in your court	-
ball is in their court	-
the bottom line	-
the last straw	-
the straw that broke the camel's back	-
the powers that be	-
the proof is in the pudding	-
the sky is the limit	-
the whole nine yards	-
think on your feet	-
thinking on their feet	-
throw caution to the wind	-
throw in the towel	-
threw in the towel	-
time and time again	-
time after time	-
to each his own	-
touch and go	-
turn over a new leaf	-
turned over a new leaf	-
under the weather	-
until the cows come home	-
up in the air	-
water under the bridge	-
what goes around comes around	-
when push comes to shove	-
without a doubt	-
worth its weight in gold	-
judge a book by its cover	-
young at heart	-
dime a dozen	-
add insult to injury	-
adding insult to injury	-
against all odds	-
all the rage	-
ace in the hole	-
an arm and a leg	-
easy as pie	-
as easy as abc	-
at the top of their game	-
back against the wall	-
bark up the wrong tree	-
barking up the wrong tree	-
bend over backwards	-
bent over backwards	-
best thing since sliced bread	-
better safe than sorry	-
between a rock and a hard place	-
birds of a feather	-
blood is thicker than water	-
bored to tears	-
bored to death	-
bright-eyed and bushy-tailed	-
bring to the table	-
brings to the table	-
brought to the table	-
bury the hatchet	-
by hook or by crook	-
can't see the forest for the trees	-
rain or shine	-
cross that bridge when we come to it	-
cross that bridge when you come to it	-
curiosity killed the cat	-
dead in the water	-
don't count your chickens before they hatch	-
down to earth	-
down-to-earth	-
drop in the bucket	-
easy come , easy go	-
every fiber of my being	-
explore every avenue	-
fit the bill	-
fits the bill	-
flash in the pan	-
fly off the handle	-
for what it's worth	-
from the bottom of my heart	-
get a kick out of	-
get down to business	-
go with the flow	-
going with the flow	-
hands down	-
heavy heart	-
hit or miss	-
hold your horses	-
in the blink of an eye	-
in the heat of the moment	-
grand scheme of things	-
it is what it is	-
it takes two to tango	-
jack of all trades	-
keep an eye on	-
kick the bucket	-
knock on wood	-
labor of love	-
lesser of two evils	-
let sleeping dogs lie	-
light at the end of the tunnel	-
like a broken record	-
like clockwork	-
look on the bright side	-
lost in the shuffle	-
made of money	-
mind over matter	-
mum's the word	-
neck and neck	-
never a dull moment	-
no stone unturned	-
not my cup of tea	-
nothing ventured , nothing gained	-
on the fence	-
once and for all	-
opportunity knocks	-
out of sight , out of mind	-
over the top	-
pain in the neck	-
picture is worth a thousand words	-
practice makes perfect	-
pure as the driven snow	-
put your best foot forward	-
rome wasn't built in a day	-
rome was not built in a day	-
sink or swim	-
so far , so good	-
spread like wildfire	-
spread like wild fire	-
stand the test of time	-
stood the test of time	-
stands the test of time	-
take a back seat	-
takes a back seat	-
the early bird catches the worm	-
the more the merrier	-
the name of the game	-
the tip of my tongue	-
the whole shebang	-
there's no place like home	-
thinking cap	-
throw the baby out with the bathwater	-
tie the knot	-
tip the scales	-
to the bitter end	-
tongue-in-cheek	-
turn a blind eye	-
turned a blind eye	-
turns a blind eye	-
two peas in a pod	-
under one roof	-
uphill battle	-
an uphill climb	-
walk on eggshells	-
walking on eggshells	-
waste not , want not	-
wear your heart on your sleeve	-
what doesn't kill you makes you stronger	-
when in rome	-
wild goose chase	-
word to the wise	-
you can lead a horse to water	-
zero in on	-
a foregone conclusion	-
golden opportunity	-
a means to an end	-
all hands on deck	-
an eye for an eye	-
as a last resort	-
as good as it gets	-
at long last	-
babe in the woods	-
bag of tricks	-
beat a dead horse	-
beating a dead horse	-
behind the scenes	-
bells and whistles	-
beyond a shadow of a doubt	-
boils down to	-
cold feet	-
cream of the crop	-
cut to the chase	-
dark horse	-
deer in the headlights	-
devil's advocate	-
dog-eat-dog world	-
fresh as a daisy	-
fuel to the fire	-
get your feet wet	-
give the benefit of the doubt	-
go out on a limb	-
went out on a limb	-
goes without saying	-
hit the road	-
in the limelight	-
in the spotlight	-
it's a small world	-
lay it on thick	-
lend a helping hand	-
lent a helping hand	-
nail in the coffin	-
no-brainer	-
on thin ice	-
play second fiddle	-
pull your weight	-
pulling their weight	-
quality time	-
raise the bar	-
raised the bar	-
raising the bar	-
ray of sunshine	-
reinvent the wheel	-
reinventing the wheel	-
safe and sound	-
set in stone	-
shoot for the stars	-
reach for the stars	-
sky's the limit	-
stand out from the crowd	-
stands out from the crowd	-
take the plunge	-
took the plunge	-
the acid test	-
icing on the cake	-
the cherry on top	-
the real deal	-
the sooner the better	-
tip of the tongue	-
to the letter	-
twist of fate	-
under the radar	-
wake up and smell the coffee	-
wealth of information	-
wealth of knowledge	-
window of opportunity	-
world of difference	-
sweet as honey	-
white as a sheet	-
pale as a ghost	-
brave as a lion	-
slow as molasses	-
stubborn as a mule	-
free as a bird	-
hard as nails	-
tough as nails	-
blind as a bat	-
proud as a peacock	-
sly as a fox	-
wise as an owl	-
quick as a flash	-
quick as lightning	-
fast as lightning	-
flat as a pancake	-
snug as a bug in a rug	-
neat as a pin	-
clean as a whistle	-
good as new	-
old as time	-
bright as a button	-
cute as a button	-
dry as a bone	-
happy as a lark	-
nutty as a fruitcake	-
pretty as a picture	-
slippery as an eel	-
smart as a whip	-
solid as a rock	-
straight as an arrow	-
thin as a rail	-
warm as toast	-
white as snow	-
black as night	-
black as coal	-
busy as a beaver	-
clear as a bell	-
deaf as a post	-
gentle as a lamb	-
light as air	-
mad as a hatter	-
red as a beet	-
right as rain	-
sweet as pie	-
a dark and stormy night	-
dead of night	-
crack of dawn	-
a walk in the park	-
a force to be reckoned with	-
all in a day's work	-
beyond the pale	-
by the book	-
break the mold	-
broke the mold	-
a change of heart	-
bite the dust	-
break a leg	-
calm and collected	-
day in and day out	-
dead tired	-
fair and square	-
hustle and bustle	-
it's a dog's life	-
kiss of death	-
last-ditch effort	-
live and learn	-
loose cannon	-
lost cause	-
make or break	-
method to the madness	-
method to his madness	-
no time like the present	-
on pins and needles	-
out of this world	-
over the hill	-
part and parcel	-
pick up the pieces	-
pie in the sky	-
plenty of fish in the sea	-
rise and shine	-
rock bottom	-
sight for sore eyes	-
slept like a baby	-
sleep like a baby	-
spitting image	-
stick to your guns	-
the wrong side of the bed	-
thick as thieves	-
tip-top shape	-
tooth and nail	-
trials and tribulations	-
twenty-four seven	-
up for grabs	-
walk the talk	-
wear many hats	-
wolf in sheep's clothing	-
you are what you eat	-
school of hard knocks	-
children are our future	-
the children are the future	-
knowledge is power	-
education is the key	-
the key to success	-
a love of learning	-
lifelong learners	-
each child is unique	-
every child is unique	-
it takes a village	-
armed to the teeth	-
at a crossroads	-
back to basics	-
bend the rules	-
better half	-
bigger fish to fry	-
by and large	-
a clean slate	-
climb the ladder	-
come out of your shell	-
come out of their shell	-
a drop in the ocean	-
every step of the way	-
fall through the cracks	-
falls through the cracks	-
fell through the cracks	-
falling through the cracks	-
from day one	-
from the ground up	-
get the hang of	-
got the hang of	-
hard work pays off	-
hit home	-
just around the corner	-
keep up with the times	-
learn the hard way	-
learned the hard way	-
light years ahead	-
mind your own business	-
nothing but the best	-
one step at a time	-
only human	-
part of the puzzle	-
play by the rules	-
put your mind to it	-
the school of life	-
a slippery slope	-
step up to the plate	-
stay the course	-
sweep under the rug	-
swept under the rug	-
to the next level	-
a well-oiled machine	-
a world of good	-
go hand in hand	-
goes hand in hand	-
went hand in hand	-
going hand in hand	-
a breath of fresh air	-
a bed of roses	-
a blast from the past	-
a bitter pill to swallow	-
a chip on his shoulder	-
a chip on her shoulder	-
a far cry	-
a fine line	-
a new ballgame	-
a whole new world	-
ahead of the curve	-
ahead of the game	-
all bark and no bite	-
all ears	-
back in the day	-
bottom of the barrel	-
bright and early	-
brings out the best	-
bring out the best	-
by the same token	-
come hell or high water	-
the crux of the matter	-
dead of winter	-
fighting chance	-
first things first	-
follow in the footsteps	-
followed in the footsteps	-
food for the soul	-
from time immemorial	-
gentle giant	-
give it your all	-
hold the line	-
in full swing	-
in the driver's seat	-
into thin air	-
jump through hoops	-
keep your head above water	-
larger than life	-
leave well enough alone	-
lend an ear	-
lesson learned	-
live life to the fullest	-
living life to the fullest	-
make waves	-
no holds barred	-
nook and cranny	-
not the end of the world	-
on top of the world	-
out of the woods	-
pearls of wisdom	-
play catch-up	-
push the boundaries	-
pushing the boundaries	-
put to the test	-
rain on their parade	-
safe to say	-
set the stage	-
sets the stage	-
short and sweet	-
sick and tired	-
take a stand	-
the be-all and end-all	-
thick and thin	-
through the roof	-
tighten their belts	-
time is money	-
to say the least	-
up to par	-
wave a magic wand	-
with open arms	-
writing is on the wall	-
step in the right direction	-
end
