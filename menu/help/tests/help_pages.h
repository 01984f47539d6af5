// Reading the help pages of the compiled help file's sources.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace help_test {

inline QString read_help_file(const QString &name) {
    QFile file(QStringLiteral(HELP_SOURCE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// The page's text without its tags, its white space folded to single blanks.
inline QString plain_text(const QString &html) {
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return text;
}

}  // namespace help_test
