#pragma once
#include <memory>

// Base of the plain objects that exist once for the whole run. The one T is
// created on the first read of Instance and lives until the app ends.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

    // Tests only: drops the one T so that the next Instance creates a fresh
    // one. Nothing may hold a reference to the old one across this call.
    static void ResetForTest() { instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> instance;
};
