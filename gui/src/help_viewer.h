// A non-modal window that shows topics of a compiled help file (CHM), read
// with chmlib; pictures and style sheets of a page come from the same file.
#pragma once

#include <QTextBrowser>

struct chmFile;

namespace gui::detail {

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpViewer(const QString &chmPath);
    ~HelpViewer() override;
    void show_topic(const QString &topic);

    // The bytes of an object of the help file ("/intro.html"), or a null
    // array when the file or the object is missing.
    QByteArray read_object(const QString &path) const;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void show_not_found(const QString &what);

    QString chmPath_;
    chmFile *chm_ = nullptr;
};

}  // namespace gui::detail
