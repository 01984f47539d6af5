/*
 * Opens a compiled help file through chmlib and reads its objects by path into byte arrays.
 * Finding the contents list first walks the entries of "#SYSTEM" and then falls back to listing
 * the stored files. Every method goes through the one handle chm_, which the destructor closes.
 * When the open fails, each read returns a null array.
 */
#include "help_file.h"

#include <QFileInfo>

#include <chm_lib.h>

namespace gui::detail {

namespace {

// Objects longer than 64 MiB are refused with a null array rather than allocated.
constexpr LONGUINT64 kMaxObjectBytes = 64ULL * 1024 * 1024;
constexpr int kSystemContentsFile = 0;  // entry code in "#SYSTEM"

// Reads `size` bytes from `at`, lowest byte first: bytes 0x34 0x12 with size 2 give 0x1234. The
// caller keeps at + size within the array.
unsigned little_endian(const QByteArray &bytes, int at, int size) {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// chm_enumerate callback: the first path ending in ".hhc" is stored in the QString passed as
// context, and the walk stops there.
int remember_contents_file(chmFile *, chmUnitInfo *unit, void *context) {
    auto *found = static_cast<QString *>(context);
    const QString path = QString::fromUtf8(unit->path);
    if (path.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive)) {
        *found = path;
        return CHM_ENUMERATOR_SUCCESS;
    }
    return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

HelpFile::HelpFile(const QString &path) {
    if (QFileInfo(path).isFile())  // not a folder, pipe or device
        chm_ = chm_open(QFile::encodeName(path).constData());
}

HelpFile::~HelpFile() {
    if (chm_) chm_close(chm_);
}

QByteArray HelpFile::read_object(const QString &path) const {
    if (!chm_) return {};
    // Both "intro.html" and "/intro.html" resolve as "/intro.html".
    const QString object = path.startsWith('/') ? path : QChar('/') + path;
    const QByteArray name = object.toUtf8();
    chmUnitInfo unit{};
    if (chm_resolve_object(chm_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS) return {};
    if (unit.length > kMaxObjectBytes) return {};
    // A zero-length object gives an empty but non-null array, so callers testing isNull() still
    // find it present.
    if (unit.length == 0) return QByteArray("");
    QByteArray bytes(qsizetype(unit.length), Qt::Uninitialized);
    const LONGINT64 got = chm_retrieve_object(chm_, &unit, reinterpret_cast<unsigned char *>(bytes.data()), 0,
                                              LONGINT64(unit.length));
    // A failed read gives null; a short read is trimmed to the bytes actually got.
    if (got <= 0) return {};
    bytes.truncate(qsizetype(got));
    return bytes;
}

QString HelpFile::contents_object() const {
    if (!chm_) return {};
    // "#SYSTEM": a version word, then entries of a 16-bit code, a 16-bit
    // length and that many bytes; code 0 names the contents file.
    const QByteArray system = read_object(QStringLiteral("/#SYSTEM"));
    // Starts past the 4-byte version word. An entry with code 0, length 9 and "/toc.hhc\0" moves
    // `at` from 4 to 8, then to 17.
    for (int at = 4; at + 4 <= system.size();) {
        const unsigned code = little_endian(system, at, 2);
        const int length = int(little_endian(system, at + 2, 2));
        at += 4;
        // An entry whose length runs past the end ends the scan.
        if (at + length > system.size()) break;
        if (code == kSystemContentsFile) {
            QByteArray name = system.mid(at, length);
            // The stored name may end in NUL bytes; they are cut off.
            name.truncate(qsizetype(qstrnlen(name.constData(), size_t(name.size()))));
            // A name that resolves to no object is passed over, and later entries are tried.
            if (!name.isEmpty() && !read_object(QString::fromLatin1(name)).isNull())
                return name.startsWith('/') ? QString::fromLatin1(name)
                                            : QChar('/') + QString::fromLatin1(name);
        }
        at += length;
    }
    // Otherwise the first contents list stored in the file.
    QString found;
    // `found` stays "" when no ".hhc" object exists.
    chm_enumerate(chm_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, remember_contents_file, &found);
    return found;
}

}  // namespace gui::detail
