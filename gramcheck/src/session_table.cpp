#include "session_table.h"

namespace gramcheck {

SessionTable &SessionTable::instance()
{
    static SessionTable *table = new SessionTable;  // lives until the process ends
    return *table;
}

std::uint16_t SessionTable::add(std::unique_ptr<Session> s)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (int tries = 0; tries < 65535; ++tries) {
        std::uint16_t h = next_;
        next_ = next_ == 65535 ? 1 : static_cast<std::uint16_t>(next_ + 1);
        if (!slots_[h]) {
            slots_[h] = std::move(s);
            return h;
        }
    }
    return 0;
}

bool SessionTable::remove(std::uint16_t h)
{
    std::unique_ptr<Session> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (h == 0 || !slots_[h]) return false;
        gone = std::move(slots_[h]);
    }
    return true;
}

Session *SessionTable::find(std::uint16_t h)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return h == 0 ? nullptr : slots_[h].get();
}

}  // namespace gramcheck
