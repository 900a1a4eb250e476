// A multicast callback for animation events: listeners are called in the order they were added, and a
// listener removed while the event is being raised is not called afterwards.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace hk {

class TrackEntry;

class AnimationEvent {
public:
    using Handler = std::function<void(TrackEntry&)>;

    // Returns an id for Remove.
    int Add(Handler _handler) {
        handlers_.push_back({++lastId_, std::make_shared<Handler>(std::move(_handler))});
        return lastId_;
    }
    void Remove(int _id) {
        std::erase_if(handlers_, [_id](const Entry& _e) { return _e.id == _id; });
    }
    bool HasListeners() const { return !handlers_.empty(); }

    void Raise(TrackEntry& _entry) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;  // listeners may add or remove listeners
        for (const Entry& e : snapshot)
            if (Contains(e.id)) (*e.handler)(_entry);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    bool Contains(int _id) const {
        for (const Entry& e : handlers_)
            if (e.id == _id) return true;
        return false;
    }

    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace hk
