// Running a lesson in process over fixture folders: the start-up directory
// (a fresh temporary folder, made current) and the program folder (the test
// program's own folder, emptied before and after each test).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace lessons_test {

class LessonTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Files for the lesson to find.
    void put_in_program_folder(const QString &name, const QByteArray &bytes);
    void put_in_startup(const QString &name, const QByteArray &bytes);
    QString startup_dir() const { return startup_.path(); }

private:
    QTemporaryDir startup_;
    QString savedDirectory_;
};

QString program_folder();
void empty_program_folder();

// Small pictures and a long-playing MIDI file.
QByteArray picture_bytes(const char *format, int w, int h, QColor colour);
QByteArray long_midi();

// What a message box showed.
struct BoxSeen {
    bool shown = false;
    QString title, text;
};
// Answers the next message box with OK after calling `look` (which may
// inspect the windows behind it) and records its title and text.
void answer_next_box(BoxSeen &seen, std::function<void()> look = {});

// Closes window 0 once `ready` holds while the lesson waits for input,
// after running `look`: a gui::testing::UserScript of one step, started
// now and stopped when the lesson ends. The test fails when `ready` never
// holds (the script then closes the lesson itself).
void close_when(std::function<bool()> ready, std::function<void()> look = {});

// The text a control shows, as the runtime's bytes (CR LF line ends).
std::string control_text(int control);

QString grabs_dir();
void save_grab(const QString &name);

}  // namespace lessons_test
