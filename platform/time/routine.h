#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace fern::platform {

enum class WaitKind { None, NextFrame, ScaledSeconds, UnscaledSeconds, EndOfFrame, Until, Routine };

// What a suspended routine waits for. The scheduler reads it to decide when to resume the innermost frame.
struct WaitState {
    WaitKind kind = WaitKind::None;
    double resumeAt = 0.0;
    std::function<bool()> until;
    // The routine awaited by handle (WaitKind::Routine).
    std::uint64_t awaited = 0;
    std::uint64_t registeredFrame = 0;
    std::uint64_t registeredPass = 0;
    std::coroutine_handle<> leaf;
    bool finished = false;
    bool faulted = false;
};

// A coroutine run by the engine, as the engine's coroutines are: the first segment runs inside the start
// call, later ones when what it awaits is due, at most one resume per frame per wait. Awaiting another
// Routine runs it in place and resumes this one the moment it finishes.
class Routine {
public:
    struct promise_type {
        WaitState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another runs it nested.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        auto& promise = handle_.promise();
        promise.state = parent.promise().state;
        promise.continuation = parent;
        promise.state->leaf = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Awaitables. Seconds of zero or less still wait one frame.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// The predicate is checked once a frame; it may capture what lives in the routine's own frame.
// g++ 12 can destroy a lambda temporary written inside the co_await expression twice when its captures have
// destructors; name the awaitable first (`WaitUntil ready(...); co_await ready;`).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// A routine the engine runs, as its start call returned it. `co_await handle` inside another routine goes on
// the moment that routine finishes (at once when it already has); one stopped before it finished never lets
// its waiter go on, as on the device.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

    // Neither finished nor stopped.
    bool IsRunning() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace fern::platform
