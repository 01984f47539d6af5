// The open sessions by handle. Handles run from 1 to 65535 and are handed
// out in turn, so a closed handle is not soon reused by another session.
//
// A call on a session holds it through a Lease: the session stays alive
// until the call returns, even when another thread closes its handle
// meanwhile, and calls on one session from several threads take turns.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "session.h"

namespace gramcheck {

class SessionTable {
    struct Entry {
        explicit Entry(std::unique_ptr<Session> s) : session(std::move(s)) {}
        std::mutex calls;  // one call at a time on the session
        std::atomic<bool> closed{false};
        std::unique_ptr<Session> session;
    };

public:
    // One call's hold on a session; empty for a handle that is not open.
    class Lease {
    public:
        Lease() = default;
        explicit operator bool() const { return entry_ != nullptr; }
        Session *operator->() const { return entry_->session.get(); }
        Session &operator*() const { return *entry_->session; }

    private:
        friend class SessionTable;
        // Declared in this order so that the lock goes before the entry.
        std::shared_ptr<Entry> entry_;
        std::unique_lock<std::mutex> lock_;
    };

    static SessionTable &instance();
    // 0 when every handle is taken.
    std::uint16_t add(std::unique_ptr<Session> s);
    // The session goes when the last call inside it returns.
    bool remove(std::uint16_t h);
    // Waits for a call on the same session from another thread to end.
    Lease acquire(std::uint16_t h);

private:
    SessionTable() : slots_(65536) {}
    std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> slots_;
    std::uint16_t next_ = 1;
};

}  // namespace gramcheck
