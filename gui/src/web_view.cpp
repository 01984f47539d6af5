// The web view: a QWebEngineView showing a local file, when Qt WebEngine
// was available at build time.
#include "state.h"

#ifdef GUI_HAVE_WEBENGINE
#include <QFileInfo>
#include <QLibraryInfo>
#include <QUrl>
#include <QWebEngineView>
#endif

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

QWidget *make_web_view(const std::string &address) {
#ifdef GUI_HAVE_WEBENGINE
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
