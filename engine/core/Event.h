// A multicast callback: listeners are added and removed by the ticket that Add returns, and raising it
// calls every listener attached at that moment in the order they were added. Raising with no listener
// does nothing. A listener may add or remove listeners (itself included) while it runs: one removed
// during a raise is not called after that, one added during a raise is first called by the next raise.
//
//   hk::Event<int> coinsChanged;
//   auto ticket = coinsChanged.Add([](int _coins) { ... });
//   coinsChanged.Raise(12);
//   coinsChanged.Remove(ticket);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hk {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Ticket = uint64_t;  // 0 is never handed out

    Event() = default;
    // Listeners belong to one event: copying would make a removal on one copy silence the other.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Ticket Add(Listener _listener) {
        if (!_listener) return 0;
        auto entry = std::make_shared<Entry>(Entry{nextTicket_++, std::move(_listener), false});
        entries_.push_back(entry);
        return entry->ticket;
    }

    // Returns whether a listener with that ticket was attached.
    bool Remove(Ticket _ticket) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->ticket != _ticket) continue;
            (*it)->removed = true;
            entries_.erase(it);
            return true;
        }
        return false;
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    bool HasListeners() const { return !entries_.empty(); }
    size_t Count() const { return entries_.size(); }

    void Raise(Args... _args) const {
        if (entries_.empty()) return;
        // The snapshot keeps each listener alive while it runs, even if it removes itself or the
        // owner of this event goes away during the raise.
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (!e->removed) e->listener(_args...);
    }

private:
    struct Entry {
        Ticket ticket;
        Listener listener;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Ticket nextTicket_ = 1;
};

}  // namespace hk
