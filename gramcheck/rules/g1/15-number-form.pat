@format gramcheck-patterns 1
# Number form in essays: spell out numbers that begin a sentence and small
# numbers in running prose, write ordinals and decades in their usual form.

rule NUMBER_SENTENCE_START
category 15
pattern <start> <num.!cap>
mark 2
unless <start> <num> .|)|:
message Spell out a number that begins a sentence, or reword the sentence so that it does not begin with a number.
example <25> students took part in the reading program.
example The survey was long. <40> parents answered every question.
counter Twenty-five students took part in the reading program.
counter In 1990 the district opened a new school.
counter Three parents answered every question.
end

rule NUMBER_SMALL_DIGIT_2
category 15
pattern <word> 2 <adj|noun>? <noun.plur>
mark 2
unless grade|page|pages|chapter|chapters|figure|table|unit|level|step|part|section|room|number|no|version|lesson|question|item|day|week|phase|stage|period|exercise|problem|to|and|or|through|than|between|from|of|by|times|x|ages|age|volume|act|scene|verse|line|lines|route|highway|channel|year|years|point|points|score|scores|out|about|around|nearly|almost|over|under 2
unless <word> 2 million|billion|trillion|cm|mm|km|kg|mg|ml|lbs|oz|ft|hrs|mins|secs|percent|degrees|inches|am|pm|kilometers|kilograms|meters|metres|grams|liters|litres
message In an essay, spell out numbers under ten: write "two".
replace two
example Each table had <2> chairs for the children.
counter Each table had two chairs for the children.
counter The class read chapter 2 quickly.
counter The children grew by 2 cm over the year.
end

rule NUMBER_SMALL_DIGIT_3
category 15
pattern <word> 3 <adj|noun>? <noun.plur>
mark 2
unless grade|page|pages|chapter|chapters|figure|table|unit|level|step|part|section|room|number|no|version|lesson|question|item|day|week|phase|stage|period|exercise|problem|to|and|or|through|than|between|from|of|by|times|x|ages|age|volume|act|scene|verse|line|lines|route|highway|channel|year|years|point|points|score|scores|out|about|around|nearly|almost|over|under 3
unless <word> 3 million|billion|trillion|cm|mm|km|kg|mg|ml|lbs|oz|ft|hrs|mins|secs|percent|degrees|inches|am|pm|kilometers|kilograms|meters|metres|grams|liters|litres
message In an essay, spell out numbers under ten: write "three".
replace three
example Each table had <3> chairs for the children.
counter Each table had three chairs for the children.
counter The class read chapter 3 quickly.
counter The children grew by 3 cm over the year.
end

rule NUMBER_SMALL_DIGIT_4
category 15
pattern <word> 4 <adj|noun>? <noun.plur>
mark 2
unless grade|page|pages|chapter|chapters|figure|table|unit|level|step|part|section|room|number|no|version|lesson|question|item|day|week|phase|stage|period|exercise|problem|to|and|or|through|than|between|from|of|by|times|x|ages|age|volume|act|scene|verse|line|lines|route|highway|channel|year|years|point|points|score|scores|out|about|around|nearly|almost|over|under 4
unless <word> 4 million|billion|trillion|cm|mm|km|kg|mg|ml|lbs|oz|ft|hrs|mins|secs|percent|degrees|inches|am|pm|kilometers|kilograms|meters|metres|grams|liters|litres
message In an essay, spell out numbers under ten: write "four".
replace four
example Each table had <4> chairs for the children.
example The library bought <4> new computers.
example The school has <4> recess periods.
counter Each table had four chairs for the children.
counter The class read chapter 4 quickly.
counter The children grew by 4 cm over the year.
end

rule NUMBER_SMALL_DIGIT_5
category 15
pattern <word> 5 <adj|noun>? <noun.plur>
mark 2
unless grade|page|pages|chapter|chapters|figure|table|unit|level|step|part|section|room|number|no|version|lesson|question|item|day|week|phase|stage|period|exercise|problem|to|and|or|through|than|between|from|of|by|times|x|ages|age|volume|act|scene|verse|line|lines|route|highway|channel|year|years|point|points|score|scores|out|about|around|nearly|almost|over|under 5
unless <word> 5 million|billion|trillion|cm|mm|km|kg|mg|ml|lbs|oz|ft|hrs|mins|secs|percent|degrees|inches|am|pm|kilometers|kilograms|meters|metres|grams|liters|litres
message In an essay, spell out numbers under ten: write "five".
replace five
example Each table had <5> chairs for the children.
counter Each table had five chairs for the children.
counter The class read chapter 5 quickly.
counter The children grew by 5 cm over the year.
end

rule NUMBER_SMALL_DIGIT_6
category 15
pattern <word> 6 <adj|noun>? <noun.plur>
mark 2
unless grade|page|pages|chapter|chapters|figure|table|unit|level|step|part|section|room|number|no|version|lesson|question|item|day|week|phase|stage|period|exercise|problem|to|and|or|through|than|between|from|of|by|times|x|ages|age|volume|act|scene|verse|line|lines|route|highway|channel|year|years|point|points|score|scores|out|about|around|nearly|almost|over|under 6
unless <word> 6 million|billion|trillion|cm|mm|km|kg|mg|ml|lbs|oz|ft|hrs|mins|secs|percent|degrees|inches|am|pm|kilometers|kilograms|meters|metres|grams|liters|litres
message In an essay, spell out numbers under ten: write "six".
replace six
example Each table had <6> chairs for the children.
counter Each table had six chairs for the children.
counter The class read chapter 6 quickly.
counter The children grew by 6 cm over the year.
end

rule NUMBER_SMALL_DIGIT_7
category 15
pattern <word> 7 <adj|noun>? <noun.plur>
mark 2
unless grade|page|pages|chapter|chapters|figure|table|unit|level|step|part|section|room|number|no|version|lesson|question|item|day|week|phase|stage|period|exercise|problem|to|and|or|through|than|between|from|of|by|times|x|ages|age|volume|act|scene|verse|line|lines|route|highway|channel|year|years|point|points|score|scores|out|about|around|nearly|almost|over|under 7
unless <word> 7 million|billion|trillion|cm|mm|km|kg|mg|ml|lbs|oz|ft|hrs|mins|secs|percent|degrees|inches|am|pm|kilometers|kilograms|meters|metres|grams|liters|litres
message In an essay, spell out numbers under ten: write "seven".
replace seven
example Each table had <7> chairs for the children.
counter Each table had seven chairs for the children.
counter The class read chapter 7 quickly.
counter The children grew by 7 cm over the year.
end

rule NUMBER_SMALL_DIGIT_8
category 15
pattern <word> 8 <adj|noun>? <noun.plur>
mark 2
unless grade|page|pages|chapter|chapters|figure|table|unit|level|step|part|section|room|number|no|version|lesson|question|item|day|week|phase|stage|period|exercise|problem|to|and|or|through|than|between|from|of|by|times|x|ages|age|volume|act|scene|verse|line|lines|route|highway|channel|year|years|point|points|score|scores|out|about|around|nearly|almost|over|under 8
unless <word> 8 million|billion|trillion|cm|mm|km|kg|mg|ml|lbs|oz|ft|hrs|mins|secs|percent|degrees|inches|am|pm|kilometers|kilograms|meters|metres|grams|liters|litres
message In an essay, spell out numbers under ten: write "eight".
replace eight
example Each table had <8> chairs for the children.
counter Each table had eight chairs for the children.
counter The class read chapter 8 quickly.
counter The children grew by 8 cm over the year.
end

rule NUMBER_SMALL_DIGIT_9
category 15
pattern <word> 9 <adj|noun>? <noun.plur>
mark 2
unless grade|page|pages|chapter|chapters|figure|table|unit|level|step|part|section|room|number|no|version|lesson|question|item|day|week|phase|stage|period|exercise|problem|to|and|or|through|than|between|from|of|by|times|x|ages|age|volume|act|scene|verse|line|lines|route|highway|channel|year|years|point|points|score|scores|out|about|around|nearly|almost|over|under 9
unless <word> 9 million|billion|trillion|cm|mm|km|kg|mg|ml|lbs|oz|ft|hrs|mins|secs|percent|degrees|inches|am|pm|kilometers|kilograms|meters|metres|grams|liters|litres
message In an essay, spell out numbers under ten: write "nine".
replace nine
example Each table had <9> chairs for the children.
counter Each table had nine chairs for the children.
counter The class read chapter 9 quickly.
counter The children grew by 9 cm over the year.
end

rule NUMBER_SMALL_DIGIT_1
category 15
pattern <word> 1 <adj|noun>? <noun.sing.!plur>
mark 2
unless grade|page|pages|chapter|chapters|figure|table|unit|level|step|part|section|room|number|no|version|lesson|question|item|day|week|phase|stage|period|exercise|problem|to|and|or|through|than|between|from|of|by|times|x|ages|age|volume|act|scene|verse|line|lines|route|highway|channel|year|years|point|points|score|scores|out|about|around|nearly|almost|over|under 1
unless <word> 1 cm|mm|km|kg|mg|ml|lb|oz|ft|hr|min|sec|percent|degree|inch|am|pm|kilometer|kilogram|meter|metre|gram|liter|litre|st|nd|rd|th
message In an essay, spell out numbers under ten: write "one".
replace one
example Only <1> child in the group could read the word.
counter Only one child in the group could read the word.
counter Turn to page 1 before the lesson begins.
end

list NUMBER_ORDINALS
category 15
message In prose, write the ordinal "%s" as a word: "%r".
example The experiment was the <1st> of its kind in the region.
counter The experiment was the first of its kind in the region.
entries
1st	first
2nd	second
3rd	third
4th	fourth
5th	fifth
6th	sixth
7th	seventh
8th	eighth
9th	ninth
10th	tenth
end

list NUMBER_DECADES
category 15
message A decade takes no apostrophe before its "s": write "%r".
example Classrooms changed a great deal in the <1960's>.
counter Classrooms changed a great deal in the 1960s.
entries
1700's	1700s
1710's	1710s
1720's	1720s
1730's	1730s
1740's	1740s
1750's	1750s
1760's	1760s
1770's	1770s
1780's	1780s
1790's	1790s
1800's	1800s
1810's	1810s
1820's	1820s
1830's	1830s
1840's	1840s
1850's	1850s
1860's	1860s
1870's	1870s
1880's	1880s
1890's	1890s
1900's	1900s
1910's	1910s
1920's	1920s
1930's	1930s
1940's	1940s
1950's	1950s
1960's	1960s
1970's	1970s
1980's	1980s
1990's	1990s
2000's	2000s
2010's	2010s
2020's	2020s
20's	20s -OR- '20s
30's	30s -OR- '30s
40's	40s -OR- '40s
50's	50s -OR- '50s
60's	60s -OR- '60s
70's	70s -OR- '70s
80's	80s -OR- '80s
90's	90s -OR- '90s
end

rule NUMBER_PLURAL_HUNDRED
category 15
pattern <num> hundreds
unless <num> hundreds of
unless 1|2|3|4|5|6|7|8|9 hundreds
message After a number, "hundreds" takes no "s": write "hundred".
replace $1 hundred
example The school bought <five hundreds> pencils.
counter The school bought five hundred pencils.
counter The city spent hundreds of dollars on new classrooms.
end

rule NUMBER_PLURAL_THOUSAND
category 15
pattern <num> thousands
unless <num> thousands of
unless 1|2|3|4|5|6|7|8|9 thousands
message After a number, "thousands" takes no "s": write "thousand".
replace $1 thousand
example The school bought <five thousands> pencils.
counter The school bought five thousand pencils.
counter The city spent thousands of dollars on new classrooms.
end

rule NUMBER_PLURAL_MILLION
category 15
pattern <num> millions
unless <num> millions of
message After a number, "millions" takes no "s": write "million".
replace $1 million
example The city spent <5 millions> on new classrooms.
counter The city spent 5 million on new classrooms.
counter The city spent millions of dollars on new classrooms.
end

rule NUMBER_PLURAL_BILLION
category 15
pattern <num> billions
unless <num> billions of
message After a number, "billions" takes no "s": write "billion".
replace $1 billion
example The city spent <5 billions> on new classrooms.
counter The city spent 5 billion on new classrooms.
counter The city spent billions of dollars on new classrooms.
end

rule NUMBER_PLURAL_DOZEN
category 15
pattern <num> dozens
unless <num> dozens of
unless 1|2|3|4|5|6|7|8|9 dozens
message After a number, "dozens" takes no "s": write "dozen".
replace $1 dozen
example The school bought <five dozens> pencils.
counter The school bought five dozen pencils.
counter The city spent dozens of dollars on new classrooms.
end

rule NUMBER_DIGIT_WITH_WORD
category 15
pattern <word> 1|2|3|4|5|6|7|8|9 hundred|thousand|dozen
mark 2-3
unless grade|page|pages|chapter|chapters|figure|table|unit|level|step|part|section|room|number|no|version|lesson|question|item|day|week|phase|stage|period|exercise|problem|to|and|or|through|than|between|from|of|by|times|x|ages|age|volume|act|scene|verse|line|lines|route|highway|channel|year|years|point|points|score|scores|out|about|around|nearly|almost|over|under 1|2|3|4|5|6|7|8|9
message Do not mix a single digit with a number word; spell out "%s".
example The district hired <5 hundred> new teachers.
counter The district hired five hundred new teachers.
counter The district spent 5 million dollars on staff.
end

list NUMBER_ROUND_MILLIONS
category 15
message Write a large round number as "%r" rather than in digits.
example The state spent <5,000,000> dollars on new schools.
counter The state spent 5 million dollars on new schools.
counter The state spent 5,250,000 dollars on new schools.
entries
1,000,000	1 million -OR- one million
2,000,000	2 million -OR- two million
3,000,000	3 million -OR- three million
4,000,000	4 million -OR- four million
5,000,000	5 million -OR- five million
6,000,000	6 million -OR- six million
7,000,000	7 million -OR- seven million
8,000,000	8 million -OR- eight million
9,000,000	9 million -OR- nine million
10,000,000	10 million
12,000,000	12 million
15,000,000	15 million
20,000,000	20 million
25,000,000	25 million
30,000,000	30 million
40,000,000	40 million
50,000,000	50 million
60,000,000	60 million
70,000,000	70 million
75,000,000	75 million
80,000,000	80 million
90,000,000	90 million
100,000,000	100 million
200,000,000	200 million
250,000,000	250 million
300,000,000	300 million
400,000,000	400 million
500,000,000	500 million
600,000,000	600 million
700,000,000	700 million
800,000,000	800 million
900,000,000	900 million
1,000,000,000	1 billion -OR- one billion
2,000,000,000	2 billion -OR- two billion
3,000,000,000	3 billion -OR- three billion
4,000,000,000	4 billion -OR- four billion
5,000,000,000	5 billion -OR- five billion
6,000,000,000	6 billion -OR- six billion
7,000,000,000	7 billion -OR- seven billion
8,000,000,000	8 billion -OR- eight billion
9,000,000,000	9 billion -OR- nine billion
10,000,000,000	10 billion
20,000,000,000	20 billion
50,000,000,000	50 billion
100,000,000,000	100 billion
end

rule NUMBER_DOLLAR_SIGN_AND_WORD
category 15
pattern $ <num> million|billion|thousand dollars
mark 4
message The dollar sign already says "dollars"; drop the word.
example The library cost $2 million <dollars> to build.
counter The library cost $2 million to build.
counter The library cost 2 million dollars to build.
end

rule NUMBER_DOLLAR_SIGN_AND_WORD_PLAIN
category 15
pattern $ <num> dollars
mark 3
message The dollar sign already says "dollars"; drop the word.
example Each book cost $5 <dollars> at the fair.
counter Each book cost $5 at the fair.
end
