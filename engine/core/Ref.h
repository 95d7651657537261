#pragma once
#include <memory>
#include <type_traits>

namespace Engine {

// A weak reference to something a scene owns (an object or a component). It
// turns into none once its target is destroyed, so holders never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : ptr_(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Weak()) {}
    // Objects and components derive from enable_shared_from_this.
    Ref(T* target) {
        if (target) ptr_ = std::static_pointer_cast<T>(target->shared_from_this());
    }

    // Valid until at least the end of the frame: destruction is deferred.
    T* Get() const { return ptr_.lock().get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool Expired() const { return ptr_.expired(); }
    void Reset() { ptr_.reset(); }
    const std::weak_ptr<T>& Weak() const { return ptr_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace Engine
