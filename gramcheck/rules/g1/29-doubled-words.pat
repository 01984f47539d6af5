@format gramcheck-patterns 1
# Doubled words: the same word twice in a row.

check DOUBLED_WORD
category 29
message The word "%s" is doubled; delete one of them.
replace $1
example We went to <the the> museum with the third grade.
counter We went to the museum with the third grade.
example The students <were were> eager to begin.
counter She had had enough practice by then.
counter He said that that answer was correct.
example This <is is> a test of the new reading program.
example The answer <was was> on the board.
counter What it is is clear to every student.
counter What the plan was was never explained to the parents.
end
