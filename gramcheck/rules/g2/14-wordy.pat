@format gramcheck-patterns 1
# Wordy phrases: many words where one or two say the same.

list WORDY_PHRASES
category 14
message "%s" is wordy; consider "%r".
example The class stopped reading <at this point in time>.
counter At this point the class stopped reading.
example Recess was cancelled <due to the fact that> it rained.
counter Recess was cancelled because it rained.
entries
at this point in time	now
at this moment in time	now
at the present time	now -OR- currently
at the present moment	now
at this present time	now
at the current time	now
at that point in time	then
at that moment in time	then
at the time when	when
during the time that	while
during the period when	when
due to the fact that?	because -OR- since
owing to the fact that	because -OR- since
in view of the fact that	because -OR- since
in light of the fact that	because -OR- since
on account of the fact that	because
for the reason that	because
for the simple reason that	because
by virtue of the fact that	because
considering the fact that	because -OR- since
given the fact that	because -OR- since
because of the fact that	because
despite the fact that	although
regardless of the fact that	although
notwithstanding the fact that	although
apart from the fact that	besides
except for the fact that	except that
the fact of the matter is	in fact
as a matter of fact	in fact
in the event that	if
in the event of	if
in case of	if
on the occasion of	when
in the near future	soon
in the not too distant future	soon
in the not-too-distant future	soon
at some point in the future	someday
at a later date	later
at an early date	soon
at the earliest possible date	as soon as possible
until such time as	until
up to this point	so far
up to the present time	until now
for the purpose of	for -OR- to
for the purposes of	for
with the purpose of	to
in order to	to
in order that	so that
so as to	to
with a view to	to
in an effort to	to
in an attempt to	to
with the aim of	to
with the intention of	to
for the sake of	for
has the ability to	can
have the ability to	can
had the ability to	could
has the capacity to	can
have the capacity to	can
is able to	can
are able to	can
was able to	could
were able to	could
is in a position to	can
are in a position to	can
has the opportunity to	can
has a tendency to	tends to
have a tendency to	tend to
had a tendency to	tended to
is in need of	needs
are in need of	need
was in need of	needed
has a need for	needs
have a need for	need
there is a need for	we need
it is necessary that	must
it is necessary for	must
it is essential that	must
it is important that	should -OR- must
it is important to note that	note that
it should be noted that	note that
it is worth noting that	note that
it is interesting to note that	-	"%s" adds words but no meaning; cut it or rephrase.
it must be remembered that	remember that
it is a fact that	-	"%s" adds words but no meaning; cut it or rephrase.
it is clear that	clearly
it is evident that	evidently
it is obvious that	obviously
it is apparent that	apparently
it is possible that	perhaps -OR- may
it is probable that	probably
it is likely that	probably
it may be that	perhaps
there is no doubt that	doubtless -OR- surely
there is no question that	surely
in my opinion , I think	I think
I am of the opinion that	I believe
I am of the belief that	I believe
it is my opinion that	I believe
it is my belief that	I believe
in my personal opinion	in my opinion
I would like to say that	-	"%s" adds words but no meaning; cut it or rephrase.
I would like to point out that	-	"%s" adds words but no meaning; cut it or rephrase.
I would like to mention that	-	"%s" adds words but no meaning; cut it or rephrase.
what I mean to say is	-	"%s" adds words but no meaning; cut it or rephrase.
the point I am trying to make is	-	"%s" adds words but no meaning; cut it or rephrase.
all things considered	overall
a large number of	many
a great number of	many
a large amount of	much
a great deal of	much
a significant number of	many
a small number of	a few
a sufficient number of	enough
a sufficient amount of	enough
the majority of	most
a majority of	most
the vast majority of	most -OR- nearly all
a great majority of	most
a minority of	few -OR- some
each and every	each -OR- every
in close proximity to	near
in the vicinity of	near
in the neighborhood of	about -OR- near
in the region of	about
on a daily basis	daily
on a weekly basis	weekly
on a monthly basis	monthly
on a yearly basis	yearly
on an annual basis	annually
on a regular basis	regularly
on an ongoing basis	continually
on a continual basis	continually
on a case-by-case basis	individually
on a full-time basis	full-time
on a part-time basis	part-time
on a temporary basis	temporarily
on a permanent basis	permanently
on a voluntary basis	voluntarily
in a timely manner	promptly
in a timely fashion	promptly
in a careful manner	carefully
in a quick manner	quickly
in a similar manner	similarly
in a similar fashion	similarly
in a different manner	differently
in an effective manner	effectively
in an efficient manner	efficiently
in a positive manner	positively
in a negative manner	negatively
in a consistent manner	consistently
in a systematic manner	systematically
in an appropriate manner	appropriately
in a respectful manner	respectfully
in a safe manner	safely
in a responsible manner	responsibly
by means of	by
by way of	by -OR- via
in the course of	during
during the course of	during
over the course of	during
in the process of	-	"%s" adds words but no meaning; cut it or rephrase.
in the midst of	amid -OR- during
in the absence of	without
in the case of	for -OR- in
in the case that	if
in many cases	often
in most cases	usually
in some cases	sometimes
in all cases	always
in situations where	when
in a situation where	when
in instances where	when
in the area of	in -OR- about
in the field of	in
in the form of	as
in the amount of	of -OR- for
in excess of	more than
in the nature of	like
in the final analysis	finally -OR- in the end
in terms of	in -OR- about
in reference to	about
with reference to	about
in regard to	about -OR- regarding
with regard to	about -OR- regarding
with respect to	about -OR- regarding
in relation to	about
as regards	about
pertaining to	about
as to whether	whether
the question of whether	whether
as far as *3 is|are concerned	about
along the lines of	like
in conjunction with	with
in connection with	about -OR- with
in addition to the fact that	besides
in spite of the fact that	although
with the exception of	except
with the result that	so that
as a result of	because of
as a consequence of	because of
as a means of	to
as a way to	to
as a way of	to
on the part of	by
on the grounds that	because
on the basis of	by -OR- from
at all times	always
at the same time that	while
at an earlier time	earlier
at a later time	later
at that time	then
at this time	now
at the conclusion of	after
prior to the start of	before
subsequent to the end of	after
following the conclusion of	after
until the end of	until
for a period of	for
for the duration of	during -OR- throughout
over a period of	over -OR- for
a period of time	a time -OR- a period
a short period of time	a short time
a long period of time	a long time
length of time	time
make a decision	decide
made a decision	decided
making a decision	deciding
makes a decision	decides
reach a decision	decide
reached a decision	decided
arrive at a decision	decide
arrived at a decision	decided
come to a decision	decide
came to a decision	decided
come to a conclusion	conclude
came to a conclusion	concluded
reach a conclusion	conclude
reached a conclusion	concluded
draw a conclusion	conclude
give consideration to	consider
gave consideration to	considered
take into consideration	consider
took into consideration	considered
taken into consideration	considered
taking into consideration	considering
make an assumption	assume
made an assumption	assumed
make the assumption that	assume that
conduct an investigation	investigate
conducted an investigation	investigated
carry out an investigation	investigate
conduct an analysis	analyze
conducted an analysis	analyzed
perform an analysis	analyze
performed an analysis	analyzed
carry out an evaluation	evaluate
conduct an evaluation	evaluate
conduct a review	review
make an examination of	examine
give an explanation	explain
gave an explanation	explained
provide an explanation	explain
provided an explanation	explained
give a description of	describe
provide a description of	describe
give an indication	indicate
is indicative of	indicates -OR- shows
are indicative of	indicate -OR- show
was indicative of	indicated
is dependent on	depends on
are dependent on	depend on
is dependent upon	depends on
are dependent upon	depend on
is reflective of	reflects
are reflective of	reflect
is supportive of	supports
are supportive of	support
is a reflection of	reflects
is suggestive of	suggests
are suggestive of	suggest
is in agreement with	agrees with
are in agreement with	agree with
is in violation of	violates
is of the opinion	believes
are of the opinion	believe
was of the opinion	believed
were of the opinion	believed
is aware of the fact that	knows that
are aware of the fact that	know that
was aware of the fact that	knew that
be in possession of	have
is in possession of	has
are in possession of	have
make use of	use
made use of	used
making use of	using
makes use of	uses
put to use	use
take action	act
took action	acted
taking action	acting
put an end to	end
put a stop to	stop
have an effect on	affect
has an effect on	affects
had an effect on	affected
have an impact on	affect
has an impact on	affects
had an impact on	affected
have a positive effect on	help -OR- improve
have a negative effect on	harm -OR- hurt
make an attempt	try
made an attempt	tried
make an effort to	try to
made an effort to	tried to
make a contribution to	contribute to
made a contribution to	contributed to
make a recommendation	recommend
made a recommendation	recommended
make a suggestion	suggest
made a suggestion	suggested
make a choice	choose
made a choice	chose
make a comparison	compare
made a comparison	compared
make an improvement	improve
make changes to	change
made changes to	changed
make an adjustment	adjust
make reference to	refer to
made reference to	referred to
make mention of	mention
made mention of	mentioned
provide assistance	help
provided assistance	helped
offer assistance	help
give assistance to	help
be of assistance	help
be of help	help
be of benefit to	benefit
is of importance	matters
of great importance	important -OR- crucial
of the utmost importance	essential
of vital importance	vital
is of the essence	is essential
has the potential to	can -OR- may
have the potential to	can -OR- may
is capable of being	can be
are capable of being	can be
is going to be	will be
are going to be	will be
there are many people who	many people
there are many students who	many students
there are many children who	many children
there are some people who	some people
there are some students who	some students
there is a tendency for	often
there is a chance that	may -OR- might
there is a possibility that	may -OR- might
there is no doubt but that	doubtless
the reason why is that	because
the reason for this is that	because
first of all	first
last of all	last -OR- finally
each individual	each
every single	every
any and all	all -OR- any
whether or not	whether
in and of itself	itself -OR- in itself
needless to add	-	"%s" adds words but no meaning; cut it or rephrase.
to the extent that	as far as -OR- if
to the degree that	as far as -OR- if
is not in a position to	cannot
is unable to	cannot
are unable to	cannot
was unable to	could not
were unable to	could not
did not succeed in	failed to
did not remember	forgot
did not pay attention to	ignored
did not accept	rejected
not able to	unable to -OR- cannot
not the same	different
not many	few
not often	rarely
not different	similar
not unlike	like
a total of	-	"%s" adds words but no meaning; cut it or rephrase.
a variety of	various
a wide variety of	many
a wide range of	many
a whole host of	many
both of the	both
both of these	both
each one of the	each of the
none of the two	neither
all throughout	throughout
call attention to the fact that	note that
draw attention to the fact that	note that
have got to	must
has got to	must
it has come to my attention that	I have learned that
it is often the case that	often
it is the case that	-	"%s" adds words but no meaning; cut it or rephrase.
it is recommended that	we recommend -OR- should
it is suggested that	we suggest -OR- should
it is believed that	many believe
it is thought that	many think
it is said that	people say
it can be seen that	clearly
it can be said that	-	"%s" adds words but no meaning; cut it or rephrase.
it would appear that	apparently
it would seem that	apparently
the way in which	how
the manner in which	how
the extent to which	how far -OR- how much
the degree to which	how far -OR- how much
in which case	then
which is to say	that is
what this means is that	so
what happens is	-	"%s" adds words but no meaning; cut it or rephrase.
the thing that	what
one of the things that	one thing that
until and unless	unless -OR- until
if and when	if -OR- when
unless and until	unless -OR- until
over and above	besides -OR- beyond
over the span of	over -OR- during
with the help of	with
with the assistance of	with
in the direction of	toward
in close cooperation with	with
in association with	with
in collaboration with	with
on two separate occasions	twice
on many occasions	often
on numerous occasions	often
on several occasions	several times
at numerous times	often
many times over	often
a great many times	often
in order for	for
it has been shown that	-	"%s" is wordy and vague; say who showed it, or state the finding.
a number of	several -OR- some
first and foremost	first
at the same time as	while
in the time that	while
in a manner of speaking	so to speak
in a very real sense	-	"%s" is filler; cut it.
is a function of	depends on
the bulk of	most
with the possible exception of	except
it is generally agreed that	most agree that
it is widely believed that	many believe
it is commonly known that	as is well known
it is a well-known fact that	-	"%s" is wordy; state the fact.
this is a subject that	this subject
this is a topic that	this topic
who is a person who	who
which is a way that	which
in today's society	today
in today's world	today
in our society today	today
in the modern world of today	today
during the period of	during
bring to a conclusion	conclude -OR- end
brought to a conclusion	concluded -OR- ended
come to an end	end
came to an end	ended
make a determination	determine
made a determination	determined
make an inquiry	ask
made an inquiry	asked
provide an answer	answer
provided an answer	answered
take under advisement	consider
render assistance	help
rendered assistance	helped
effect a change	change
exhibit a tendency	tend
exhibits a tendency	tends
be in agreement	agree
in the present day	today
as of this date	today -OR- so far
at such time as	when
for all practical purposes	in practice
in all likelihood	probably
in many instances	often
in most instances	usually
in some instances	sometimes
in a manner that	so that -OR- in a way that
be of the opinion	believe
in this modern day	today
in the modern day	today
by the same token	likewise -OR- similarly
end

rule WORDY_OF_A_NATURE
category 14
pattern of a|an <adj> nature|character
mark 1-4
message "$1 $2 $3 $4" is wordy; the adjective "$3" alone says the same.
replace $3
example The meeting was <of a confidential nature> and was not recorded.
counter The meeting was confidential and was not recorded.
counter The essay discussed the nature of play.
end

rule WORDY_IN_A_MANNER
category 14
pattern in a|an <adv>? <adj> manner|way|fashion
unless in a|an <adv>? <adj> way|manner|fashion that|to|of|which|where|for|as
message "%s" is wordy; an adverb usually says the same in one word.
example The children lined up <in an orderly fashion> at the door.
counter The children lined up in an orderly way that surprised us.
counter The children lined up quietly at the door.
end
