@format gramcheck-patterns 1
# Stilted words and phrases: pompous or officialese choices where a plain
# word serves better.

list STILTED_TERMS
category 12
message "%s" sounds stilted; a plainer choice is "%r".
example Teachers should <utilize> picture books in every grade.
counter Teachers should use picture books in every grade.
example The meeting will <commence> at noon.
counter The meeting will begin at noon.
entries
utilize	use
utilizes	uses
utilized	used
utilizing	using
utilization	use
utilise	use
utilised	used
commence	begin -OR- start
commences	begins -OR- starts
commenced	began -OR- started
commencing	beginning -OR- starting
terminate	end
terminated	ended
terminating	ending
termination	finish -OR- close
cognizant of?	aware of
purchase	buy
purchased	bought
purchasing	buying
assist	help
assisted	helped
assisting	helping
assists	helps
obtain	get
obtained	got
obtaining	getting
obtains	gets
sufficient	good -OR- satisfactory
numerous	many
commencement of	start of
expedite	speed up -OR- hurry
expedited	sped up -OR- hurried
finalize	finish -OR- complete
finalized	finished -OR- completed
subsequently	later -OR- then
parameter	limit -OR- boundary
endeavor	try -OR- attempt
endeavors	tries -OR- attempts
endeavored	tried
endeavoring	trying
endeavour	try -OR- attempt
ascertain	find out -OR- learn
ascertained	found out -OR- learned
ascertaining	finding out
remuneration	pay
in lieu of	instead of
prior to	before
subsequent to	after
pursuant to	under -OR- following
notwithstanding	despite -OR- still

domicile	home
expeditious	efficient -OR- early
expeditiously	quickly
initiate	begin -OR- start
initiated	began -OR- started
initiating	beginning -OR- starting
peruse	read
perused	read
inasmuch as	because -OR- since
insofar as	as far as
vis-a-vis	about -OR- compared with
herewith	with this
aforementioned	earlier -OR- above
ameliorate	improve
ameliorated	improved
ameliorating	improving
apprise	inform -OR- tell
apprised	informed -OR- told
commensurate with	equal to -OR- in line with
disseminate	spread -OR- share
disseminated	spread -OR- shared
disseminating	spreading -OR- sharing
effectuate	carry out -OR- bring about
effectuated	carried out
elucidate	explain
elucidated	explained
elucidating	explaining
expend	spend
expended	spent
expenditure of	spending of
necessitate	require -OR- need
necessitates	requires -OR- needs
necessitated	required -OR- needed
procure	get
procured	got
promulgate	announce -OR- issue
promulgated	announced -OR- issued
reside	live
resides	lives
resided	lived
residing	living
transpire	happen
transpired	happened
transpires	happens
cease	stop
ceased	stopped
ceases	stops
desist	stop
deem	consider -OR- think
deemed	considered -OR- thought
deems	considers
evince	show
evinced	showed
incumbent upon	required of
the undersigned	I
enclosed please find	here is -OR- enclosed is
be advised that	note that
at your earliest convenience	soon -OR- when you can
per your request	as you asked
in accordance with	under -OR- by
in compliance with	under -OR- following
make inquiry	ask
make inquiries	ask
inquire	ask
inquired	asked
inquiring	asking
facilitate	help -OR- make easier
facilitates	helps -OR- makes easier
facilitated	helped -OR- made easier
facilitating	helping -OR- making easier
methodology	method
methodologies	methods
optimal	ideal
optimum	ideal
modus operandi	method
raison d'etre	reason -OR- purpose
sine qua non	essential condition
inter alia	among other things
per annum	a year
per diem	a day
ergo	so -OR- therefore
heretofore unknown	unknown until now
in the interim	meanwhile
interim period	meantime
thusly	thus -OR- so
upon which	on which
hereinafter	from now on
nomenclature	names -OR- terms
proliferate	spread -OR- grow
proliferated	spread -OR- grew
proliferation of	spread of
promptitude	promptness
remunerate	pay
remunerated	paid
acquiesce	agree
acquiesced	agreed
adumbrate	outline
amelioration	improvement
approbation	approval
augment	increase -OR- add to
augmented	increased
augmenting	increasing
behest	request
cogitate	think
cogitated	thought
concomitant	related -OR- resulting
contiguous	neighboring -OR- bordering
deleterious	harmful
edifice	imposing building
eschew	avoid
eschewed	avoided
exacerbate	worsen
exacerbated	worsened
hitherto unknown	unknown until now
indubitably	undoubtedly
inordinate	excessive
interrogate	question
interrogated	questioned
juxtapose	compare -OR- place side by side
juxtaposed	compared -OR- placed side by side
nascent	new -OR- developing
obfuscate	confuse -OR- hide
obviate	prevent -OR- remove
obviated	prevented -OR- removed
ostensibly	apparently
palpable	clear -OR- plain
parameters	limits -OR- boundaries
prevaricate	lie -OR- evade
proclivity	tendency
propensity	tendency
purport	claim
purported	claimed -OR- supposed
purview	scope
quintessential	typical
remediate	fix -OR- correct
remediated	fixed -OR- corrected
salient	main -OR- key
salubrious	healthy
sequester	isolate
sequestered	isolated
sobriquet	nickname
soupcon	trace -OR- hint
substantiate	prove -OR- support
substantiated	proved -OR- supported
superfluous	needless -OR- spare
terminus	last stop -OR- final stop
transmute	change
ubiquitous	common -OR- widespread
verbiage	wording
end
