// Display sizes, environment, current directory, random numbers and the
// program's own folder.
#include "state.h"

#include "platform/program_folder.h"

#include <QGuiApplication>
#include <QScreen>

#include <chrono>
#include <cstdlib>
#include <random>
#include <unistd.h>

namespace gui {

namespace {
// Display 0 is the primary screen. Any other number indexes QGuiApplication::screens() directly,
// so with two screens display 1 is screens[1]. Negative or out-of-range numbers give nullptr.
QScreen *screen_number(int display) {
    if (display == 0) return QGuiApplication::primaryScreen();
    const auto screens = QGuiApplication::screens();
    return display > 0 && display < screens.size() ? screens.at(display) : nullptr;
}
}  // namespace

int display_width(int display) {
    // Without an application object no screen is queried, and the size reads 0.
    QScreen *screen = qApp ? screen_number(display) : nullptr;
    return screen ? screen->geometry().width() : 0;
}

int display_height(int display) {
    QScreen *screen = qApp ? screen_number(display) : nullptr;
    return screen ? screen->geometry().height() : 0;
}

std::string get_environment_variable(const std::string &name) {
    const char *value = std::getenv(name.c_str());
    return value ? std::string(value) : std::string();
}

// An empty path is refused without calling chdir.
bool set_current_directory(const std::string &path) { return !path.empty() && chdir(path.c_str()) == 0; }

std::string current_directory() { return platform::current_directory(); }

int random_number(int max) {
    // Seeded once, from a clock, at the first use.
    static std::mt19937 generator(std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    // The generator is built at the first call even when max is 0 or less. Otherwise the result is
    // uniform over 0..max inclusive, so max 6 yields one of seven values.
    if (max <= 0) return 0;
    return std::uniform_int_distribution<int>(0, max)(generator);
}

const std::string &ProgramFolder() { return platform::program_folder(); }

}  // namespace gui
