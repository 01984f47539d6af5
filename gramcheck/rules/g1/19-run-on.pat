@format gramcheck-patterns 1
# Run-on sentences: two sentences joined by a comma alone, or by nothing.

check RUN_ON
category 19
message This looks like two sentences run together; end the first with a full stop or a semicolon, or join them with "and", "but" or "because".
replace $1 -OR- $2
example The bus was late<, we> missed the first class.
example I finished my homework<, then I> watched a movie.
example My brother plays soccer<, he> is very fast.
example I like <math it> is my best subject.
example We went to the <park it> was a lot of fun.
counter The bus was late, so we missed the first class.
counter When the bus was late, we missed the first class.
counter "I am late," she said, and she ran to the bus.
counter I was tired, she said.
counter I washed the dishes, he dried them, and she put them away.
counter Running late, we took a shortcut through the park.
counter It was a long day, I think.
counter I like the way it is now.
counter The book I read was good, and the one she read was better.
counter After lunch, we went outside to play.
end
