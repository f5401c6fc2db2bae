#pragma once
#include <functional>
#include <vector>

namespace engine {

// An event with two listener lists, like a button's click: persistent
// listeners bound by the scene content (copied when the owner is cloned, with
// any Ref they capture remapped) and runtime listeners added by code (never
// copied). RemoveAllListeners clears only the runtime ones.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& o) : persistent_(o.persistent_) {}
    Event& operator=(const Event& o) {
        persistent_ = o.persistent_;
        runtime_.clear();
        return *this;
    }

    void AddListener(Listener l) { runtime_.push_back(std::move(l)); }
    void AddPersistentListener(Listener l) { persistent_.push_back(std::move(l)); }
    void RemoveAllListeners() { runtime_.clear(); }
    std::size_t PersistentCount() const { return persistent_.size(); }
    std::size_t RuntimeCount() const { return runtime_.size(); }

    // Persistent listeners run first, then runtime ones, each in the order added.
    // Listeners added while the event runs wait for the next invocation.
    void Invoke(Args... args) {
        const auto persistent = persistent_;
        const auto runtime = runtime_;
        for (auto& l : persistent) l(args...);
        for (auto& l : runtime) l(args...);
    }

private:
    std::vector<Listener> persistent_;
    std::vector<Listener> runtime_;
};

}  // namespace engine
