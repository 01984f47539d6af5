// A non-modal window that shows topics of a compiled help file (CHM): the
// file's contents list in a side pane, the page beside it, Back and Forward
// above. Links between the file's pages are followed inside the window;
// pictures and style sheets come from the same file; web addresses go to
// the desktop's browser.
#pragma once

#include "help_file.h"

#include <QTextBrowser>
#include <QWidget>

#include <memory>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

namespace gui::detail {

struct HelpContentsEntry;

// The page: reads what it shows from the help file.
class HelpPage : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpPage(const HelpFile &file, QWidget *parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    const HelpFile &file_;
};

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(const QString &chmPath);
    ~HelpViewer() override;
    void show_topic(const QString &topic);

    HelpPage *page() const { return page_; }
    QTreeWidget *contents() const { return contents_; }
    QAction *back_action() const { return back_; }
    QAction *forward_action() const { return forward_; }

private:
    void create_tool_bar();
    void create_contents_pane();
    void add_entries(QTreeWidgetItem *parent, const std::vector<HelpContentsEntry> &entries);
    void follow_link(const QUrl &link);
    void page_changed(const QUrl &shown);
    void show_not_found(const QString &what);

    QString chmPath_;
    std::unique_ptr<HelpFile> file_;
    HelpPage *page_ = nullptr;
    QTreeWidget *contents_ = nullptr;
    QAction *back_ = nullptr;
    QAction *forward_ = nullptr;
};

}  // namespace gui::detail
