@format gramcheck-patterns 1
# Abbreviations: informal short forms, text-message spellings and
# abbreviations missing their points.

list ABBREVIATIONS_INFORMAL
category 27
message "%s" is an informal abbreviation; in an essay write "%r".
example We worked <thru> the lunch hour to finish the project.
counter We worked through the lunch hour to finish the project.
example The parents stayed late into the <nite>.
counter The parents stayed late into the night.
entries
thru	through
nite	night
tonite	tonight
tho	though
altho	although
thx	thanks
thanx	thanks
pls	please
plz	please
ppl	people
cuz	because
coz	because
bcuz	because
b / c	because
w / o	without
b4	before
2day	today
2morrow	tomorrow
gr8	great
l8r	later
btw	by the way
imo	in my opinion
imho	in my opinion
tbh	to be honest
fyi	for your information
lol	-	"%s" is text-message slang; leave it out of an essay.
omg	-	"%s" is text-message slang; leave it out of an essay.
idk	I do not know
govt	government
gov't	government
=dept	department
approx	approximately
=esp	especially
yr	year
yrs	years
hrs	hours
mins	minutes
secs	seconds
wk	week
wks	weeks
info	information
pic	picture
pics	pictures
pix	pictures
xmas	Christmas
diff	difference
convo	conversation
prof	professor
profs	professors
bio	biology -OR- biography
chem	chemistry
psych	psychology
econ	economics
phys ed	physical education
prob	probably -OR- problem
probs	problems
obv	obviously
abt	about
b-day	birthday
bday	birthday
nvm	never mind
asap	as soon as possible
thnx	thanks
tmrw	tomorrow
tmr	tomorrow
wkend	weekend
vs .?	versus -OR- against
w / e	whatever
=bc	because
prolly	probably
def	definitely
mgmt	management
natl	national
intl	international
temp	temperature
stats	statistics
fridge	refrigerator
end

rule ABBREVIATION_AMPERSAND
category 27
pattern <any> & <lower>
unless !<lower> &
mark 2
message "&" belongs in names and tables; in a sentence write "and".
replace and
example My mom <&> dad came to the play.
counter My mom and dad came to the play.
end

rule ABBREVIATION_NO_FOR_NUMBER
category 27
pattern the|a =no . of
mark 2-3
message "No." for "number" belongs in tables; in a sentence write "number".
replace number
example The <no.> of students grew every year.
counter The number of students grew every year.
end

list ABBREVIATION_DAY_NAME
category 27
message Write the name of a day in full in an essay: "%r".
example The test is <on Tues.> next week.
example The club meets again <next Thurs.> after school.
counter The test is on Tuesday next week.
counter We met Jan at the library.
entries
on|by|until|till|before|after|since|in|next|last|every|this =Mon .?	$1 Monday
on|by|until|till|before|after|since|in|next|last|every|this =Tues .?	$1 Tuesday
on|by|until|till|before|after|since|in|next|last|every|this =Tue .?	$1 Tuesday
on|by|until|till|before|after|since|in|next|last|every|this =Thurs .?	$1 Thursday
on|by|until|till|before|after|since|in|next|last|every|this =Thu .?	$1 Thursday
on|by|until|till|before|after|since|in|next|last|every|this =Fri .?	$1 Friday
end

rule ABBREVIATION_WITH_SLASH
category 27
pattern =w / <word.!num>
mark 1-2
unless =w / o
message "w/" is note-taking shorthand; in an essay write "with".
replace with
example The teacher met <w/> each family in the fall.
counter The teacher met with each family in the fall.
end

rule ABBREVIATION_ETC_POINT
category 27
pattern etc
unless etc .
message "etc." is an abbreviation and takes a point.
replace etc.
example They brought crayons, scissors, glue <etc> to class.
counter They brought crayons, scissors, glue, etc. to class.
end

rule ABBREVIATION_EG_POINT
category 27
pattern e.g
unless e.g.
message "e.g." takes a point after each letter.
replace e.g.
example Some skills, <e.g> counting, develop early.
counter Some skills, e.g. counting, develop early.
end

rule ABBREVIATION_IE_POINT
category 27
pattern i.e
unless i.e.
message "i.e." takes a point after each letter.
replace i.e.
example The oldest group, <i.e> the fifth graders, went first.
counter The oldest group, i.e. the fifth graders, went first.
end

list ABBREVIATIONS_MALFORMED
category 27
message "%s" is not the usual form of this abbreviation; write "%r".
example Young children learn through play, <ect.> and songs.
counter Young children learn through play, etc. and songs.
entries
ect .	etc.
and etc .	etc.
eg .	e.g.
ie .	i.e.
eg ,	e.g.,
ie ,	i.e.,
et . al	et al.
phd	Ph.D.
end

rule ABBREVIATION_TIME_AM
category 27
pattern <num> =am
mark 2
message Write the time of day with points: "a.m.".
replace a.m.
example The bus arrives at 8 <am> every morning.
counter The bus arrives at 8 a.m. every morning.
counter I am 8 years old.
end

rule ABBREVIATION_TIME_PM
category 27
pattern <num> =pm
mark 2
message Write the time of day with points: "p.m.".
replace p.m.
example School ends at 3 <pm> on Fridays.
counter School ends at 3 p.m. on Fridays.
end

rule ABBREVIATION_ET_AL_POINT
category 27
pattern et al
unless et al .
message "et al." takes a point: "al" is short for "alia".
replace et al.
example Smith <et al> studied reading in preschool.
counter Smith et al. studied reading in preschool.
end

list ABBREVIATIONS_CASE
category 27
message The abbreviation "%s" is written in capitals: "%r".
example Genes are carried by <dna> in every cell.
counter Genes are carried by DNA in every cell.
entries
=dna	DNA
=rna	RNA
=usa	USA
=tv	TV
=tvs	TVs
=dvd	DVD
=cd	CD
=pc	PC
=iq	IQ
=adhd	ADHD
=ceo	CEO
=nasa	NASA
=fbi	FBI
=cia	CIA
=eu	EU
=nato	NATO
=ged	GED
=gpa	GPA
=esl	ESL
=hiv	HIV
=pta	PTA
=iep	IEP
=ieps	IEPs
=ok	OK -OR- okay
=Ok	OK -OR- okay
end

rule ABBREVIATION_TITLE_POINT
category 27
pattern =Mr|=Mrs|=Dr|=Jr|=Sr <cap>
mark 1
message In American usage the title "$1" takes a point: "$1.".
replace $1.
example The letter was signed by <Mr> Jones and his wife.
counter The letter was signed by Mr. Jones and his wife.
end
