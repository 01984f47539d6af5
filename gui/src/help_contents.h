// The contents list of a compiled help file: its sitemap (".hhc"), a nested
// HTML list of objects that each carry a name and, for a page, its path.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace gui::detail {

struct HelpContentsEntry {
    QString name;
    QString page;  // the page's path in the file ("mainmenu.html"), or "" for a heading
    std::vector<HelpContentsEntry> children;
};

// The entries of a sitemap, in their order and nesting; texts are single-byte
// Windows-1252. Unknown tags are passed over, so a damaged list gives what
// can be read of it.
std::vector<HelpContentsEntry> parse_help_contents(const QByteArray &sitemap);

}  // namespace gui::detail
