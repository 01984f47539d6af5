#include "session_table.h"

namespace gramcheck {

SessionTable &SessionTable::instance() {
    static SessionTable *table = new SessionTable;  // lives until the process ends
    return *table;
}

std::uint16_t SessionTable::add(std::unique_ptr<Session> s) {
    auto entry = std::make_shared<Entry>(std::move(s));
    std::lock_guard<std::mutex> lock(mutex_);
    for (int tries = 0; tries < 65535; ++tries) {
        std::uint16_t h = next_;
        next_ = next_ == 65535 ? 1 : static_cast<std::uint16_t>(next_ + 1);
        if (!slots_[h]) {
            slots_[h] = std::move(entry);
            return h;
        }
    }
    return 0;
}

bool SessionTable::remove(std::uint16_t h) {
    std::shared_ptr<Entry> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (h == 0 || !slots_[h]) return false;
        gone = std::move(slots_[h]);
    }
    // A call that holds the session already finishes with it; one that
    // waits for it finds it closed.
    gone->closed = true;
    return true;
}

SessionTable::Lease SessionTable::acquire(std::uint16_t h) {
    Lease lease;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (h == 0 || !slots_[h]) return lease;
        lease.entry_ = slots_[h];
    }
    lease.lock_ = std::unique_lock<std::mutex>(lease.entry_->calls);
    if (lease.entry_->closed) return Lease();
    return lease;
}

}  // namespace gramcheck
