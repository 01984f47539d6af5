@format gramcheck-patterns 1
# Gender-specific terms where a neutral word says the same for everyone.

list GENDER_SPECIFIC_TERMS
category 25
message "%s" is gender-specific; consider "%r".
example The <chairman> of the school board opened the meeting.
counter The chair of the school board opened the meeting.
example Every <policeman> in town visited the school.
counter Every police officer in town visited the school.
entries
chairman	chair -OR- chairperson
chairmen	chairs -OR- chairpersons
chairwoman	chair -OR- chairperson
chairwomen	chairs -OR- chairpersons
chairman's	chair's -OR- chairperson's
mankind	humankind -OR- humanity -OR- people
mankind's	humanity's
manpower	workforce -OR- personnel -OR- staff
man-made	artificial -OR- synthetic -OR- manufactured
man-hours	work hours -OR- person-hours
man hours	work hours -OR- person-hours
policeman	police officer
policemen	police officers
policewoman	police officer
policewomen	police officers
fireman	firefighter
firemen	firefighters
mailman	mail carrier
mailmen	mail carriers
postman	mail carrier -OR- postal worker
postmen	mail carriers -OR- postal workers
salesman	salesperson -OR- sales representative
salesmen	salespeople -OR- sales representatives
saleswoman	salesperson
saleslady	salesperson
businessman	businessperson -OR- manager
businessmen	businesspeople -OR- executives
businesswoman	businessperson -OR- manager
businesswomen	businesspeople -OR- executives
spokesman	spokesperson -OR- representative
spokesmen	spokespeople -OR- representatives
spokeswoman	spokesperson -OR- representative
congressman	member of Congress -OR- representative
congressmen	members of Congress -OR- representatives
congresswoman	member of Congress -OR- representative
cameraman	camera operator
cameramen	camera operators
workman	worker
workmen	workers
foreman	supervisor
foremen	supervisors
middleman	go-between -OR- broker
middlemen	intermediaries
stewardess	flight attendant
stewardesses	flight attendants
waitress	server
waitresses	servers
weatherman	meteorologist -OR- weather forecaster
weathermen	meteorologists -OR- weather forecasters
anchorman	anchor
newsman	reporter -OR- journalist
newsmen	reporters -OR- journalists
repairman	repairer -OR- technician
repairmen	repairers -OR- technicians
cleaning lady	cleaner
cleaning ladies	cleaners
housewife	homemaker
housewives	homemakers
househusband	homemaker
forefathers	ancestors -OR- forebears
forefather	forebear -OR- predecessor
fellow man	fellow human -OR- others
fellow men	fellow humans -OR- others
common man	ordinary person -OR- average person
brotherhood of man	human fellowship -OR- solidarity
layman	layperson -OR- nonspecialist
laymen	laypeople -OR- nonspecialists
layman's terms	plain terms -OR- everyday language
craftsman	craftsperson -OR- maker
craftsmen	artisans -OR- craftspeople
fisherman	fisher
fishermen	fishers
statesman	leader -OR- diplomat
statesmen	leaders -OR- diplomats
alderman	elected council member
aldermen	council members
councilman	council member
councilmen	council members
councilwoman	council member
committeeman	committee member
watchman	guard
watchmen	guards
doorman	door attendant
handyman	maintenance worker
deliveryman	delivery person -OR- courier
garbageman	garbage collector
garbagemen	garbage collectors
milkman	milk deliverer
patrolman	patrol officer
patrolmen	patrol officers
serviceman	service member
servicemen	service members
servicewoman	service member
headmaster	head teacher -OR- principal
headmasters	head teachers -OR- principals
headmistress	head teacher -OR- principal
schoolmaster	teacher
schoolmasters	teachers
schoolmistress	teacher
hostess	host
authoress	author
poetess	poet
aviatrix	aviator
comedienne	comedian
usherette	usher
manageress	manager
lady doctor	doctor
lady lawyer	lawyer
woman doctor	doctor
male nurse	nurse
male nurses	nurses
girl Friday	assistant
man and wife	husband and wife
every man for himself	everyone for themselves
man-to-man	one-on-one -OR- person-to-person
the best man for the job	the best person for the job
the right man for the job	the right person for the job
man the booth	staff the booth
man the phones	staff the phones
seamstress	tailor -OR- sewer
heiress	heir
gentleman's agreement	unwritten agreement
gentlemen's agreement	unwritten agreement
actress	actor
actresses	actors
anchorwoman	anchor
bellboy	bellhop
bellboys	bellhops
busboy	busser
busboys	bussers
caveman	cave dweller
cavemen	cave dwellers
cleaning woman	cleaner
draftsman	drafter
draftsmen	drafters
frontiersman	pioneer -OR- settler
frontiersmen	pioneers -OR- settlers
landlady	property owner -OR- landlord
linesman	line judge
linesmen	line judges
man of the house	head of the household
nobleman	noble -OR- peer
noblemen	nobles -OR- aristocrats
right-hand man	chief assistant
salesgirl	salesperson
sportsman	competitor -OR- sports player
sportsmen	athletes
stuntman	stunt performer
stuntmen	stunt performers
weathergirl	meteorologist
woman driver	driver
working mother	working parent
working mothers	working parents
ombudsman	ombudsperson
fatherland	homeland
motherland	homeland
countrymen	compatriots -OR- citizens
end

