@format gramcheck-patterns 1
# Contractions: formal essays spell out the words.

# "don't" after a singular subject ("he don't") is a mistake of agreement,
# not a contraction: "do not" would keep the mistake, so it is left to the
# agreement rules.
rule CONTRACTION_DONT
category 24
pattern <any> don't
unless <noun.sing.!plur>|he|she|it|this|that|everyone|everybody|nobody|somebody|someone|anyone|anybody|one|each|either|neither don't
mark 2
message "%s" is a contraction; in a formal essay write "%r".
replace do not
example Young children <don't> always share their toys.
example I <don't> know the answer.
counter Young children do not always share their toys.
counter He don't know the answer.
counter The boy don't like math.
end

rule CONTRACTION_DONT_AT_START
category 24
pattern <start> don't
mark 2
message "%s" is a contraction; in a formal essay write "%r".
replace do not
example <Don't> forget your homework.
counter Do not forget your homework.
end

list CONTRACTIONS
category 24
message "%s" is a contraction; in a formal essay write "%r".
example Young children <can't> always share their toys.
counter Young children cannot always share their toys.
example <It's> important to read to children every day.
counter It is important to read to children every day.
entries
aren't	are not
can't	cannot
couldn't	could not
didn't	did not
doesn't	does not
hadn't	had not
hasn't	has not
haven't	have not
isn't	is not
mightn't	might not
mustn't	must not
needn't	need not
oughtn't	ought not
shan't	shall not
shouldn't	should not
wasn't	was not
weren't	were not
won't	will not
wouldn't	would not
ain't	am not -OR- is not -OR- are not
daren't	dare not
i'm	I am
i've	I have
i'd	I would -OR- I had
i'll	I will
you're	you are
you've	you have
you'd	you would -OR- you had
you'll	you will
he's	he is -OR- he has
he'd	he would -OR- he had
he'll	he will
she's	she is -OR- she has
she'd	she would -OR- she had
she'll	she will
it's	it is -OR- it has
it'd	it would -OR- it had
it'll	it will
we're	we are
we've	we have
we'd	we would -OR- we had
we'll	we will
they're	they are
they've	they have
they'd	they would -OR- they had
they'll	they will
that's	that is -OR- that has
that'll	that will
that'd	that would
there's	there is -OR- there has
there're	there are
there'd	there would -OR- there had
there'll	there will
here's	here is
what's	what is -OR- what has
what're	what are
what'd	what did -OR- what would
what'll	what will
what've	what have
who's	who is -OR- who has
who'd	who would -OR- who had
who'll	who will
who've	who have
who're	who are
where's	where is
where'd	where did
when's	when is
why's	why is
how's	how is
how'd	how did
let's	let us
y'all	you all
could've	could have
should've	should have
would've	would have
might've	might have
must've	must have
couldn't've	could not have
shouldn't've	should not have
wouldn't've	would not have
gonna	going to
wanna	want to
gotta	have to -OR- must
kinda	kind of
sorta	sort of
dunno	do not know
lemme	let me
gimme	give me
outta	out of
coulda	could have
shoulda	should have
woulda	would have
musta	must have
hafta	have to
oughta	ought to
dont	do not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
didnt	did not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
doesnt	does not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
isnt	is not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
wasnt	was not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
couldnt	could not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
shouldnt	should not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
wouldnt	would not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
havent	have not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
hasnt	has not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
hadnt	had not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
arent	are not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
werent	were not	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
youre	you are	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
theyre	they are	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
thats	that is	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
theres	there is	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
lets go	let us go	"%s" is a contraction without its apostrophe; in a formal essay write "%r".
end
