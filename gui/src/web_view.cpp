// The web view: a QWebEngineView showing a local file, when Qt WebEngine
// was available at build time. Kept apart from the other controls so that a
// program that makes no web view neither links nor loads the web engine.
#include "state.h"

#ifdef GUI_HAVE_WEBENGINE
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QUrl>
#include <QWebEngineView>
#endif

namespace gui {
using namespace detail;

namespace {

#ifdef GUI_HAVE_WEBENGINE
// The web engine needs the program's OpenGL contexts shared, which must be
// asked for before the application object exists. Set as the program loads
// by this file, which only programs that make web views carry, so that the
// others do not set up a shared context they never use.
const bool openGLContextsShared = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

// The view renders in a helper process; without it no page can be shown.
bool helper_process_present() {
    const QString configured = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    const QString path = !configured.isEmpty() ? configured
                                               : QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                                                     QStringLiteral("/QtWebEngineProcess");
    return QFileInfo(path).isExecutable();
}
#endif

QWidget *make_web_view(const std::string &address) {
#ifdef GUI_HAVE_WEBENGINE
    allow_web_view_as_root();
    if (qEnvironmentVariableIsSet("QM_NO_WEB_VIEW") || !helper_process_present()) return nullptr;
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
    if (!view) return 0;
    return add_control(control, ControlKind::WebView, view, x, y, w, h);
}

}  // namespace gui
