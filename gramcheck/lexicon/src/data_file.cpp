#include "lexicon/data_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gramcheck {

namespace {

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

DataFileStatus readDataFile(const std::string &path, std::uint64_t limit, DataFileBytes *out,
                            std::string *error) {
    auto fail = [&](DataFileStatus status, const std::string &reason) {
        if (error) *error = path + ":0: " + reason;
        return status;
    };
    // O_NONBLOCK: opening a FIFO with no writer returns at once, and the
    // type check below refuses it.
    Descriptor d{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (d.fd < 0)
        return fail(DataFileStatus::Unreadable, std::string("cannot open: ") + std::strerror(errno));
    struct stat st {};
    if (fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return fail(DataFileStatus::NotRegular, "not a regular file");
    if (static_cast<std::uint64_t>(st.st_size) > limit)
        return fail(DataFileStatus::TooLarge, "file too large");
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    if (size == 0) {
        out->release();
        return DataFileStatus::Ok;
    }
    // The copy goes into a memory file of our own, sealed against any
    // change, and is mapped from there: the kernel copies and maps whole
    // runs of pages, several times faster than filling fresh memory page
    // fault by page fault.
    Descriptor copy{memfd_create("gramcheck-data", MFD_CLOEXEC | MFD_ALLOW_SEALING)};
    if (copy.fd < 0 || ftruncate(copy.fd, static_cast<off_t>(size)) != 0)
        return fail(DataFileStatus::ReadError, std::string("out of memory: ") + std::strerror(errno));
    off_t from = 0;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = sendfile(copy.fd, d.fd, &from, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(DataFileStatus::ReadError, std::string("read error: ") + std::strerror(errno));
        if (n == 0) return fail(DataFileStatus::ReadError, "the file was cut short while being read");
        done += static_cast<std::size_t>(n);
    }
    fcntl(copy.fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    void *memory = mmap(nullptr, size, PROT_READ, MAP_SHARED | MAP_POPULATE, copy.fd, 0);
    if (memory == MAP_FAILED)
        return fail(DataFileStatus::ReadError, std::string("cannot map: ") + std::strerror(errno));
    out->release();
    out->memory_ = memory;
    out->size_ = size;
    return DataFileStatus::Ok;
}

void DataFileBytes::release() {
    if (memory_) munmap(memory_, size_);
    memory_ = nullptr;
    size_ = 0;
}

}  // namespace gramcheck
