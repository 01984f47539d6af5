#include "saved_essay.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "analyzer_texts.h"

std::string SavedEssayBytes(const CString &prompt, const CString &response, int score) {
    std::string bytes = prompt.str();
    bytes += "\n\n";
    bytes += response.str();
    bytes += "\n\n";
    bytes += analyzer_texts::RubricFileText(score < 2 ? 1 : score);
    return bytes;
}

QString SavedEssayFileName(const QString &chosenPath, bool *appended) {
    const bool hasExtension = chosenPath.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
    if (appended) *appended = !hasExtension;
    return hasExtension ? chosenPath : chosenPath + QStringLiteral(".txt");
}

namespace {

int errnoFor(const QSaveFile &file, int saved) {
    if (saved != 0) return saved;
    switch (file.error()) {
    case QFileDevice::PermissionsError: return EACCES;
    case QFileDevice::ResourceError: return ENOSPC;
    case QFileDevice::WriteError: return EIO;
    default: return 0;
    }
}

}  // namespace

SaveOutcome WriteSavedEssay(const QString &path, const std::string &bytes) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        int saved = errnoFor(file, errno);
        // A folder that exists but cannot hold new files (/proc, /sys) says
        // "no such file": what happened is that the file was refused.
        if (saved == ENOENT && QFileInfo(QFileInfo(path).absolutePath()).isDir()) saved = EACCES;
        return {false, saved};
    }
    errno = 0;
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        const int saved = errno;
        file.cancelWriting();
        return {false, errnoFor(file, saved)};
    }
    // The buffer goes to disk before the commit: a flush that fails must
    // keep the old file, and commit alone does not look at it.
    errno = 0;
    if (!file.flush()) {
        const int saved = errno;
        file.cancelWriting();
        return {false, errnoFor(file, saved)};
    }
    errno = 0;
    if (!file.commit()) return {false, errnoFor(file, errno)};
    return {true, 0};
}
