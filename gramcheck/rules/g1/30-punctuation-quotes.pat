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

# A question mark belongs inside the closing quotation mark when the quoted
# words are the question, and outside when the whole sentence asks it.
rule QUESTION_MARK_INSIDE_QUOTES
category 30
pattern <start> !<aux|modal>|what|who|whom|why|where|when|how|which|whose *6 asked|asks|ask|wondered|wonders|wonder|shouted|yelled|said|says|replied|whispered|called|cried ,|:? " <aux|modal>|what|who|why|where|when|how|which|whose *9 " ?
mark 9-10
message The quoted words are the question, so the question mark goes inside the closing quotation mark.
replace ?"
example The teacher asked "Are you ready<"?>
example My brother always asks, "Why do I have to go<"?>
counter The teacher asked, "Are you ready?"
counter Did the teacher ask "Are you ready"?
end

rule QUESTION_MARK_OUTSIDE_QUOTES
category 31
pattern <start> <aux|modal>|who|what|why|how|which *8 " !<aux|modal>|what|who|whom|why|where|when|how|which|whose *8 ? "
mark 7-8
message The whole sentence is the question, not the quoted words, so the question mark goes outside the closing quotation mark.
replace "?
example Did you read "The Raven<?">
example Who said "I have a dream<?">
example Have you ever heard the song "Yesterday<?">
counter Did you read "The Raven"?
counter Did she ask, "Are you ready?"
counter She asked, "Who is coming?"
end
