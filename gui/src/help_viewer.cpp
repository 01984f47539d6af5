/*
 * Shows a help file in a window with a contents tree beside a QTextBrowser, which reads every
 * page, picture and style sheet from the HelpFile. Pages get "chm:" addresses, so relative links
 * resolve against the page shown, and loadResource looks up only the address's path. follow_link
 * sets the new source, and sourceChanged then brings the title and the tree selection up to date
 * in page_changed. The viewer owns the HelpFile, and the page keeps a reference to it.
 */
#include "help_viewer.h"

#include "help_contents.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace gui::detail {

namespace {

// Scheme of pages inside the file: QUrl::resolved works on these addresses, and their path is the
// object's path.
const QString kScheme = QStringLiteral("chm");
// Item data holding the entry's page path, or "" for a heading.
constexpr int kPageRole = Qt::UserRole;

QString not_found_page(const QString &what) {
    return QStringLiteral("<html><body><h2>Help topic not found</h2><p>%1</p></body></html>")
        .arg(what.toHtmlEscaped());
}

// "chm:/a/b.html" for a page path; a page path without its leading "/".
QUrl page_url(const QString &path) {
    // "/a/b.html" and "a/b.html" both give "chm:/a/b.html", whose path() is "/a/b.html".
    return QUrl(kScheme + QStringLiteral(":/") + (path.startsWith('/') ? path.mid(1) : path));
}

// Relative links and chm: links stay in the window; links with any other scheme go to the desktop.
bool is_inside_the_file(const QUrl &url) { return url.isRelative() || url.scheme() == kScheme; }

}  // namespace

HelpPage::HelpPage(const HelpFile &file, QWidget *parent) : QTextBrowser(parent), file_(file) {
    // Links are the viewer's to follow: QTextBrowser would hand a link
    // relative to a page of the file to the desktop.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

// Only the path of the address is looked up: "chm:/img/x.png" reads "/img/x.png". A missing HTML
// page becomes the not-found page, and a missing picture or style sheet gives an empty QVariant.
QVariant HelpPage::loadResource(int type, const QUrl &name) {
    const QByteArray bytes = file_.read_object(name.path());
    if (bytes.isNull())
        return type == QTextDocument::HtmlResource ? QVariant(not_found_page(name.path())) : QVariant();
    // Bytes Qt cannot decode give a null QImage.
    if (type == QTextDocument::ImageResource) return QImage::fromData(bytes);
    return bytes;  // pages are decoded by their own charset declaration
}

HelpViewer::HelpViewer(const QString &chmPath)
    : chmPath_(chmPath), file_(std::make_unique<HelpFile>(chmPath)) {
    setWindowFlags(Qt::Window);
    // Closing hides the window without deleting it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("help_viewer"));
    resize(820, 560);

    // Made before the tool bar, whose Back and Forward actions connect to page_.
    page_ = new HelpPage(*file_);
    // Also installs the window's vertical layout, which the layout() call below adds the splitter
    // to.
    create_tool_bar();
    create_contents_pane();
    auto *split = new QSplitter(Qt::Horizontal);
    split->addWidget(contents_);
    split->addWidget(page_);
    split->setStretchFactor(1, 1);
    split->setSizes({250, 570});
    layout()->addWidget(split);

    connect(page_, &QTextBrowser::anchorClicked, this, &HelpViewer::follow_link);
    connect(page_, &QTextBrowser::sourceChanged, this, &HelpViewer::page_changed);
    // Back and Forward follow the browser's history.
    connect(page_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(page_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    setWindowTitle(QFileInfo(chmPath).fileName());
}

HelpViewer::~HelpViewer() {
    // Members are destroyed before the base class deletes its child widgets, so without this the
    // page would outlive the HelpFile it refers to.
    delete page_;  // before the file it reads from
}

void HelpViewer::create_tool_bar() {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), page_,
                           &QTextBrowser::backward);
    forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"), page_,
                              &QTextBrowser::forward);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    layout->addWidget(bar);
}

void HelpViewer::create_contents_pane() {
    contents_ = new QTreeWidget;
    contents_->setHeaderHidden(true);
    contents_->setObjectName(QStringLiteral("help_contents"));
    const QString object = file_->contents_object();
    // With no contents object, or an unreadable one, the tree stays empty.
    if (!object.isEmpty()) add_entries(nullptr, parse_help_contents(file_->read_object(object)));
    contents_->expandAll();
    // A file without contents shows only the page.
    contents_->setVisible(contents_->topLevelItemCount() > 0);
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        const QString page = item->data(0, kPageRole).toString();
        // Headings carry no page, so activating one does nothing.
        if (!page.isEmpty()) follow_link(QUrl(page));
    });
    // A single click counts as activation, so one click opens the page.
    connect(contents_, &QTreeWidget::itemClicked, contents_, &QTreeWidget::itemActivated);
}

void HelpViewer::add_entries(QTreeWidgetItem *parent, const std::vector<HelpContentsEntry> &entries) {
    for (const HelpContentsEntry &entry : entries) {
        // Top-level entries go straight into the tree, and nested ones under their parent,
        // recursively.
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
        // An entry without a name shows its page path instead.
        item->setText(0, entry.name.isEmpty() ? entry.page : entry.name);
        item->setData(0, kPageRole, entry.page);
        add_entries(item, entry.children);
    }
}

void HelpViewer::follow_link(const QUrl &link) {
    if (!is_inside_the_file(link)) {
        // For example "https:" or "mailto:" links.
        QDesktopServices::openUrl(link);  // a web address or mail link
        return;
    }
    // Relative to the page shown; a link from the contents is relative to
    // the file's root.
    const QUrl base = page_->source().isEmpty() ? page_url(QStringLiteral("/")) : page_->source();
    // Absolute chm: links are used as they are.
    const QUrl target = link.scheme() == kScheme ? link : base.resolved(link);
    page_->setSource(target);
}

// `shown`: the page's address (source() still names the one before).
void HelpViewer::page_changed(const QUrl &shown) {
    // The title bar names the page shown, as a help viewer's does.
    const QString fileName = QFileInfo(chmPath_).fileName();
    // The shown page's title: "Intro" in "game.chm" gives "Intro - game.chm".
    const QString title = page_->documentTitle();
    setWindowTitle(title.isEmpty() ? fileName : title + QStringLiteral(" - ") + fileName);
    // The contents pane marks the page shown, where it lists it.
    const QString path = shown.path();
    contents_->clearSelection();
    // Selects the first entry whose page has the same path; going through page_url makes "x.html"
    // and "/x.html" match. When none matches, nothing is selected.
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        const QString page = (*it)->data(0, kPageRole).toString();
        if (!page.isEmpty() && page_url(page).path() == path) {
            contents_->setCurrentItem(*it);
            break;
        }
    }
}

void HelpViewer::show_not_found(const QString &what) { page_->setHtml(not_found_page(what)); }

void HelpViewer::show_topic(const QString &topic) {
    if (!file_->is_open()) return show_not_found(tr("The help file %1 cannot be opened.").arg(chmPath_));
    // A missing topic gets a message naming both the topic and the help file.
    if (file_->read_object(topic).isNull())
        return show_not_found(tr("The page %1 is not in %2.").arg(topic, chmPath_));
    const QUrl url = page_url(topic);
    // setSource with an unchanged address does not load the page again, while the page may be
    // showing HTML from show_not_found; reload reads the topic again.
    if (page_->source() == url) page_->reload();
    else page_->setSource(url);
}

}  // namespace gui::detail
