// Reads a whole data file (lexicon, morphology, pattern file) into memory.
// The file is opened without blocking and must be a regular file: a FIFO,
// a device or a folder in its place is refused at once instead of hanging
// the caller. Held in memory, not mapped, the data stays whole however the
// file is rewritten or cut short on disk while a session uses it (a map
// of the file itself would fault: SIGBUS).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gramcheck {

enum class DataFileStatus { Ok, Unreadable, NotRegular, TooLarge, ReadError };

// The bytes of a file in memory of their own, on page alignment (the
// lexicon's records are read in place). An empty file has no bytes (data()
// is null).
class DataFileBytes {
public:
    DataFileBytes() = default;
    DataFileBytes(const DataFileBytes &) = delete;
    DataFileBytes &operator=(const DataFileBytes &) = delete;
    ~DataFileBytes() { release(); }
    const char *data() const { return static_cast<const char *>(memory_); }
    std::size_t size() const { return size_; }

private:
    friend DataFileStatus readDataFile(const std::string &, std::uint64_t, DataFileBytes *, std::string *);
    void release();
    void *memory_ = nullptr;  // a private, sealed copy of the file, mapped
    std::size_t size_ = 0;
};

// Reads path (at most limit bytes) into *out. Anything but Ok comes with
// *error set to "path:0: reason".
DataFileStatus readDataFile(const std::string &path, std::uint64_t limit, DataFileBytes *out,
                            std::string *error);

}  // namespace gramcheck
