// The web view: a QWebEngineView showing a local file, when Qt WebEngine
// was available at build time. Kept apart from the other controls so that a
// program that makes no web view neither links nor loads the web engine.
#include "state.h"

#ifdef GUI_HAVE_WEBENGINE
#include <QFileInfo>
#include <QLibraryInfo>
#include <QUrl>
#include <QWebEngineView>
#endif

namespace gui {
using namespace detail;

namespace {

#ifdef GUI_HAVE_WEBENGINE
// The view renders in a helper process; without it no page can be shown.
bool helper_process_present() {
    const QString configured = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    const QString path = !configured.isEmpty()
                             ? configured
                             : QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                                   QStringLiteral("/QtWebEngineProcess");
    return QFileInfo(path).isExecutable();
}
#endif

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

}  // namespace

Handle create_web_view(int control, int x, int y, int w, int h, const std::string &address) {
    QWidget *view = make_web_view(address);
    if (!view)
        return 0;
    return add_control(control, ControlKind::WebView, view, x, y, w, h);
}

}  // namespace gui
