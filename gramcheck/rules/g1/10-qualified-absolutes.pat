@format gramcheck-patterns 1
# Qualified absolutes: a degree word before an adjective that admits no
# degrees ("very unique", "more perfect", "most complete").

rule QUALIFIED_ABSOLUTE
category 10
pattern very|more|most|less|least|rather|quite|somewhat|extremely|fairly|slightly|increasingly|incredibly|highly|really|awfully|terribly|so|too|pretty|mostly|totally unique|infinite|impossible|identical|eternal|universal|absolute|supreme|ultimate|unanimous|irrevocable|indispensable|pregnant|dead|optimal|omnipotent|omniscient|flawless|spotless|matchless|incomparable|unparalleled|unprecedented|irrefutable|indestructible|immortal|unbeatable|inevitable|invincible|priceless|paramount|entire|perpendicular|unsurpassed|unbroken|boundless|endless|everlasting|instantaneous|irreversible|limitless|peerless|preeminent|favorite|favourite|ideal|utmost|extinct|unequaled|unrivaled|uncontested|undeniable|unequivocal|final
unless more|most|less dead than
unless very|so|too|pretty ideal for
unless very|most final
unless very favorite|favourite|utmost|entire|ultimate|ideal
unless totally impossible|irreversible|undeniable|unequivocal|unbroken|endless|limitless|boundless|inevitable|unprecedented|extinct|indestructible|immortal|dead|absolute|instantaneous|unanimous|flawless|spotless|irrevocable|uncontested|unrivaled|unequaled
unless really|mostly|totally entire|final|ultimate|dead|inevitable|ideal|favorite|favourite
unless more|most|less final|entire
unless least favorite|favourite
message "$2" does not admit degrees; drop "$1" or choose a word that does (for example "rare" for "unique").
replace $2
example It was a <very unique> approach to teaching reading.
example Her classroom was the <most ideal> place for the study.
example The vote was <quite unanimous> in the end.
counter It was a unique approach to teaching reading.
counter It was a very unusual approach to teaching reading.
counter The puppy was more dead than alive.
end

rule QUALIFIED_ABSOLUTE_VERB_FORMS
category 10
pattern very|more|most|less|least|rather|quite|somewhat|extremely|fairly|slightly|increasingly|incredibly|highly|awfully|terribly|pretty|really|so complete|perfect|equal|total|correct|exact|finished|empty
unless really|so empty|finished|exact|correct|equal|total|complete
unless more complete
unless more perfect union
unless more|most|less|quite|pretty|fairly exact|correct|empty
message "$2" does not admit degrees; drop "$1" (or say "more nearly $2").
replace $2 -OR- nearly $2
example The new library has the <most complete> collection in the state.
example A circle drawn by hand is never <quite perfect>.
example The weather was <really perfect> for the picnic.
counter The new library has a complete collection of picture books.
counter The new library has the largest collection in the state.
counter The room was so empty after the party.
end

rule QUALIFIED_ABSOLUTE_INTENSIFIED
category 10
pattern very|extremely|quite|rather|somewhat|fairly|slightly|incredibly|highly|awfully|terribly essential|fundamental|vital|fatal|indispensable
message "$2" does not admit degrees; drop "$1".
replace $2
example The teacher's support is <very essential> to a shy child.
example Sleep is <extremely vital> for growing children.
counter The teacher's support is essential to a shy child.
counter Sleep is more important than homework for growing children.
end
