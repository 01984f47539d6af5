// The web view: a QWebEngineView showing a local file, when Qt WebEngine
// was available at build time.
#include "state.h"

#ifdef GUI_HAVE_WEBENGINE
#include <QFileInfo>
#include <QLibraryInfo>
#include <QUrl>
#include <QWebEngineView>
#endif

#include <unistd.h>

namespace gui::detail {

#ifdef GUI_HAVE_WEBENGINE
namespace {
// The view renders in a helper process; without it no page can be shown.
bool helper_process_present() {
    const QString configured = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    const QString path = !configured.isEmpty()
                             ? configured
                             : QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                                   QStringLiteral("/QtWebEngineProcess");
    return QFileInfo(path).isExecutable();
}
}  // namespace
#endif

void allow_web_view_as_root() {
    // Chromium's sandbox refuses to run as root; the flag is read when the
    // first view is made.
    if (geteuid() != 0)
        return;
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--no-sandbox"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
}

QWidget *make_web_view(const std::string &address) {
#ifdef GUI_HAVE_WEBENGINE
    allow_web_view_as_root();
    if (qEnvironmentVariableIsSet("QM_NO_WEB_VIEW") || !helper_process_present())
        return nullptr;
    auto *view = new QWebEngineView;
    view->setUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(address.c_str())));
    return view;
#else
    (void)address;
    return nullptr;
#endif
}

}  // namespace gui::detail
