// The open sessions by handle. Handles run from 1 to 65535 and are handed
// out in turn, so a closed handle is not soon reused by another session.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "session.h"

namespace gramcheck {

class SessionTable {
public:
    static SessionTable &instance();
    // 0 when every handle is taken.
    std::uint16_t add(std::unique_ptr<Session> s);
    bool remove(std::uint16_t h);
    // Null for a handle that is not open.
    Session *find(std::uint16_t h);

private:
    SessionTable() : slots_(65536) {}
    std::mutex mutex_;
    std::vector<std::unique_ptr<Session>> slots_;
    std::uint16_t next_ = 1;
};

}  // namespace gramcheck
