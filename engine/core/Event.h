// A multicast callback. Add returns a subscription that the listener's owner keeps: the listener hears the
// event for as long as the subscription lives, and dropping or reassigning it unsubscribes. Either end may
// go first: a subscription to an event that is gone does nothing. Raising calls every listener attached at
// that moment in the order they were added; with no listener it does nothing. A listener may subscribe or
// unsubscribe (itself included) while it runs: one dropped during a raise is not called after that, one
// added during a raise is first called by the next raise.
//
//   hk::Event<int> coinsChanged;
//   hk::Subscription coinsShown = coinsChanged.Add([this](int _coins) { ShowCoins(_coins); });
//   coinsChanged.Raise(12);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hk {

namespace detail {
// What a subscription needs of its event, whatever the event's arguments.
class ListenerList {
public:
    virtual ~ListenerList() = default;
    virtual void Detach(uint64_t _id) = 0;
};
}  // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& _o) noexcept : list_(std::move(_o.list_)), id_(std::exchange(_o.id_, 0)) {}
    Subscription& operator=(Subscription&& _o) noexcept {
        if (this != &_o) {
            Reset();
            list_ = std::move(_o.list_);
            id_ = std::exchange(_o.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Whether the listener is attached: false once unsubscribed or once the event is gone.
    bool Active() const { return id_ != 0 && !list_.expired(); }
    void Reset() {
        if (auto list = list_.lock()) list->Detach(id_);
        list_.reset();
        id_ = 0;
    }

private:
    template <class... Args>
    friend class Event;
    Subscription(std::weak_ptr<detail::ListenerList> _list, uint64_t _id)
        : list_(std::move(_list)), id_(_id) {}

    std::weak_ptr<detail::ListenerList> list_;
    uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // Listeners belong to one event: a copy would share or lose them. Moving takes the subscriptions along.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Add(Listener _listener) {
        if (!_listener) return {};
        if (!list_) list_ = std::make_shared<List>();
        const uint64_t id = list_->nextId++;
        list_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(_listener), false}));
        return Subscription(list_, id);
    }

    bool HasListeners() const { return list_ && !list_->entries.empty(); }
    size_t Count() const { return list_ ? list_->entries.size() : 0; }

    void Raise(Args... _args) const {
        if (!HasListeners()) return;
        // The snapshot keeps each listener alive while it runs, even if it unsubscribes itself or the
        // owner of this event goes away during the raise; the listeners left are not called after that.
        const auto snapshot = list_->entries;
        for (const auto& e : snapshot)
            if (!e->removed) e->listener(_args...);
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
        bool removed;
    };
    struct List final : detail::ListenerList {
        std::vector<std::shared_ptr<Entry>> entries;
        uint64_t nextId = 1;  // 0 is an empty subscription

        ~List() override {
            for (auto& e : entries) e->removed = true;
        }
        void Detach(uint64_t _id) override {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->id != _id) continue;
                (*it)->removed = true;
                entries.erase(it);
                return;
            }
        }
    };
    std::shared_ptr<List> list_;
};

}  // namespace hk
