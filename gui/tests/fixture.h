// A fixture that leaves the runtime empty after each test (end_program
// frees every object) and helpers for temporary files.
#pragma once

#include "gui/testing.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

class RuntimeTest : public ::testing::Test {
protected:
    void TearDown() override {
        gui::testing::run_main([] { gui::end_program(0); });
    }

    // Writes bytes to a file in the test's temporary folder; returns its path.
    std::string write_file(const std::string &name, const std::string &bytes);
    std::string temp_path(const std::string &name) const {
        return (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    // Opens window `number` (400 x 300, title bar and close box) and makes
    // it the current control list.
    gui::Handle open_test_window(int number = 0, int w = 400, int h = 300);

    // Drains events until one with the code arrives; false on timeout.
    bool next_event_is(int code, int timeoutMs = 2000);

    QTemporaryDir dir_;
};

// Makes dir the current directory for the life of the object.
class InDirectory {
public:
    explicit InDirectory(const std::string &dir) : previous_(gui::current_directory()) {
        gui::set_current_directory(dir);
    }
    ~InDirectory() { gui::set_current_directory(previous_); }

private:
    std::string previous_;
};

// Where tests save their grabs for a look.
std::string grab_path(const std::string &name);
