// The data files in the install folder, as the lesson programs open them.
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gallery_lesson.h"
#include "lesson_text.h"

namespace {

std::string suite_path(const std::string &name) { return std::string(LESSON_SUITE_DIR) + "/" + name; }

// A test name from a file name: letters and digits kept, the rest '_'.
std::string file_test_name(const std::string &file) {
    std::string name = file;
    for (char &ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

std::string read_bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every lesson text file that a lesson program opens: the texts of the
// galleries' own tables, and the one text each of frogcycle, ancientgreece,
// flowerparts and sheetmusic loads (named in the programs, whose code the
// test does not link: it would bring the whole runtime).
std::vector<std::string> lesson_texts() {
    std::vector<std::string> texts = {"lifefrog.txt", "greece.txt", "flower3.txt", "childsheet2.txt"};
    for (const lessons::GalleryItemTable *table :
         {&lessons::kStargazers, &lessons::kIgneousRocks, &lessons::kLabPioneers, &lessons::kMetamorphicRocks,
          &lessons::kPlanets, &lessons::kLifeScientists, &lessons::kEarthScientists})
        for (std::size_t i = 0; i < table->itemCount; ++i) texts.push_back(table->items[i].textFile);
    return texts;
}

class LessonTextFile : public ::testing::TestWithParam<std::string> {};

TEST_P(LessonTextFile, IsSingleByteCrLfTextWithinTheLimit) {
    const std::string bytes = read_bytes(suite_path(GetParam()));
    ASSERT_GT(bytes.size(), 200u) << "missing or nearly empty";
    for (size_t at = 0; at < bytes.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(bytes[at]);
        ASSERT_NE(byte, 0) << "NUL at " << at;
        ASSERT_TRUE(byte < 0x80 || byte >= 0xA0 ||
                    (byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D))
            << "byte outside Windows-1252 at " << at;
        if (byte == '\r') {
            ASSERT_TRUE(at + 1 < bytes.size() && bytes[at + 1] == '\n') << "lone CR at " << at;
        }
        if (byte == '\n') {
            ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "LF without CR at " << at;
        }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_LE(lesson_text::shown_size(bytes), lesson_text::kLimit);
}

INSTANTIATE_TEST_SUITE_P(Installed, LessonTextFile, ::testing::ValuesIn(lesson_texts()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             return file_test_name(info.param);
                         });

struct PictureCase {
    const char *name;
    const char *format;  // "png" or "jpeg"
    int width, height;
};

// Pictures at the sizes the lessons show them at: the frog and Greece
// pictures unscaled in boxes of 795 x 371 and 795 x 475, the flower
// stretched to 795 x 475, the composer in a 300 x 350 box, the portraits
// whole inside a 250 x 280 picture area with its scroll bars, the planets
// and the Sun whole inside the visible part of theirs.
const PictureCase kPictures[] = {
    {"lifefrog.png", "png", 795, 371},    {"greece.png", "png", 795, 475},
    {"flower3.png", "png", 795, 475},     {"overweight.png", "png", 790, 450},
    {"childsheet.png", "png", 550, 690},  {"tavrin.jpg", "jpeg", 300, 350},
    {"granite.jpg", "jpeg", 350, 280},    {"scoria.jpg", "jpeg", 350, 280},
    {"pumice.jpg", "jpeg", 350, 280},     {"obsidian.jpg", "jpeg", 350, 280},
    {"schist.jpg", "jpeg", 350, 280},     {"gneiss.jpg", "jpeg", 350, 280},
    {"sun.jpg", "jpeg", 625, 255},        {"mercury.jpg", "jpeg", 490, 250},
    {"venus.jpg", "jpeg", 490, 250},      {"earth.jpg", "jpeg", 490, 250},
    {"mars.jpg", "jpeg", 490, 250},       {"jupiter.jpg", "jpeg", 490, 250},
    {"saturn.jpg", "jpeg", 490, 250},     {"uranus.jpg", "jpeg", 490, 250},
    {"neptune.jpg", "jpeg", 490, 250},    {"pluto.jpg", "jpeg", 490, 250},
    {"copernicus.jpg", "jpeg", 228, 256}, {"brahe.jpg", "jpeg", 228, 256},
    {"kepler.jpg", "jpeg", 228, 256},     {"galilei.jpg", "jpeg", 228, 256},
    {"newton.jpg", "jpeg", 228, 256},     {"halley.jpg", "jpeg", 228, 256},
    {"herschel.jpg", "jpeg", 228, 256},   {"hubble.jpg", "jpeg", 228, 256},
    {"sagan.jpg", "jpeg", 228, 256},      {"arrhenius.jpg", "jpeg", 228, 256},
    {"avogadro.jpg", "jpeg", 228, 256},   {"berz.jpg", "jpeg", 228, 256},
    {"Boyle.jpg", "jpeg", 228, 256},      {"curie.jpg", "jpeg", 228, 256},
    {"dalton.jpg", "jpeg", 228, 256},     {"davy.jpg", "jpeg", 228, 256},
    {"Faraday.jpg", "jpeg", 228, 256},    {"lussac.jpg", "jpeg", 228, 256},
    {"al.jpg", "jpeg", 228, 256},         {"mendeleev.jpg", "jpeg", 228, 256},
    {"nobel.jpg", "jpeg", 228, 256},      {"pasteur.jpg", "jpeg", 228, 256},
    {"pauling.jpg", "jpeg", 228, 256},    {"Priestley.jpg", "jpeg", 228, 256},
    {"rutherford.jpg", "jpeg", 228, 256}, {"scheele.jpg", "jpeg", 228, 256},
    {"carson.jpg", "jpeg", 228, 256},     {"crick.jpg", "jpeg", 228, 256},
    {"darwin.jpg", "jpeg", 228, 256},     {"fleming.jpg", "jpeg", 228, 256},
    {"goodall.jpg", "jpeg", 228, 256},    {"harvey.jpg", "jpeg", 228, 256},
    {"linnaeus.jpg", "jpeg", 228, 256},   {"mendel.jpg", "jpeg", 228, 256},
    {"salk.jpg", "jpeg", 228, 256},       {"watson.jpg", "jpeg", 228, 256},
    {"agassiz.jpg", "jpeg", 228, 256},    {"Hutton.jpg", "jpeg", 228, 256},
    {"lehmann.jpg", "jpeg", 228, 256},    {"lyell.jpg", "jpeg", 228, 256},
    {"mohs.jpg", "jpeg", 228, 256},       {"richter.jpg", "jpeg", 228, 256},
    {"smith.jpg", "jpeg", 228, 256},      {"steno.jpg", "jpeg", 228, 256},
    {"Wegener.jpg", "jpeg", 228, 256},
};

// Test names show the file, not the bytes of the case.
void PrintTo(const PictureCase &c, std::ostream *out) { *out << c.name; }

class LessonPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(LessonPicture, DecodesInItsFormatAtItsSize) {
    const PictureCase &c = GetParam();
    QImageReader reader(QString::fromStdString(suite_path(c.name)));
    EXPECT_EQ(reader.format().toStdString(), c.format);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(Installed, LessonPicture, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<PictureCase> &info) {
                             return file_test_name(info.param.name);
                         });

class LessonPage : public ::testing::TestWithParam<const char *> {};

// The pages are shown by a browser control without a network: every
// reference must be a file of the install folder, and nothing may run.
TEST_P(LessonPage, ReferencesOnlyLocalFilesAndRunsNoScript) {
    const QString page = QString::fromStdString(read_bytes(suite_path(GetParam())));
    ASSERT_GT(page.size(), 1000);
    EXPECT_TRUE(page.contains(QLatin1String("<title>")));
    EXPECT_FALSE(page.contains(QLatin1String("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(page.contains(
        QRegularExpression(QStringLiteral("\\son[a-z]+\\s*="), QRegularExpression::CaseInsensitiveOption)));
    const QRegularExpression reference(
        QStringLiteral(
            "(?:src|href|action|background)\\s*=\\s*[\"']?([^\"'\\s>]+)|url\\(\\s*[\"']?([^\"')]+)"),
        QRegularExpression::CaseInsensitiveOption);
    auto matches = reference.globalMatch(page);
    while (matches.hasNext()) {
        const auto match = matches.next();
        const QString target = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        if (target.startsWith(QLatin1Char('#'))) continue;
        EXPECT_FALSE(target.contains(QLatin1Char(':')) || target.startsWith(QLatin1String("//")))
            << "remote or scheme reference " << target.toStdString();
        EXPECT_TRUE(QFile::exists(
            QString::fromStdString(suite_path(target.section(QLatin1Char('#'), 0, 0).toStdString()))))
            << "missing local file " << target.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, LessonPage, ::testing::Values("fatchild.html", "sonotaform.html"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return file_test_name(info.param);
                         });

}  // namespace
