// What the lesson texts say, read back from the installed files: statements
// the text can check against itself, and facts that date.
#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

struct InstalledText {
    QString name;
    QString text;
};

std::vector<InstalledText> installed_texts() {
    std::vector<InstalledText> texts;
    const QDir suite(QString::fromUtf8(LESSON_SUITE_DIR));
    for (const QString &name : suite.entryList({"*.txt"}, QDir::Files)) {
        std::ifstream in(suite.filePath(name).toStdString(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        texts.push_back({name, QString::fromLatin1(QByteArray::fromStdString(bytes.str()))});
    }
    return texts;
}

int number_word(const QString &word) {
    static const QStringList words = {"two", "three", "four", "five", "six"};
    return words.indexOf(word.toLower()) + 2;
}

// "... made of three parts:" is followed by that many "NAME: ..." lines.
TEST(LessonTexts, StatedNumberOfPartsMatchesThePartsListed) {
    const QRegularExpression stated(QStringLiteral("made of (two|three|four|five|six) parts:\\s*$"));
    const QRegularExpression part(QStringLiteral("^[A-Z][A-Z ]+:"));
    int checked = 0;
    for (const InstalledText &file : installed_texts()) {
        const QStringList lines = file.text.split(QStringLiteral("\r\n"));
        for (int i = 0; i < lines.size(); ++i) {
            const auto match = stated.match(lines[i]);
            if (!match.hasMatch()) continue;
            int listed = 0;
            while (i + 1 + listed < lines.size() && part.match(lines[i + 1 + listed]).hasMatch()) ++listed;
            EXPECT_EQ(listed, number_word(match.captured(1)))
                << file.name.toStdString() << ": " << lines[i].toStdString();
            ++checked;
        }
    }
    EXPECT_GE(checked, 2) << "the flower text's stamen and pistil";
}

// Moon counts of the giant planets grow with new discoveries: a count of ten
// or more carries its year in the same sentence, or the text gives it loosely.
TEST(LessonTexts, LargeMoonCountsCarryTheirYear) {
    const QRegularExpression count(QStringLiteral("\\b(\\d+) (?:known |small |natural )?moons\\b"));
    const QRegularExpression year(QStringLiteral("\\b(19|20)\\d\\d\\b"));
    for (const InstalledText &file : installed_texts()) {
        const QStringList sentences = file.text.split(QRegularExpression(QStringLiteral("(?<=[.!?])\\s+")));
        for (const QString &sentence : sentences) {
            const auto match = count.match(sentence);
            if (match.hasMatch() && match.captured(1).toInt() >= 10)
                EXPECT_TRUE(year.match(sentence).hasMatch())
                    << file.name.toStdString() << ": " << sentence.toStdString();
        }
    }
}

}  // namespace
