/*
 * Turns the bytes of a help file's sitemap contents page, decoded as CP1252, into a tree of
 * entries by scanning its tags in order with a pattern rather than a full HTML parser. Each ul
 * opens a list nested under the entry before it, and each sitemap object gathers its name and
 * local parameters into one entry. That entry is added to the innermost open list when the object
 * closes.
 */
#include "help_contents.h"

#include "platform/cp1252_qt.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace gui::detail {

namespace {

// An attribute's value from a tag's text, quoted or not.
QString attribute(const QString &tag, const QString &name) {
    // The attribute name matches as a whole word in any case, and its value may be double-quoted,
    // single-quoted or bare up to whitespace or '>'. Entities are decoded, so name="A &amp; B"
    // gives "A & B"; a missing attribute gives an empty string.
    const QRegularExpression pattern(
        QStringLiteral("\\b%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(tag);
    if (!m.hasMatch()) return {};
    for (int group = 1; group <= 3; ++group)
        if (m.capturedStart(group) >= 0)
            return QTextDocumentFragment::fromHtml(m.captured(group)).toPlainText();
    return {};
}

}  // namespace

std::vector<HelpContentsEntry> parse_help_contents(const QByteArray &sitemap) {
    std::vector<HelpContentsEntry> top;
    // The open lists: the entries of each list, and the entry the next
    // nested list belongs to.
    std::vector<std::vector<HelpContentsEntry> *> lists{&top};
    bool inObject = false;
    HelpContentsEntry entry;

    const QString text = platform::cp1252::to_qstring(sitemap.toStdString());
    static const QRegularExpression tagPattern(QStringLiteral("<\\s*(/?)\\s*([A-Za-z]+)([^>]*)>"));
    for (auto it = tagPattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        const bool closing = !tag.captured(1).isEmpty();
        const QString name = tag.captured(2).toLower();
        if (name == QLatin1String("ul")) {
            if (!closing) {
                // A nested list belongs to the entry before it.
                auto *current = lists.back();
                // When the open list has no entries yet, the nested items go into that same list
                // instead of under an entry.
                lists.push_back(current->empty() ? current : &current->back().children);
            } else if (lists.size() > 1) {
                lists.pop_back();
            }
        } else if (name == QLatin1String("object")) {
            if (!closing && attribute(tag.captured(3), QStringLiteral("type"))
                                    .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0) {
                inObject = true;
                entry = {};
            } else if (closing && inObject) {
                inObject = false;
                // An object with neither a name nor a page is dropped. Only the first name counts,
                // while a later local replaces an earlier one.
                if (!entry.name.isEmpty() || !entry.page.isEmpty()) lists.back()->push_back(entry);
            }
        } else if (name == QLatin1String("param") && inObject) {
            const QString param = attribute(tag.captured(3), QStringLiteral("name")).toLower();
            const QString value = attribute(tag.captured(3), QStringLiteral("value"));
            if (param == QLatin1String("name") && entry.name.isEmpty()) entry.name = value;
            else if (param == QLatin1String("local")) entry.page = value;
        }
    }
    return top;
}

}  // namespace gui::detail
