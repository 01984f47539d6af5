// Work that every program on the runtime meets early, done on a thread of
// its own begun before the application object, while the main thread loads
// Qt's platform plugin, decodes the program's pictures and opens its first
// window:
// - fontconfig reads its configuration files and font caches, which Qt
//   needs the first time text is laid out (about 10 ms);
// - the image plugins are mapped into the program: the first standard icon
//   (every menu bar and message box makes one) has Qt guess a picture's
//   format, which loads each installed image plugin to ask it (10 ms and
//   more), and Qt then finds them loaded.
// The thread calls no Qt code. Should Qt ask fontconfig first, its start-up
// is safe for both to run at once (the later result is dropped); loading a
// library twice only counts it twice. The exit handlers wait for the thread.
// fontconfig reads the environment on that thread, and once the C library's
// setenv has allocated the environment's table, adding a variable may move it
// and free the old one under that reader: the runtime adds its own before the
// thread starts, and tests that add variables wait for the thread first
// (gui::testing::finish_start_up_work).
#include <QDir>
#include <QLibraryInfo>

#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifdef GUI_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace gui::detail {

namespace {

std::mutex warmUpMutex;
std::thread warmUp;

std::vector<std::string> image_plugin_files() {
    const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
    std::vector<std::string> files;
    for (const QString &name : folder.entryList({QStringLiteral("*.so")}, QDir::Files))
        files.push_back(folder.filePath(name).toStdString());
    return files;
}

void warm_up(const std::vector<std::string> &imagePlugins) {
#ifdef GUI_HAVE_FONTCONFIG
    FcInit();
#endif
    for (const std::string &file : imagePlugins)
        dlopen(file.c_str(), RTLD_LAZY);  // kept loaded; Qt's own load finds it there
}

}  // namespace

void finish_warm_up() {
    std::lock_guard<std::mutex> lock(warmUpMutex);
    if (warmUp.joinable()) warmUp.join();
}

void start_warm_up() {
    std::lock_guard<std::mutex> lock(warmUpMutex);
    static bool started = false;
    if (started) return;
    started = true;
    std::atexit(finish_warm_up);
    warmUp = std::thread(warm_up, image_plugin_files());
}

}  // namespace gui::detail
