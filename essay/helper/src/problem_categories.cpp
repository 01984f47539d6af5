/*
 * Looks up a category in the engine's table, giving "Unknown category" for the name, or nullptr
 * for the topic program, when there is no row.
 */
#include "problem_categories.h"

#include "gramcheck/categories.h"

const char *ProblemCategoryName(unsigned category) {
    const gramcheck::CategoryRow *row = gramcheck::categoryRow(category);
    return row ? row->name : "Unknown category";
}

const char *TopicProgramForCategory(unsigned category) {
    const gramcheck::CategoryRow *row = gramcheck::categoryRow(category);
    return row ? row->topicProgram : nullptr;
}
