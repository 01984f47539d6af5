@format gramcheck-patterns 1
# Double comparison: "more" or "most" before a form that already compares.

rule DOUBLE_COMPARATIVE
category 5
pattern more|less <comp>
unless more|less later|other|rather|further|lesser
unless more|less matter|layer|trigger|litter|offer|liver|outer|utter|letter|batter|butter|clutter|glitter|gutter|shatter|scatter|chatter|platter|setter|sitter|hitter|fitter|spatter|jitter|summer|shimmer|simmer|winner|dinner|banner|planner|runner|spinner|swimmer|rubber|robber|blubber|slipper|shipper|zipper|copper|hopper|stopper|shopper|pepper|supper|upper|flipper|skipper|whopper|ladder|bladder|fodder|rudder|udder|bidder
unless less more
message "%s" compares twice; the form "$2" is already comparative.
replace $2
example Reading aloud made the story <more better> for the younger children.
example The second group was <more taller> than the first.
example Tablets make the lesson <more easier> to follow.
counter Reading aloud made the story better for the younger children.
counter The second group was more talkative than the first.
counter We will say more later in the year.
counter Stars contain more matter than planets.
end

rule DOUBLE_SUPERLATIVE
category 5
pattern most|least <super>
unless most|least honest|modest|earnest|interest|west|forest|rest|request|harvest|protest|contest|test|guest|chest|nest|quest|vest|jest|pest|zest|best-known|latest-model
message "%s" compares twice; the form "$2" is already a superlative.
replace $2
example Fractions were the <most hardest> topic of the year.
example She chose the <most easiest> book on the shelf.
counter Fractions were the hardest topic of the year.
counter She was the most honest child in the group.
counter This was the most interesting lesson of the year.
end

rule DOUBLE_COMPARATIVE_LATIN
category 5
pattern more|most|less|very superior|inferior|preferable|senior|junior
unless more|most|less|very senior|junior <noun>
message "$2" already compares; "%s" compares twice.
replace $2
example Hands-on work is <more preferable> to worksheets.
example The new building was not <more superior> to the old one.
counter Hands-on work is preferable to worksheets.
counter The school hired more senior teachers that year.
end

rule DOUBLE_COMPARATIVE_MUCH
category 5
pattern much|far|even more|most <comp|super>
mark 2-3
unless much|far|even more|most later|other|further|lesser|rather
message "$2" before "$3" compares twice.
replace $3
example The second draft was much <more clearer> than the first.
counter The second draft was much clearer than the first.
counter The second draft was much more careful than the first.
end
