#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A listener's hold on an event: the listener stays subscribed while this
// lives and is removed when it is destroyed, reset or assigned over. It may
// outlive the event it came from; then it does nothing.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    bool IsActive() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// A multicast event. The listener list is replaced as a whole on every change,
// so a notification in progress always walks a complete, unchanging copy.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        auto next = std::make_shared<List>(*state_->list);
        Token token = ++state_->lastToken;
        next->push_back({token, std::move(handler)});
        state_->list = std::move(next);
        return Subscription([weak = std::weak_ptr<State>(state_), token] {
            if (auto state = weak.lock()) Remove(*state, token);
        });
    }

    void Clear() { state_->list = std::make_shared<List>(); }
    std::size_t Count() const { return state_->list->size(); }

    void Invoke(Args... args) const {
        auto snapshot = state_->list;  // keeps the copy alive even if a handler changes the list
        for (const auto& entry : *snapshot) entry.handler(args...);
    }

private:
    using Token = std::uint64_t;
    struct Entry { Token token; Handler handler; };
    using List = std::vector<Entry>;
    struct State {
        std::shared_ptr<List> list = std::make_shared<List>();
        Token lastToken = 0;
    };

    static void Remove(State& state, Token token) {
        auto next = std::make_shared<List>();
        for (const auto& entry : *state.list)
            if (entry.token != token) next->push_back(entry);
        state.list = std::move(next);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Engine
