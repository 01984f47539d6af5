@format gramcheck-patterns 1
# Jargon: business, technical and bureaucratic terms that a general reader
# of an essay would not use or would find vague.

list JARGON_TERMS
category 7
message "%s" is jargon; in an essay consider "%r".
example Teachers should <leverage> the strengths of every student.
counter Teachers should build on the strengths of every student.
example The school wants to <incentivize> good attendance.
counter The school wants to reward good attendance.
entries
leverage	use -OR- build on
leverages	uses -OR- builds on
leveraged	used -OR- built on
leveraging	using -OR- building on
synergy	cooperation -OR- combined effect
synergies	combined benefits
synergistic	cooperative
actionable	achievable -OR- effective
going forward	from now on -OR- in future
moving forward	from now on -OR- in future
circle back	return to -OR- discuss later
touch base	talk -OR- meet
touching base	talking -OR- meeting
deliverables	results -OR- products
incentivize	encourage -OR- reward
incentivizes	encourages -OR- rewards
incentivized	encouraged -OR- rewarded
incentivizing	encouraging -OR- rewarding
incentivise	encourage -OR- reward
impactful	effective -OR- powerful
operationalize	put into practice
operationalized	put into practice
interface with	talk with -OR- work with
interfaced with	talked with -OR- worked with
interfacing with	talking with -OR- working with
dialogue with	talk with
dialoguing	talking
best practices	proven methods -OR- good methods
best practice	proven method -OR- good method
core competency	main skill -OR- strength
core competencies	main skills -OR- strengths
value-add	benefit
value-added	useful -OR- improved
value added	benefit
low-hanging fruit	easy targets -OR- easy gains
learnings	lessons -OR- findings
ideate	think of -OR- brainstorm
ideation	idea generation
scalable	flexible -OR- growing
granular	detailed
granularity	detail
proactive	forward-looking -OR- preventive
proactively	actively -OR- in advance
mindshare	attention
drill down	examine in detail
deep dive	close look -OR- detailed study
move the needle	make a difference
skill set	skills
skillset	skills
skill sets	skills
win-win	good for everyone
buy-in	support -OR- agreement
pain point	problem
pain points	problems
onboarding	training -OR- orientation
onboard	train -OR- bring in
take it offline	discuss it later
offline discussion	private discussion
ballpark figure	rough estimate
ballpark estimate	rough estimate
game changer	major change
game-changer	major change
game-changing	revolutionary
heads-up	warning -OR- notice
reach out to	contact
reached out to	contacted
reaching out to	contacting
thought leader	expert
thought leaders	experts
thought leadership	expertise
disruptive innovation	radical change
upskill	train
upskilling	training
reskill	retrain
reskilling	retraining
net-net	in the end
level set	agree on basics
boil the ocean	attempt too much
bleeding edge	newest
bleeding-edge	newest
value proposition	benefit -OR- offer
key performance indicators	measures of success
kpi	measure of success
kpis	measures of success
roi	return -OR- payoff
return on investment	payoff -OR- benefit
stakeholders	those involved -OR- interested parties
empowerment	encouragement -OR- enabling
utilization rate	rate of use
optimize	improve
optimized	improved
optimizing	improving
optimization	improvement
prioritization	ranking
input from	advice from -OR- ideas from
feedback loop	response -OR- cycle of feedback
bottom line	main point -OR- result
ramp up	increase
ramped up	increased
ramping up	increasing
roll out	introduce -OR- launch
rolled out	introduced -OR- launched
rollout	introduction -OR- launch
pivot to	turn to -OR- change to
pivoted to	turned to -OR- changed to
in this space	in this field
ecosystem of	network of
wheelhouse	specialty -OR- field
bandwidth	time -OR- capacity
on my radar	in my plans
on the radar	under consideration
over the wall	to another team
hard stop	firm end
action item	task
action items	tasks
actioned	done -OR- carried out
tasked with	given -OR- assigned
price point	price
headcount	staff count -OR- staff size
mission-critical	essential
on-message	consistent
out of pocket	unavailable
double-click on	look closer at
peel back the onion	look deeper
open the kimono	share information
drink the kool-aid	accept blindly
cascading the information	passing on the information
in the pipeline	coming -OR- planned
wrap-around services	combined services
data-driven	based on evidence
data driven	based on evidence
evidence-based practices	proven methods
learning outcomes	what students learn
learner-centered	centered on students
differentiated instruction	instruction matched to each student
pedagogically	in teaching
pedagogical	teaching
pedagogy	teaching -OR- method of teaching
curricular	course -OR- teaching
modalities	methods -OR- senses
modality	method -OR- sense
affective domain	feelings
cognitive load	mental effort
metacognition	thinking about thinking
metacognitive	self-aware
authentic assessment	real-world assessment
benchmarking	comparing
benchmarked	compared
rubric-aligned	graded by rubric
stakeholder	person involved -OR- participant
budget-wise	in budget terms -OR- financially
cost-wise	in cost
time-wise	in time
education-wise	in education
money-wise	financially
weather-wise	in the weather
performance-wise	in performance
career-wise	in career terms
health-wise	in health
grade-wise	in grades
impacted	affected
impacting	affecting
transformative	deep -OR- lasting
cutting-edge	newest -OR- most advanced
empower	enable -OR- help
empowers	enables -OR- helps
empowered	enabled -OR- helped
empowering	enabling -OR- helping
deliverable	result -OR- product
paradigm	model -OR- pattern
paradigms	models -OR- patterns
synergize	cooperate
monetize	make money from
monetized	made money from
productize	turn into a product
strategize	plan
strategizing	planning
touchpoint	contact
touchpoints	contacts
double down	persist -OR- commit further
doubled down	persisted
key takeaway	main point
takeaways	main points
streamline	simplify
streamlined	simplified
streamlining	simplifying
holistic	whole -OR- complete
end

rule JARGON_IMPACT_VERB
category 7
pattern to|will|can|could|may|might|would|should|not|directly|negatively|positively impact|impacts
mark 2
message "Impact" as a verb is jargon; "affect" or "influence" says it plainly.
replace affect -OR- influence
example Poor sleep can <impact> a child's attention.
counter Poor sleep can affect a child's attention.
counter Poor sleep has an impact on a child's attention.
end
