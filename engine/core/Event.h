#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A multicast event. The listener list is replaced as a whole on every change,
// so a notification in progress always walks a complete, unchanging copy.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        auto next = std::make_shared<List>(*list_);
        Token token = ++lastToken_;
        next->push_back({token, std::move(handler)});
        list_ = std::move(next);
        return token;
    }

    void Unsubscribe(Token token) {
        auto next = std::make_shared<List>();
        for (const auto& entry : *list_)
            if (entry.token != token) next->push_back(entry);
        list_ = std::move(next);
    }

    void Clear() { list_ = std::make_shared<List>(); }
    std::size_t Count() const { return list_->size(); }

    void Invoke(Args... args) const {
        auto snapshot = list_;  // keeps the copy alive even if a handler changes the list
        for (const auto& entry : *snapshot) entry.handler(args...);
    }

private:
    struct Entry { Token token; Handler handler; };
    using List = std::vector<Entry>;
    std::shared_ptr<List> list_ = std::make_shared<List>();
    Token lastToken_ = 0;
};

}  // namespace Engine
