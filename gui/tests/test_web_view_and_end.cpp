// The web view and the end of a program.
#include "fixture.h"

#include <QLabel>
#include <QPointer>

#ifdef GUI_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

using namespace gui;
using namespace gui::testing;

class WebView : public RuntimeTest {};

// Both builds run this test: with the web engine compiled in, the view must finish loading the
// page and show its title and file URL; without it, create_web_view gives 0.
TEST_F(WebView, ShowsALocalPageOrReportsItCannot) {
    const std::string page =
        write_file("sonotaform.html",
                   "<html><head><title>Sonata page</title></head><body><h1>Sonata form</h1></body></html>");
    open_test_window(0, 795, 600);
    const Handle view = create_web_view(2, 10, 300, 780, 100, page);
#ifdef GUI_HAVE_WEBENGINE
    ASSERT_NE(view, 0);
    // The non-zero handle is used directly as the QWebEngineView pointer.
    auto *web = reinterpret_cast<QWebEngineView *>(view);
    bool loaded = false;
    // The lambda sets loaded only from the signal's ok flag, so a failed load leaves it false and
    // wait_until runs to its 30000 limit.
    QObject::connect(web, &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
    EXPECT_TRUE(wait_until([&] { return loaded; }, 30000));
    EXPECT_EQ(web->title(), "Sonata page");
    EXPECT_EQ(web->url(), QUrl::fromLocalFile(QString::fromStdString(page)));
#else
    EXPECT_EQ(view, 0);
#endif
}

TEST_F(WebView, EnvironmentSettingTurnsItOff) {
    // EXPECT, not ASSERT, is used below, so a failure still reaches qunsetenv and the setting does
    // not leak into later tests.
    qputenv("QM_NO_WEB_VIEW", "1");
    open_test_window();
    EXPECT_EQ(create_web_view(2, 0, 0, 100, 100, "/nowhere.html"), 0);
    EXPECT_EQ(control_handle(2), 0);
    qunsetenv("QM_NO_WEB_VIEW");
}

class EndProgram : public RuntimeTest {};

TEST_F(EndProgram, FreesEveryObjectAndEndsWithTheCode) {
    load_picture(5, write_file("p.bmp", std::string()));  // no picture
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(QString::fromStdString(temp_path("p.png")));
    ASSERT_NE(load_picture(6, temp_path("p.png")), 0);
    load_font(0, "Arial", 16);
    open_test_window(0);
    open_test_window(3);
    create_button(1, 0, 0, 10, 10, "b");
    ASSERT_EQ(open_file_for_reading(1, write_file("t.txt", "line")), 1);
    set_load_picture_enters_program_folder(true);
    // QPointer turns null when its widget is deleted, which is how the checks after run_main see
    // that both windows were freed.
    QPointer<QWidget> w0 = window_widget(0), w3 = window_widget(3);

    // run_main returns the code handed to end_program.
    EXPECT_EQ(run_main([] { end_program(7); }), 7);
    EXPECT_TRUE(w0.isNull());
    EXPECT_TRUE(w3.isNull());
    EXPECT_EQ(picture_handle(6), 0);
    EXPECT_EQ(current_font_handle(), 0);
    EXPECT_EQ(control_handle(1), 0);
    EXPECT_TRUE(end_of_file(1));
    EXPECT_EQ(read_line(), "");
    // The lessons' directory rule does not outlive the program.
    const std::string here = current_directory();
    // set_load_picture_enters_program_folder was switched on before the end, so a load after it
    // must leave the current directory unchanged.
    load_picture(1, "absent.png");
    EXPECT_EQ(current_directory(), here);
}

TEST_F(EndProgram, ProgramThatReturnsGivesMinusOne) {
    EXPECT_EQ(run_main([] {}), -1);
}
