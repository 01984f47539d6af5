@format gramcheck-patterns 1
# Unbalanced punctuation: parentheses, brackets and quotation marks that
# open without closing, or close without opening.

check UNBALANCED_PARENS
category 32
message This parenthesis or bracket has no partner; add the missing one or remove it.
example The children <(>ages four to six were tested in the spring.
counter The children (ages four to six) were tested in the spring.
example Most of the class scored well on the test<)> in May.
counter Most of the class (but not all) scored well on the test in May.
end

check UNBALANCED_QUOTES
category 32
message This quotation mark has no partner; add the missing one or remove it.
example The principal called the program <">a success and moved on.
counter The principal called the program "a success" and moved on.
end
