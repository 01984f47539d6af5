@format gramcheck-patterns 1
# Potentially confusing words and phrases: words that readers take in
# opposite or different senses, and turns of phrase that hide the meaning.

list CONFUSING_WORDS
category 4
message "%s" may confuse readers because it is read in different senses; consider "%r".
example The parents' meeting is held <bimonthly> in the library.
counter The parents' meeting is held every two months in the library.
example The school board will <sanction> the new policy.
counter The school board will approve the new policy.
entries
bimonthly	every two months -OR- twice a month
biweekly	every two weeks -OR- twice a week
biannual	twice a year
biannually	twice a year
biyearly	every two years -OR- twice a year
sanction	approve -OR- penalize
sanctioned	approved -OR- penalized
sanctions the	approves the -OR- penalizes the
inflammable	easily burned
nonplussed	puzzled -OR- unperturbed
enormity	immensity -OR- evil
disinterested	fair-minded -OR- bored
nauseous	nauseated -OR- sickening
presently	soon -OR- now
momentarily	for a moment -OR- in a moment
peruse	read closely -OR- skim
perused	read closely -OR- skimmed
cleave	split -OR- cling
cleaved	split -OR- clung
ravel	tangle -OR- unravel
bemused	puzzled -OR- amused
decimate	destroy a tenth of -OR- destroy much of
decimated	destroyed a tenth of -OR- destroyed much of
fulsome	flattering -OR- generous
noisome	foul -OR- noisy
restive	restless -OR- stubborn
enervate	weaken -OR- energize
enervated	weakened -OR- energized
enervating	weakening -OR- energizing
table the motion	postpone the motion -OR- discuss the motion
tabled the motion	postponed the motion -OR- brought up the motion
tabled the proposal	postponed the proposal -OR- brought up the proposal
tabled the discussion	postponed the discussion -OR- opened the discussion
moot question	open question -OR- irrelevant question
moot issue	open issue -OR- irrelevant issue
biennial	two-yearly
factoid	trivial fact -OR- false claim
quantum leap	great advance
and / or	or -OR- and -OR- or both
fortuitous	lucky -OR- chance
fortuitously	luckily -OR- by chance
begs the question	raises the question -OR- assumes the point in question
beg the question	raise the question -OR- assume the point in question
begged the question	raised the question -OR- assumed the point in question
semiannual	twice a year -OR- every six months
semiannually	twice a year -OR- every six months
table the|this|that plan|idea|issue|proposal|vote|bill|topic|matter|debate|decision	postpone $2 $3 -OR- discuss $2 $3
is|was moot	$1 open to debate -OR- $1 no longer relevant
end

list CONFUSING_NOT_UN
category 4
message "%s" puts a negative before a negative word; say it directly: "%r".
example The result was <not unexpected> given the size of the class.
counter The result was expected given the size of the class.
entries
not unexpected	expected
not unimportant	important
not infrequently	often
not unhappy	content -OR- happy
not unpleasant	pleasant
not unattractive	attractive
not unjustified	justified
not unhelpful	helpful
not unfounded	well founded
not uninteresting	interesting
not unsuccessful	successful
not undeserved	deserved
not unwelcome	welcome
not inconsequential	important
not illogical	logical
not immaterial	relevant
not inaccurate	accurate
not inappropriate	appropriate
not incorrect	correct
not invalid	valid
not unwilling	willing
not unconnected	connected
not without merit	worthwhile
not without reason	with reason
not without some	with some
never unkind	always kind
not unkind	kind -OR- gentle
end
