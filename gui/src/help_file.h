// A compiled help file (CHM) opened with chmlib: its objects by path and the
// name of the contents list it carries.
#pragma once

#include <QByteArray>
#include <QString>

struct chmFile;

namespace gui::detail {

class HelpFile {
public:
    explicit HelpFile(const QString &path);
    ~HelpFile();
    HelpFile(const HelpFile &) = delete;
    HelpFile &operator=(const HelpFile &) = delete;

    bool is_open() const { return chm_ != nullptr; }
    // The bytes of an object ("/intro.html" or "intro.html"), or a null
    // array when the file or the object is missing.
    QByteArray read_object(const QString &path) const;
    // The object that holds the contents list ("/toc.hhc"), or "" when the
    // file carries none.
    QString contents_object() const;

private:
    chmFile *chm_ = nullptr;
};

}  // namespace gui::detail
