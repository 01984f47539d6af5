// open_help_topic: one viewer window per help file, shown beside the
// program's windows; all of them close when the program ends.
#include "help_viewer.h"
#include "state.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

#include <map>

namespace gui {
using namespace detail;

namespace {
std::map<QString, QPointer<HelpViewer>> &viewers() {
    static std::map<QString, QPointer<HelpViewer>> open;
    return open;
}
}  // namespace

bool help_available() { return true; }  // chmlib is linked in

void open_help_topic(const std::string &file, const std::string &topic) {
    if (!help_available() || !qApp) return;
    // Resolved against the current directory at the time of the call.
    const QString path = QDir::current().absoluteFilePath(QString::fromLocal8Bit(file.c_str()));
    QPointer<HelpViewer> &viewer = viewers()[path];
    if (!viewer) viewer = new HelpViewer(path);
    viewer->show_topic(QString::fromLocal8Bit(topic.c_str()));
    viewer->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) viewer->raise();
    viewer->activateWindow();
}

int open_help_viewer_count() {
    int count = 0;
    for (auto &[path, viewer] : viewers())
        if (viewer && viewer->isVisible()) ++count;
    return count;
}

namespace detail {
void close_all_help_viewers() {
    for (auto &[path, viewer] : viewers()) delete viewer.data();
    viewers().clear();
}
}  // namespace detail

}  // namespace gui
