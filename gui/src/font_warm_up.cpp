// Fontconfig reads its configuration files and font caches the first time a
// program lays out text: about 10 ms at every start. A thread begun before
// the application object does that work while the main thread loads Qt's
// platform plugin, decodes the program's pictures and opens its first
// window; Qt then finds it done. Should Qt ask first, fontconfig's start-up
// is safe for both to run at once (the later result is dropped).
// Fontconfig keeps no state that the exit handlers tear down, so a program
// may end while the thread still runs; the handler below waits for it only
// so that the thread object is not destroyed while joinable.
#include <cstdlib>
#include <mutex>
#include <thread>

#ifdef GUI_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace gui::detail {

namespace {

std::mutex warmUpMutex;
std::thread warmUp;

void finish_font_warm_up() {
    std::lock_guard<std::mutex> lock(warmUpMutex);
    if (warmUp.joinable())
        warmUp.join();
}

}  // namespace

void start_font_warm_up() {
#ifdef GUI_HAVE_FONTCONFIG
    std::lock_guard<std::mutex> lock(warmUpMutex);
    static bool started = false;
    if (started)
        return;
    started = true;
    std::atexit(finish_font_warm_up);
    warmUp = std::thread([] { FcInit(); });
#endif
}

}  // namespace gui::detail
