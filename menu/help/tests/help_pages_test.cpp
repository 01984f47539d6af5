// The help file's pages, contents and index reach one another: every link
// inside the help names a page that the project compiles in.
#include <gtest/gtest.h>

#include "help_pages.h"

using namespace help_test;

namespace {

// Takes the page names listed under [FILES] in the project, keeping their order, as the lines that
// end in .html after trimming.
QStringList compiled_pages() {
    const QString project = read_help_file(QStringLiteral("help.hhp"));
    QStringList pages;
    const int files = project.indexOf(QStringLiteral("[FILES]"));
    for (const QString &line : project.mid(files).split(QLatin1Char('\n')))
        if (line.trimmed().endsWith(QLatin1String(".html"))) pages << line.trimmed();
    return pages;
}

TEST(HelpPages, LinksContentsAndIndexNameCompiledPages) {
    const QStringList pages = compiled_pages();
    ASSERT_GE(pages.size(), 6);
    // The capture stops at a quote or a '#', so a link to an anchor counts as a link to its page:
    // page.html#top gives page.html.
    const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    for (const QString &page : pages) {
        const QString html = read_help_file(page);
        ASSERT_FALSE(html.isEmpty()) << page.toStdString();
        for (auto links = href.globalMatch(html); links.hasNext();) {
            const QString target = links.next().captured(1);
            // Web addresses and stylesheets are not pages of the project, so only local page links
            // are checked.
            if (target.startsWith(QLatin1String("http"))) continue;
            if (target.endsWith(QLatin1String(".css"))) continue;
            EXPECT_TRUE(pages.contains(target)) << page.toStdString() << " links to " << target.toStdString();
        }
    }
    // The contents and index files name each target page in a Local param; the contents must match
    // the page list exactly, while the index need only point into it.
    const QRegularExpression local(QStringLiteral("name=\"Local\" value=\"([^\"]+)\""));
    QStringList inContents;
    for (auto entries = local.globalMatch(read_help_file(QStringLiteral("toc.hhc"))); entries.hasNext();)
        inContents << entries.next().captured(1);
    EXPECT_EQ(inContents, pages) << "the contents list every page once, in the project's order";
    for (auto entries = local.globalMatch(read_help_file(QStringLiteral("index.hhk"))); entries.hasNext();) {
        const QString target = entries.next().captured(1);
        EXPECT_TRUE(pages.contains(target)) << "index entry to " << target.toStdString();
    }
}

}  // namespace
