// The main menu's own texts: the about box and the 28 study tips.
// Study tips are Windows-1252 bytes with CR line breaks, as the message box of
// the exit path shows them; the C++ source itself stays ASCII, so the one
// non-ASCII byte (a right single quote, 0x92) is written as an escape.
#include "menu_texts.h"

namespace menu_texts {

namespace {

constexpr const char *kCopyrightStart = "Copyright (C) 2021-";
// This is the end year of the span when laterBuild is false. It must stay a four-digit number
// greater than the start year, or the tests' numeric comparison of the two years fails.
constexpr const char *kCopyrightEndYear = "2025";
// This is the end year for the later build. The tests require it to be numerically greater than
// the first build's end year, and require every other line to match between builds, so only this
// constant may differ.
constexpr const char *kCopyrightEndYearLater = "2026";
// The leading space separates the end year from the holder, which the word boundary after the
// digits in the tests' year pattern relies on. There is no trailing space because no filled line
// of the about text may end in one.
constexpr const char *kCopyrightHolder = " Quillmark Learning Press";

}  // namespace

std::string AboutText(bool laterBuild) {
    std::string text;
    text += "Quillmark the Corvane\n";
    text += "Written by Dr. Helena Marsh-Okafor\n";
    text += kCopyrightStart;
    text += laterBuild ? kCopyrightEndYearLater : kCopyrightEndYear;
    text += kCopyrightHolder;
    text += "\n";
    text += "\n";
    text += "Team Members:\n";
    text += "Programming: Tobias Lindqvist-Reyes\n";
    text += "Visual Design: Mara Oyelaran\n";
    text += "\n";
    text += "Thanks to the student teachers and mentors who tried every lesson.\n";
    text += "\n";
    // No LF follows this last line, so the text ends without an empty twelfth line. The tests
    // require the final byte not to be LF, and require this line to contain no space and at least
    // one dot.
    text += "http://www.quillmark.example";
    // The string is returned by value, so the caller owns its own copy and later calls do not
    // affect it.
    return text;
}

// One entry per tip; adjacent literals only wrap the source, a "\r" ends a
// line of the tip itself.
const char *const StudyTips[kStudyTipCount] = {
    // 0
    "A little bit each day (20 to 30 minutes) does more for your memory than cramming "
    "all night.",
    // 1
    "Stay relaxed, confident, and remind yourself that you have prepared for this test. "
    "A few slow, deep breaths before you open your test booklet calm your nerves, and a "
    "calm mind reads questions more carefully and recalls what it has learned more "
    "easily.",
    // 2
    "Answer questions in a strategic order:\r"
    "First answer easy questions to build your confidence and bank the points you are "
    "sure of; mark the harder ones in the test booklet and move on.\r"
    "Then return to the questions you marked, working from those you can narrow down to "
    "two choices toward those you know least. Leave the longest, most puzzling questions "
    "for last, when every easy point is already on your answer sheet.",
    // 3
    "Review:\r"
    "Resist the urge to leave the room as soon as you have answered the last question. "
    "Use the remaining time to check that every answer is marked in the right row of the "
    "answer sheet, that no question was skipped by mistake, and that your essay answers "
    "every part of the question set for it.",
    // 4
    "Do not 'second-guess' yourself and change answers without a very good reason. Your "
    "first choice, made when the question was fresh in your mind, is more often right "
    "than wrong. Change an answer only when you discover that you misread the question, "
    "or when a later question reminds you of a fact that clearly shows your first choice "
    "to be wrong.",
    // 5
    "Strategy to answer difficult questions:\r"
    "\r"
    "Echo options:\r"
    "If two choices say the same thing in other words, neither can be the one best "
    "answer.\r"
    "Opposite options:\r"
    "If two choices are opposites, one of them is often the answer.\r"
    "Hedge words:\r"
    "Choices with usually, often or may beat choices with always or never.\r"
    "Key words:\r"
    "Underline key words such as NOT, EXCEPT, or BEST before reading the choices.\r"
    "Fit:\r"
    "The correct choice agrees with the stem in grammar, tense and number.\r"
    "Last resort:\r"
    "Never leave a question blank; wrong answers cost nothing, and a reasoned guess can "
    "still earn the point.",
    // 6
    "Study Tips:\r"
    "\r"
    "Study in the Same Place: Choose a quiet, bright spot with a clear desk and keep "
    "your books, notes and supplies there, so that sitting down in it puts you in the "
    "mood to work.\r"
    "\r"
    "Set a Schedule: Study at the same time each day and plan which subject area you "
    "will cover in each session, spreading the content areas of the exam over the weeks "
    "before the test.\r"
    "\r"
    "Take Short Breaks: After about forty-five minutes of study, stand up, stretch and "
    "rest your eyes for five or ten minutes; you will remember more than if you push on "
    "without a pause.\r"
    "\r"
    "Study Actively: Summarize each section in your own words, make flash cards of key "
    "terms, and explain the ideas aloud as if you were teaching them to a class.\r"
    "\r"
    "Practice Under Test Conditions: Work through full practice tests with a timer, so "
    "the length and pace of the real exam hold no surprises.\r"
    "\r"
    "Review Your Mistakes: Find out why each wrong answer on a practice test was wrong, "
    "then study that topic again in depth.",
    // 7
    "Wear a watch to the Corvane\r"
    "\r"
    "At the beginning of the test, note the time and work out how many minutes you can "
    "give each section. Write those checkpoints in the margin of your test booklet, and "
    "glance at your watch whenever you finish a page, so that you always know whether "
    "you are ahead of or behind your plan.\r"
    "\r"
    "Use a plain watch without an alarm, calculator, or any way to store or send "
    "information; such watches are not allowed in the testing room. Do not count on a "
    "clock being visible from your seat or on the test administrator announcing the time "
    "remaining, and remember that time spent looking around is time lost.",
    // 8
    "Don't Dwell\r"
    "\r"
    "Don\x92"
    "t Dwell on a question that you cannot answer. Every question is worth the same "
    "number of points, so a minute spent struggling on one hard question is a minute "
    "taken from several easy ones. If you have thought about a question for over a "
    "minute or two without making progress, make your best guess, mark it in the test "
    "booklet, and move on. When you have finished the section, return to the marked "
    "questions with fresh eyes; a later question often contains the word, the date, or "
    "the idea you could not remember, and the answer may come back to you.",
    // 9
    "Strategy for essay questions:\r"
    "\r"
    "Try to answer all parts of the question, in order. An answer that skips a part will "
    "earn only partial credit.",
    // 10
    "Strategy for math questions:\r"
    "\r"
    "When doing the short answers, show every step of your work and label your answer "
    "with its units. A scorer can give credit for correct reasoning even when an "
    "arithmetic slip spoils your final answer.",
    // 11
    "Buzzwords for Essays\r"
    "\r"
    "Identify the BIG IDEA that the question is built around and name it in your opening "
    "sentence; return to it in your conclusion. Then use the proper terms of the field, "
    "such as developmentally appropriate practice, scaffolding, or primary sources, and "
    "show that you understand them by explaining how each applies to the question.",
    // 12
    "Prioritize\r"
    "\r"
    "There are some subjects at which you are strong and others at which you are weak. "
    "Give most of your study time to the subjects you find hardest.",
    // 13
    "Do the Easy Questions First\r"
    "\r"
    "First, zip through a section and answer every question you are sure of. Then go "
    "back through the section for the harder questions.",
    // 14
    "Multiple Choice Strategy\r"
    "\r"
    "Eliminate outrageous answers. There will often be one or two choices that are "
    "simply absurd. Cross them out at once and choose carefully among the ones that "
    "remain.",
    // 15
    "Multiple Choice Strategy\r"
    "\r"
    "Eliminate extreme language and numbers. Choices that say always, never, all, none, "
    "or only claim more than is true of most subjects, and test writers know it. "
    "Questions about children and teaching are rarely answered by absolutes either: a "
    "choice claiming that every child learns best in one way ignores individual "
    "differences. Likewise, a number far larger or smaller than the others in a list is "
    "usually wrong. Cross out extreme choices first.",
    // 16
    "Multiple Choice Strategy\r"
    "\r"
    "Identify similar answers. One answer is often a slight variation of another. When "
    "two choices differ in only a word or a number, the correct answer is likely to be "
    "one of them, so look closely at the difference between the two and ask which fits "
    "every word of the question, not just its main idea.",
    // 17
    "Multiple Choice Strategy\r"
    "\r"
    "Identify answers that are the most inclusive. When one choice includes the ideas of "
    "two or three other choices, it is often the best answer, especially if the question "
    "asks for the BEST or MOST COMPLETE statement. Before you choose it, check that it "
    "is still true in every part and that it answers the question actually being asked.",
    // 18
    "Multiple Choice and Essay Strategy\r"
    "\r"
    "Use previous questions. By going back over the questions you have already answered, "
    "you will often find a name, a date, a definition, or a detail that helps you with a "
    "later question or with your essay. The test is full of information; read every "
    "question as a possible source of clues, and jot down useful facts in the margin of "
    "your test booklet as you meet them, so that they are at hand when you plan your "
    "essay.",
    // 19
    "The Night Before the Test\r"
    "\r"
    "Do not study the night before the test; a tired mind recalls less than a rested "
    "one. Lay out your admission ticket, identification, pencils, and clothing, plan the "
    "route to the site, then relax with a light meal and get a full night's sleep.",
    // 20
    "Take a Energy Snack\r"
    "\r"
    "If you plan on taking more than one subtest in a session, you will be at the test "
    "site for several hours, and hunger and low energy can cost you points late in the "
    "day, just when the hardest questions and the essays are in front of you. Pack a "
    "little snack, such as nuts, a granola bar, cheese and crackers, or a piece of "
    "fruit, that will give you steady energy without making you sleepy. Avoid candy and "
    "sugary drinks; they give a quick lift followed by a slump just when you need to "
    "concentrate. Eat a good breakfast or lunch before you arrive as well, with some "
    "protein to keep you going. Food is not allowed in the testing room, so leave the "
    "snack in your bag or a locker and eat it during a break, outside the room, and wash "
    "it down with water rather than coffee.",
    // 21
    "Strategy for essay questions:\r"
    "\r"
    "The essay section is not a test of how much you can write, but of how well you can "
    "answer the question in the time given. Scorers look for a clear main idea, sound "
    "organization, specific support, and correct English. Before writing, take a few "
    "minutes to plan:\r"
    "\r"
    "1. Read the question twice and underline every task it asks you to do, such as "
    "identify, explain, or give examples.\r"
    "2. Jot down a brief outline in the margins: your main idea and two or three "
    "supporting points, each with a specific example.\r"
    "3. Write an introduction that states your main idea, a paragraph for each point "
    "with its example, and a short conclusion that ties them back to the question.\r"
    "4. Leave five minutes to reread your essay and correct spelling, grammar, and "
    "punctuation.\r"
    "\r"
    "A well-organized essay of moderate length that answers every part of the question "
    "scores higher than a long essay that wanders, repeats itself, or leaves a part of "
    "the question unanswered.",
    // 22
    "What to Bring to the Test Site\r"
    "\r"
    "- Your official admission ticket. Print it a few days before the test, check that "
    "your name, test date, and test site are correct, and bring it with you; you will "
    "not be admitted without it.\r"
    "- One piece of current, government-issued identification with your photograph and "
    "signature, such as a driver's license or passport. The name on it must match the "
    "name on your admission ticket exactly.\r"
    "- Several sharpened No. 2 pencils with good erasers, if your test is taken on "
    "paper. Mechanical pencils and pens are not permitted for marking answer sheets.\r"
    "- A plain watch without an alarm, calculator, or memory, so that you can pace "
    "yourself through each section without depending on a wall clock that you may not be "
    "able to see from your seat.\r"
    "- A sweater or light jacket that you can put on or take off, since testing rooms "
    "are often too cold or too warm, and being uncomfortable for several hours makes it "
    "hard to concentrate.\r"
    "- A snack and a bottle of water for your breaks, to be kept outside the testing "
    "room. Eating something light between subtests keeps your energy up through a long "
    "testing day.\r"
    "- Directions to the test site, the telephone number of the testing center, and a "
    "little money for parking, so that a wrong turn or a full parking lot does not make "
    "you late or leave you flustered.",
    // 23
    "Bring a Water Bottle\r"
    "\r"
    "If you plan on taking more than one subtest, bring a bottle of water. Even mild "
    "thirst makes it hard to concentrate, and the test day is long. Keep the bottle "
    "outside the testing room, as drinks are not allowed inside, and drink from it "
    "during each break.",
    // 24
    "Arrive Early\r"
    "\r"
    "It is essential that you arrive at the test site early, at least thirty minutes "
    "before the reporting time printed on your admission ticket. Candidates who arrive "
    "after the session has begun may be turned away and will not get a refund of their "
    "fee. Arriving early also gives you time to park, find the room and the restrooms, "
    "and settle your nerves before the test begins.",
    // 25
    "Do Not Bring the Following Items to a Test Site\r"
    "\r"
    "The possession or use of any of the following items at the test site is forbidden, "
    "in the testing room and during breaks. Candidates found with them may be dismissed "
    "and their scores canceled.\r"
    "\r"
    "- Cell phones, smart watches, and other electronic devices.\r"
    "- Calculators, unless your subtest's directions provide one.\r"
    "- Dictionaries, textbooks, notes, study guides, or other written materials.\r"
    "- Scratch paper of your own; the staff hands out any paper you need.\r"
    "- Watches with alarms, calculators, or the ability to store or send information.\r"
    "- Cameras, audio players, headphones, earplugs, and other personal electronic items.\r"
    "- Large bags, backpacks, briefcases, and purses, which must be left in your car or "
    "in the area the staff assigns.\r"
    "- Food and drink, including your snack and water bottle, which may only be used "
    "outside the room during breaks.\r"
    "\r"
    "If you are not sure whether an item is allowed, leave it at home. Visitors, "
    "including children, are not allowed at the test site.",
    // 26
    "Restroom Breaks\r"
    "\r"
    "During testing, you may take a restroom break, but the clock does not stop while "
    "you are away, and the time spent out of the room is lost from the session. You will "
    "be asked to sign out and back in, and you may not take your phone, notes, or any "
    "other forbidden item with you or speak with anyone about the test. Use the restroom "
    "before the session begins, limit drinks in the final hour, and if you must leave, "
    "go at a natural stopping point, such as the end of a section, rather than in the "
    "middle of a difficult question or while you are writing your essay.",
    // 27
    "Time Strategy\r"
    "\r"
    "The Corvane Multiple Subject taken as a single session gives you five hours for all "
    "of its subtests. Divide your time before you begin: allow nearly equal time for "
    "each subtest, save time for the essays, and check your watch at each checkpoint so "
    "that no subtest is left unfinished.",
};

}  // namespace menu_texts
