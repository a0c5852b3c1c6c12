/*
 * Records why a coroutine paused and decides where control goes when one ends. Each awaitable
 * writes its wait into the WaitState that a routine shares with those nested in it, and the
 * scheduler reads it once control returns.
 */
#include "platform/time/routine.h"

#include <string>

#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/time/time.h"

namespace fern::platform {

namespace {

void Suspend(Routine::Handle h, WaitKind kind, double resumeAt) {
    WaitState* state = h.promise().state;
    state->kind = kind;
    // An absolute time on the clock that belongs to the kind; kinds without a timer pass 0.
    state->resumeAt = resumeAt;
    state->registeredFrame = static_cast<std::uint64_t>(Time::frameCount());
    Engine* engine = Engine::Current();
    state->registeredPass = engine ? engine->pass() : 0;
    state->leaf = h;
}

}  // namespace

// A nested routine that finishes passes control straight to the one awaiting it, without a trip
// through the scheduler. After an error it does not, since the parent would go on as if the work
// were done; control returns to the resumer, which finds the faulted flag.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    if (promise.continuation && !promise.state->faulted) {
        promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    if (!promise.continuation) promise.state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // Rethrowing the current exception is how its type is found, so that what() can be logged.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Coroutine stopped by an error: ") + error.what());
    } catch (...) {
        Log::Error("Coroutine stopped by an unknown error");
    }
    if (state) state->faulted = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitForNextFrame::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, WaitKind::NextFrame, 0.0);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, WaitKind::ScaledSeconds, Time::timeExact() + static_cast<double>(seconds));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, WaitKind::UnscaledSeconds, Time::unscaledTimeExact() + static_cast<double>(seconds));
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, WaitKind::EndOfFrame, 0.0);
}

bool RoutineHandle::IsRunning() const {
    const Engine* engine = Engine::Current();
    return engine && engine->routines().IsRunning(*this);
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::Routine, 0.0);
    h.promise().state->awaited = id;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    Suspend(h, WaitKind::Until, 0.0);
    // Set after Suspend, which fills in only the common fields.
    h.promise().state->until = predicate;
}

}  // namespace fern::platform
