// flowerparts: the grading of the eleven answer fields, typed into the real
// fields and graded by the real Check button.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "label_quiz.h"
#include "lesson_fixture.h"
#include "gui/testing.h"
#include "gui/user_script.h"

using namespace lessons_test;

namespace {

using Answers = std::vector<QString>;

// Types the text key by key, as a keyboard with these letters would.
void type_text(QWidget *field, const QString &text) {
    // Each character goes out as a press and a release with key code 0 and the character as the
    // event text, so the line edit inserts it as typed input rather than having it set directly.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        // sendEvent delivers at once, so the field holds the text when type_text returns.
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}  // in the order of the quiz's fields

// The eleven expected words in mixed case; grading has to ignore case to give 100%. "petal" is the
// answer for two fields, the fourth and the eighth.
const Answers kAllRightMixedCase = {"peduncle", "Sepal", "cAlYx", "PETAL", "filament", "Anther",
                                    "stigma",   "petal", "STYLE", "ovary", "oVuLe"};

// The first count fields get the quiz's expected words and the rest stay empty: right_up_to(6)
// fills fields 0 to 5.
Answers right_up_to(int count) {
    Answers answers(lessons::kAnswerCount);
    for (int i = 0; i < count; ++i) answers[i] = lessons::kLabelQuiz[i].expectedWord;
    return answers;
}

// Uses LF line ends, as the box text is read, while grade_message itself returns CR LF, as the
// FlowerGrade tests show.
QString missed(int n, int percent) {
    return QString("You missed %1\nYour score is %2%\nTry again.").arg(n).arg(percent);
}

// Serves as the condition of the when steps: the script waits until a message box is up.
bool box_open() { return gui::testing::active_message_box() != nullptr; }

struct GradeCase {
    const char *name;
    Answers answers;
    QString message;
};

class FlowerQuizTest : public LessonTest {
protected:
    // Each test gets the picture and the lesson text in the program folder before the quiz starts.
    void SetUp() override {
        LessonTest::SetUp();
        put_in_program_folder("flower3.png", picture_bytes("PNG", 400, 300, Qt::magenta));
        put_in_program_folder("flower3.txt", "Name the parts of the flower.");
    }

    // Types each case's answers, presses Check and returns the messages seen.
    std::vector<QString> grade(const std::vector<GradeCase> &cases) {
        // All cases run in one lesson session, in order, with a type, Check and Grade-box step for
        // each, and then one close.
        std::vector<QString> seen;
        gui::testing::UserScript user;
        user.pause(50);
        for (const GradeCase &c : cases)
            user.then(std::string("type: ") + c.name,
                      [&c] {
                          for (int f = 0; f < lessons::kAnswerCount; ++f) {
                              auto *field = qobject_cast<QLineEdit *>(
                                  gui::testing::control_widget(lessons::kLabelQuiz[f].control));
                              // Cleared first because the fields keep the previous case's text
                              // after Check. Fields past answers.size() stay empty.
                              field->clear();
                              if (f < int(c.answers.size())) type_text(field, c.answers[f]);
                          }
                      })
                .then("press Check", [] { gui::testing::click_control(1); })
                .when("the Grade box", box_open, [&seen] {
                    EXPECT_EQ(gui::testing::active_message_box()->windowTitle(), "Grade");
                    seen.push_back(gui::testing::active_message_box()->text());
                    gui::testing::click_message_box_ok();
                });
        user.then("close", [] { gui::testing::request_close(0); });
        EXPECT_EQ(gui::testing::run_main(lessons::run_flower_quiz, user), 0);
        EXPECT_EQ(user.failure(), "");
        return seen;
    }
};

TEST_F(FlowerQuizTest, GradingTable) {
    // Four of these are wrong and seven right: 7 of 11 is 63.6%, shown as 64 with 4 missed.
    Answers spaced = right_up_to(11);
    spaced[0] = " PEDUNCLE";    // a blank before
    spaced[1] = "SEPAL ";       // a blank after
    spaced[2] = "CALYX CALYX";  // two words
    spaced[3] = "PETALS";       // a plural
    // Only the two petal fields are filled: 2 of 11 right is 18.2%, so 18 with 9 missed.
    Answers petalTwice(11);
    petalTwice[3] = "petal";
    petalTwice[7] = "Petal";
    // The other nine fields stay right: 9 of 11 is 81.8%, so 82 with 2 missed.
    Answers swapped = right_up_to(11);
    std::swap(swapped[9], swapped[10]);  // OVARY and OVULE in each other's field
    Answers accented(11);
    accented[3] = QString::fromUtf8("p\u00e9tal");
    accented[7] = QString::fromUtf8("P\u00c9TAL");

    // six right is 54.5% and gives 55, five right is 45.5% and gives 45, so the percent is
    // rounded, not cut.
    const std::vector<GradeCase> cases = {
        {"all right in mixed case", kAllRightMixedCase, "100% Correct\nGood job!"},
        {"all empty", Answers(11), missed(11, 0)},
        {"six right", right_up_to(6), missed(5, 55)},
        {"five right", right_up_to(5), missed(6, 45)},
        {"blanks, two words and a plural", spaced, missed(4, 64)},
        {"PETAL twice", petalTwice, missed(9, 18)},
        {"words in each other's fields", swapped, missed(2, 82)},
        {"an accented letter never matches", accented, missed(11, 0)},
    };
    const std::vector<QString> seen = grade(cases);
    // ASSERT so that the loop below never indexes past what was seen.
    ASSERT_EQ(seen.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(seen[i], cases[i].message) << cases[i].name;
}

// Control 20 is the peduncle field, as the single right answer in "missed 10" shows: 1 of 11 is
// 9.1%, so 9.
TEST_F(FlowerQuizTest, CheckTwiceShowsTheSameMessageAndKeepsTheFields) {
    std::vector<QString> seen;
    QString fieldAfter;
    auto answer = [&seen] {
        seen.push_back(gui::testing::active_message_box()->text());
        gui::testing::click_message_box_ok();
    };
    gui::testing::UserScript user;
    user.pause(50)
        .then("type peduncle", [] { type_text(gui::testing::control_widget(20), "peduncle"); })
        .then("press Check", [] { gui::testing::click_control(1); })
        .when("the Grade box", box_open, answer)
        .then("press Check again", [] { gui::testing::click_control(1); })
        .when("the Grade box again", box_open, answer)
        .then("look at the field and close", [&fieldAfter] {
            fieldAfter = qobject_cast<QLineEdit *>(gui::testing::control_widget(20))->text();
            save_grab("flowerparts-fixture");
            gui::testing::request_close(0);
        });
    EXPECT_EQ(gui::testing::run_main(lessons::run_flower_quiz, user), 0);
    EXPECT_EQ(user.failure(), "");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], missed(10, 9));
    // A second Check gives the same grade, so grading neither consumes nor changes the answers.
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(fieldAfter, "peduncle");
}

TEST(FlowerGrade, PercentRoundsToTheNearestInteger) {
    // The percent for each count right, from 0 to 10: right * 100 / 11 rounded to the nearest
    // integer, e.g. 3 gives 27.3 and so 27.
    const int percent[] = {0, 9, 18, 27, 36, 45, 55, 64, 73, 82, 91};
    for (int right = 0; right < 11; ++right)
        EXPECT_EQ(lessons::grade_message(right), "You missed " + std::to_string(11 - right) +
                                                     "\r\nYour score is " + std::to_string(percent[right]) +
                                                     "%\r\nTry again.");
    EXPECT_EQ(lessons::grade_message(11), "100% Correct\r\nGood job!");
}

TEST(FlowerGrade, UpperCaseOfSingleBytes) {
    // ASCII letters become capitals; digits, blank and brace stay as they are.
    EXPECT_EQ(lessons::upper_case("aZz09 {"), "AZZ09 {");
    // Bytes from 0xE0 up drop by 0x20, except that 0xFF becomes 0xDF. Bytes 0xC9 and 0xDF stay as
    // they are.
    EXPECT_EQ(lessons::upper_case("\xe9\xe0\xff\xc9\xdf"), "\xc9\xc0\xdf\xc9\xdf");
    EXPECT_EQ(lessons::upper_case("\x9a\xb5"), "\x9a\xb5");  // others unchanged
}

}  // namespace
