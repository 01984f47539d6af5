// The web view: a QWebEngineView showing a local file, when Qt WebEngine
// was available at build time.
#include "state.h"

#ifdef GUI_HAVE_WEBENGINE
#include <QUrl>
#include <QWebEngineView>
#endif

namespace gui::detail {

QWidget *make_web_view(const std::string &address) {
#ifdef GUI_HAVE_WEBENGINE
    if (qEnvironmentVariableIsSet("QM_NO_WEB_VIEW"))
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
