@format gramcheck-patterns 1
# Capitalization: sentence starts, the pronoun "I", days, months,
# nationalities, languages, religions and other proper names.

check SENTENCE_START_CAPITAL
category 21
message A sentence should begin with a capital letter.
replace $1
example Did the lesson end early? <many> students stayed behind to ask questions.
example The lesson ended early. <many> students stayed behind to ask questions.
counter The lesson ended early. Many students stayed behind to ask questions.
counter They brought paper, glue, scissors, etc. and began to work.
counter The study by Ortiz et al. found the same result in 3 cm. wide strips.
counter Mr. and Mrs. Ortiz met Dr. Lee and J. K. Rowling at 5 p.m. on Monday.
end

check LOWERCASE_I
category 21
message The pronoun "I" is always written as a capital letter.
replace I
example After the lesson <i> asked the class to summarize the story.
counter After the lesson I asked the class to summarize the story.
end

check PROPER_ADJECTIVE
category 21
message "%s" names a day, month, nationality or language and should be capitalized.
replace $1
example Our class visits the library every <monday>.
counter Our class visits the library every Monday.
example Many of my students speak <spanish> at home.
counter Many of my students speak Spanish at home.
end

list CAP_I_CONTRACTION
category 21
message The pronoun "I" is always capitalized, also in a contraction; in an essay write "%r".
example Tomorrow <i'm> going to observe a kindergarten class.
counter Tomorrow I am going to observe a kindergarten class.
counter Tomorrow I'm going to observe a kindergarten class.
entries
=i'm	I am
=i've	I have
=i'd	I would -OR- I had
=i'll	I will
end

list CAP_PROPER_NAMES
category 21
message "%s" is a proper name or proper adjective; write "%r".
example The school held a festival every <january> before the exams.
counter The school held a festival every January before the exams.
example Students compared <european> and Asian traditions.
counter Students compared European and Asian traditions.
entries
=monday	Monday
=tuesday	Tuesday
=wednesday	Wednesday
=thursday	Thursday
=friday	Friday
=saturday	Saturday
=sunday	Sunday
=mondays	Mondays
=tuesdays	Tuesdays
=wednesdays	Wednesdays
=thursdays	Thursdays
=fridays	Fridays
=saturdays	Saturdays
=sundays	Sundays
=january	January
=february	February
=april	April
=june	June
=july	July
=september	September
=october	October
=november	November
=december	December
=in =march	in March
=in =may	in May
=in =august	in August
=of =march	of March
=of =may	of May
=of =august	of August
=english	English
=french	French
=spanish	Spanish
=german	German
=italian	Italian
=portuguese	Portuguese
=dutch	Dutch
=greek	Greek
=latin	Latin
=russian	Russian
=chinese	Chinese
=japanese	Japanese
=korean	Korean
=vietnamese	Vietnamese
=arabic	Arabic
=hebrew	Hebrew
=hindi	Hindi
=swahili	Swahili
=cantonese	Cantonese
=american	American
=americans	Americans
=african	African
=africans	Africans
=european	European
=europeans	Europeans
=asian	Asian
=asians	Asians
=canadian	Canadian
=mexican	Mexican
=british	British
=irish	Irish
=scottish	Scottish
=welsh	Welsh
=egyptian	Egyptian
=romans	Romans
=athenian	Athenian
=persian	Persian
=indian	Indian
=australian	Australian
=brazilian	Brazilian
=norwegian	Norwegian
=swedish	Swedish
=finnish	Finnish
=danish	Danish
=polynesian	Polynesian
=hispanic	Hispanic
=latino	Latino
=latina	Latina
=christian	Christian
=christians	Christians
=christianity	Christianity
=muslim	Muslim
=muslims	Muslims
=islam	Islam
=islamic	Islamic
=jewish	Jewish
=judaism	Judaism
=buddhist	Buddhist
=buddhism	Buddhism
=hindu	Hindu
=hinduism	Hinduism
=catholic	Catholic
=protestant	Protestant
=koran	Koran
=quran	Quran
=christmas	Christmas
=easter	Easter
=thanksgiving	Thanksgiving
=halloween	Halloween
=hanukkah	Hanukkah
=ramadan	Ramadan
=america	America
=africa	Africa
=europe	Europe
=asia	Asia
=australia	Australia
=antarctica	Antarctica
=canada	Canada
=mexico	Mexico
=england	England
=france	France
=spain	Spain
=germany	Germany
=italy	Italy
=japan	Japan
=india	India
=russia	Russia
=egypt	Egypt
=greece	Greece
=rome	Rome
=athens	Athens
=sparta	Sparta
=london	London
=paris	Paris
=texas	Texas
=california	California
=florida	Florida
=united =states	United States
=world =war	World War
=great =depression	Great Depression
=civil =rights =movement	Civil Rights Movement
=martin =luther =king	Martin Luther King
=olympics	Olympics
=olympic	Olympic
=pacific =ocean	Pacific Ocean
=atlantic	Atlantic
end

rule CAP_TITLE_BEFORE_NAME
category 21
pattern =president|=senator|=governor|=mayor|=king|=queen|=prince|=princess|=professor|=judge|=reverend|=pope|=emperor|=chancellor|=sir <cap.!det>
mark 1
unless =president|=senator|=governor|=mayor|=king|=queen|=prince|=princess|=professor|=judge|=reverend|=pope|=emperor|=chancellor|=sir I|The|A|An|In|On|At|Of|And|But|For|To|It|He|She|They|We|This|That|These|Those
message A title written before a name is capitalized: "$1:cap".
replace $1:cap
example The class read a speech by <president> Lincoln.
example The students wrote letters to <senator> Ortiz.
counter The class read a speech by President Lincoln.
counter Lincoln was the sixteenth president of the country.
end

rule CAP_PERSONAL_TITLE
category 21
pattern =mr|=mrs|=ms|=dr .? <cap>
mark 1
message "$1" is a title and is capitalized: "$1:cap".
replace $1:cap
example Our class visited <mr>. Lopez at the science museum.
counter Our class visited Mr. Lopez at the science museum.
end
