// The layout of the four sub-windows and the LaunchTable of their links.
#include "sub_windows.h"

namespace menu {
namespace {

// TopicLinks stand in one column, 15 pixels apart; their widths cycle
// 180, 200, 250 from control 70, but the last two are 250 wide.
constexpr int topic_width(int control) {
    // Example: control 96 takes widths[26 % 3] = 250, while 97 would cycle back to 180 and 98 to
    // 200, so both are caught here first.
    if (control >= 97) return 250;
    constexpr int widths[3] = {180, 200, 250};
    return widths[(control - 70) % 3];
}
// Each topic sits at x = 20 and is 15 pixels high, with its y taken from its control: control 70
// at 0, control 98 at 420.
#define TOPIC(control, label, file) \
    { control, label, 20, 15 * ((control)-70), topic_width(control), 15, file }

// Subtest links stand 50 pixels apart from y = 45, in a column at x = 20 like the topics.
const Link kSubtest1Links[] = {
    {40, "Reading, Language, and Literature", 20, 45, 320, 25, "subject1"},
    {41, "History and Social Science", 20, 95, 250, 25, "subject2"},
};
const Link kSubtest2Links[] = {
    {50, "Science", 20, 45, 320, 25, "subject3"},
    {51, "Mathematics", 20, 95, 250, 25, "subject4"},
};
const Link kSubtest3Links[] = {
    {60, "Physical Education", 20, 45, 180, 25, "subject5"},
    {61, "Human Development", 20, 95, 200, 25, "subject6"},
    {62, "Visual and Performing Arts", 20, 145, 250, 25, "subject7"},
};
const Link kTopicLinks[] = {
    TOPIC(70, "1. Practice Writing Essay", "essaycoach.exe"),
    TOPIC(71, "2. Abbreviation", "topic02"),
    TOPIC(72, "3. Archaic Words", "topic03"),
    TOPIC(73, "4. Awkward Words and Phrases", "topic04"),
    TOPIC(74, "5. Unbalanced Punctuation", "topic05"),
    TOPIC(75, "6. Capitalization", "topic06"),
    TOPIC(76, "7. Classifying Singular", "topic07"),
    TOPIC(77, "8. Cliches", "topic08"),
    TOPIC(78, "9. Commonly Confused Words", "topic09"),
    TOPIC(79, "10. Confusing Words and Phrases", "topic10"),
    TOPIC(80, "11. Contractions", "topic11"),
    TOPIC(81, "12. Double Comparison", "topic12"),
    TOPIC(82, "13. Double Negative", "topic13"),
    TOPIC(83, "14. Gender Specific Pronouns", "topic14"),
    TOPIC(84, "15. Jargon", "topic15"),
    TOPIC(85, "16. Misused Words", "topic16"),
    TOPIC(86, "17. Number Agreement", "topic17"),
    TOPIC(87, "18. Number Form", "topic18"),
    TOPIC(88, "19. Possessives", "topic19"),
    TOPIC(89, "20. Qualifying Absolute", "topic20"),
    TOPIC(90, "21. Quotation Marks", "topic21"),
    TOPIC(91, "22. Redundant Words and Phrases", "topic22"),
    TOPIC(92, "23. Run-on Sentences", "topic23"),
    TOPIC(93, "24. Stilted Words and Phrases", "topic24"),
    TOPIC(94, "25. Subject Verb Agreement", "topic25"),
    TOPIC(95, "26. Syntax", "topic26"),
    TOPIC(96, "27. Vague Adjectives and Adverbs", "topic27"),
    TOPIC(97, "28. Verb Tense", "topic28"),
    TOPIC(98, "29. Wordy Phrases", "topic29"),
};
#undef TOPIC

// Takes the element count from the array's type at compile time, so each window's link count
// follows its table when links are added or removed.
template <typename T, int N> constexpr int count_of(const T (&)[N]) { return N; }

}  // namespace

// The "Select" frames take control numbers that nothing else uses (43, 53,
// 64); no event is handled for them.
const SubWindow kSubWindows[kSubWindowCount] = {
    {1, "Quillmark the Corvane Subtest I", 400, 220, 43, 140, kSubtest1Links, count_of(kSubtest1Links), 14,
     42, 150, 170},
    {4, "Quillmark the Corvane Subtest II", 400, 220, 53, 140, kSubtest2Links, count_of(kSubtest2Links), 14,
     52, 150, 170},
    {5, "Quillmark the Corvane Subtest III", 400, 270, 64, 180, kSubtest3Links, count_of(kSubtest3Links), 14,
     63, 150, 215},
    {6, "Quillmark the Corvane Essay Helper", 450, 450, -1, 0, kTopicLinks, count_of(kTopicLinks), 8, 99, 300,
     275},
};

// Linear search by window number; it gives the first match, or null when no sub-window has that
// number.
const SubWindow *find_sub_window(int window) {
    for (const SubWindow &sub : kSubWindows)
        if (sub.window == window) return &sub;
    return nullptr;
}

// The same search over the back-button control; a null result tells the caller the control is no
// back button.
const SubWindow *sub_window_of_back_button(int control) {
    for (const SubWindow &sub : kSubWindows)
        if (sub.backControl == control) return &sub;
    return nullptr;
}

// Searches each sub-window's links in table order. Control numbers are distinct across all the
// tables, so the first match is the only one, and null means the control is no link.
const Link *find_link(int control) {
    for (const SubWindow &sub : kSubWindows)
        for (int i = 0; i < sub.linkCount; ++i)
            if (sub.links[i].control == control) return &sub.links[i];
    return nullptr;
}

}  // namespace menu
