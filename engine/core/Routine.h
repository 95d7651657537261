#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

// A routine spread over frames: a C++20 coroutine that a component starts and
// the runtime resumes once per frame after the per-frame steps. It waits with
//   co_await NextFrame();  co_await WaitForSeconds(0.75f);
//   co_await WaitUntil(pred);  co_await WaitWhile(pred);  co_await WaitForEndOfFrame();
//   co_await OtherRoutine();   // runs a nested routine to its end
// A routine ends with its component and never resumes into freed memory.
class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;  // tested once per frame; none: the next frame
        double wakeAt = 0;            // a wait for seconds: not ready before this running time
        bool endOfFrame = false;
        std::int64_t suspendedAtFrame = -1;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it at once, then over the frames until it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() noexcept {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

std::int64_t CurrentFrameForRoutines();
double CurrentTimeForRoutines();

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().ready = nullptr;
        h.promise().wakeAt = 0;
        h.promise().suspendedAtFrame = CurrentFrameForRoutines();
    }
    void await_resume() const noexcept {}
};

// GCC 12 destroys the temporaries of a co_await expression twice. So the
// awaiters below own nothing (the predicate moves to the heap at once and
// the awaiter keeps a plain pointer), and a predicate must be trivially
// destructible: capture pointers and references, not shared pointers or
// strings (name a local before the co_await and capture it by reference).
struct WaitUntil {
    template <class Predicate>
    explicit WaitUntil(Predicate&& p) : predicate(new std::function<bool()>(std::forward<Predicate>(p))) {
        static_assert(std::is_trivially_destructible_v<std::decay_t<Predicate>>,
                      "a routine's wait predicate must capture only pointers and references");
    }
    std::function<bool()>* predicate;  // handed over to the routine in await_suspend
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().ready = std::move(*predicate);
        delete std::exchange(predicate, nullptr);
        h.promise().wakeAt = 0;
        h.promise().suspendedAtFrame = CurrentFrameForRoutines();
    }
    void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
    template <class Predicate>
    explicit WaitWhile(Predicate p) : WaitUntil([p] { return !p(); }) {}
};

// Seconds of scaled game time, counted from the moment of the wait. The
// runtime passes the routine by until then without resuming it.
struct WaitForSeconds : WaitUntil {
    explicit WaitForSeconds(float seconds) : WaitForSeconds(Until{CurrentTimeForRoutines() + seconds}) {}
    void await_suspend(Routine::Handle h) {
        WaitUntil::await_suspend(h);
        h.promise().wakeAt = end;
    }
    static bool IsDue(double now, double end) { return now + 1e-6 >= end; }

private:
    struct Until {
        double end;
    };
    explicit WaitForSeconds(Until until)
        : WaitUntil([end = until.end] { return IsDue(CurrentTimeForRoutines(), end); }), end(until.end) {}
    double end;
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().ready = nullptr;
        h.promise().wakeAt = 0;
        h.promise().endOfFrame = true;
        h.promise().suspendedAtFrame = CurrentFrameForRoutines();
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
