// Broken data files in the folder the menu works in: it still runs through
// the splash, MainWindow, a sub-window, help and the end, with blank
// pictures where they cannot be read.
#include <QFile>
#include <QTemporaryDir>

#include "menu_steps.h"

using namespace menu_test;

namespace {

struct BrokenFiles {
    const char *name;
    std::function<QByteArray(const QByteArray &good)> damage;
};

void PrintTo(const BrokenFiles &b, std::ostream *os) { *os << b.name; }

class WithBrokenFiles : public ::testing::TestWithParam<BrokenFiles> {};

TEST_P(WithBrokenFiles, MenuRunsToItsEnd) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *file : {"splash.jpg", "apple.jpg", "study.bmp", "cancel.bmp", "back.bmp", "help.chm"}) {
        QFile good(QDir(suite_dir()).filePath(file));
        ASSERT_TRUE(good.open(QIODevice::ReadOnly)) << file;
        QFile broken(QDir(folder.path()).filePath(file));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(GetParam().damage(good.readAll()));
    }
    CurrentDirectory inFolder(folder.path());
    UserScript script;
    pass_splash(script)
        .then("study", [] { study(1); })
        .when(
            "Subtest II", [] { return open_sub_window() != nullptr; }, [] { click(control(52)); })
        .when(
            "MainWindow", [] { return open_sub_window() == nullptr; }, [] { choose_menu_item("Help..."); })
        .pause(100)
        .then("close a viewer's message, if any", [] {
            if (QMessageBox *box = open_message_box()) press_ok(box);
        });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

const BrokenFiles kBrokenFiles[] = {
    {"empty", [](const QByteArray &) { return QByteArray(); }},
    {"truncated_to_a_tenth", [](const QByteArray &good) { return good.left(good.size() / 10); }},
    {"truncated_by_one_byte", [](const QByteArray &good) { return good.chopped(1); }},
    {"header_only", [](const QByteArray &good) { return good.left(64); }},
    {"body_overwritten",
     [](const QByteArray &good) {
         QByteArray bad = good;
         for (int i = 200; i < bad.size(); i += 7) bad[i] = char(0xFF - bad[i]);
         return bad;
     }},
    {"text_instead", [](const QByteArray &) { return QByteArray("not a picture\r\n", 15).repeated(100); }},
    {"huge_dimensions_in_header",
     [](const QByteArray &good) {
         QByteArray bad = good;
         // In a BMP the width and height follow at 18 and 22; in a JPEG this
         // overwrites part of its first segment.
         for (int i = 18; i < 26 && i < bad.size(); ++i) bad[i] = char(0x7F);
         return bad;
     }},
};

INSTANTIATE_TEST_SUITE_P(Damage, WithBrokenFiles, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
