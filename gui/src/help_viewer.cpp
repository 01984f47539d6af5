#include "help_viewer.h"

#include "state.h"

#include <QFileInfo>
#include <QImage>
#include <QTextDocument>

#include <chm_lib.h>

namespace gui::detail {

namespace {
constexpr LONGUINT64 kMaxObjectBytes = 64ULL * 1024 * 1024;
}

HelpViewer::HelpViewer(const QString &chmPath) : chmPath_(chmPath) {
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setOpenLinks(true);
    setOpenExternalLinks(true);  // web addresses go to the desktop's browser
    resize(720, 540);
    const QByteArray local = QFile::encodeName(chmPath);
    if (QFileInfo(chmPath).isFile())  // not a folder, pipe or device
        chm_ = chm_open(local.constData());
    // The title bar names the page shown, as a help viewer's does.
    const QString fileName = QFileInfo(chmPath).fileName();
    setWindowTitle(fileName);
    connect(this, &QTextBrowser::sourceChanged, this, [this, fileName] {
        const QString title = documentTitle();
        setWindowTitle(title.isEmpty() ? fileName : title + QStringLiteral(" - ") + fileName);
    });
}

HelpViewer::~HelpViewer() {
    if (chm_)
        chm_close(chm_);
}

QByteArray HelpViewer::read_object(const QString &path) const {
    if (!chm_)
        return {};
    QString object = path.startsWith('/') ? path : QChar('/') + path;
    const QByteArray name = object.toUtf8();
    chmUnitInfo unit{};
    if (chm_resolve_object(chm_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return {};
    if (unit.length > kMaxObjectBytes)
        return {};
    QByteArray bytes(qsizetype(unit.length), Qt::Uninitialized);
    if (unit.length == 0)
        return QByteArray("");
    const LONGINT64 got = chm_retrieve_object(chm_, &unit, reinterpret_cast<unsigned char *>(bytes.data()),
                                              0, LONGINT64(unit.length));
    if (got <= 0)
        return {};
    bytes.truncate(qsizetype(got));
    return bytes;
}

void HelpViewer::show_not_found(const QString &what) {
    setHtml(QStringLiteral("<html><body><h2>Help topic not found</h2><p>%1</p></body></html>")
                .arg(what.toHtmlEscaped()));
}

void HelpViewer::show_topic(const QString &topic) {
    if (!chm_)
        return show_not_found(tr("The help file %1 cannot be opened.").arg(chmPath_));
    const QByteArray page = read_object(topic);
    if (page.isNull())
        return show_not_found(tr("The page %1 is not in %2.").arg(topic, chmPath_));
    const QUrl url(QStringLiteral("chm:/") + (topic.startsWith('/') ? topic.mid(1) : topic));
    if (source() == url)
        reload();
    else
        setSource(url);
}

QVariant HelpViewer::loadResource(int type, const QUrl &name) {
    const QByteArray bytes = read_object(name.path());
    if (bytes.isNull()) {
        if (type == QTextDocument::HtmlResource)
            return QStringLiteral("<html><body><h2>Help topic not found</h2><p>%1</p></body></html>")
                .arg(name.path().toHtmlEscaped());
        return {};
    }
    if (type == QTextDocument::ImageResource)
        return QImage::fromData(bytes);
    return bytes;  // pages are decoded by their own charset declaration
}

}  // namespace gui::detail
