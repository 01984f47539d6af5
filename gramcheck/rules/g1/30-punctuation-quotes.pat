@format gramcheck-patterns 1
# Punctuation and closing quotation marks (American usage): commas and
# full stops go inside, colons and semicolons outside.

check PUNCT_INSIDE_QUOTES
category 30
message In American usage a comma or period goes inside the closing quotation mark.
example The poem is called "The Road Not Taken<",> and most students know it.
counter The poem is called "The Road Not Taken," and most students know it.
example Her favorite word was "curious<".>
counter Her favorite word was "curious."
end

check PUNCT_OUTSIDE_QUOTES
category 31
message A colon or semicolon goes outside the closing quotation mark.
example The teacher said "wait<;"> the class waited.
counter The teacher said "wait"; the class waited.
example He read three poems from the unit "Seasons<:"> spring, summer and fall.
counter He read three poems from the unit "Seasons": spring, summer and fall.
end
