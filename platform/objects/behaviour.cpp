/*
 * Changes a behaviour's state and links it to the engine: switching it on and off, dropping
 * per-frame messages, starting coroutines and delayed calls. The flags live in the behaviour,
 * while coroutines and invokes are handed to the engine's routines() with this behaviour as their
 * owner. Calls that add work go through Engine::Require; calls that stop or ask use
 * Engine::Current and do nothing, or answer false, when it gives null.
 */
#include "platform/objects/behaviour.h"

#include <exception>
#include <string>

#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"

namespace fern::platform {

// A copy starts its life afresh: not woken, not started, whatever its original went through.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

void Behaviour::SetEnabled(bool enabled) {
    // The engine hears of real changes only, and after the flag is set, so it sees the new value.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (Engine* engine = Engine::Current()) engine->OnBehaviourEnabledChanged(*this);
}

// Reports just the bits that were set until now. With messageBits_ at 3 (update and late update)
// and bits at 6, kept is 1 and dropped is 2; the fixed update bit was not set, so it is not
// reported.
void Behaviour::SkipFrameMessages(std::uint8_t bits) {
    const auto kept = static_cast<std::uint8_t>(messageBits_ & ~bits);
    if (kept == messageBits_) return;
    const auto dropped = static_cast<std::uint8_t>(messageBits_ & bits);
    messageBits_ = kept;
    if (Engine* engine = Engine::Current()) engine->OnFrameMessagesDropped(*this, dropped);
}

bool Behaviour::isActiveAndEnabled() const {
    // enableSent_ counts too: an enabled behaviour on an active object still answers false while
    // that flag is unset.
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && enableSent_;
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return Engine::Require().routines().Start(*this, std::move(routine), std::string());
}

namespace {

// A missing table and an unknown name end alike, in a warning and an empty handle. A null argument
// means the caller gave none.
RoutineHandle StartNamed(Behaviour& self, const MethodTable* table, std::string_view name,
                         const std::any* argument) {
    const MethodTable::Start* start = table ? table->FindCoroutine(name) : nullptr;
    if (!start) {
        Log::Warning("StartCoroutine: no coroutine named '" + std::string(name) + "' on '" + self.name() +
                     "'");
        return {};
    }
    return Engine::Require().routines().Start(self, (*start)(self, argument), std::string(name));
}

}  // namespace

RoutineHandle Behaviour::StartCoroutine(std::string_view name) {
    return StartNamed(*this, methodTable(), name, nullptr);
}

RoutineHandle Behaviour::StartCoroutine(std::string_view name, std::any argument) {
    // The pointer is to this call's own parameter, so a start function must copy whatever its
    // coroutine needs after this returns.
    return StartNamed(*this, methodTable(), name, &argument);
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (Engine* engine = Engine::Current()) engine->routines().Stop(handle);
}

void Behaviour::StopCoroutine(std::string_view name) {
    if (Engine* engine = Engine::Current()) engine->routines().Stop(*this, name);
}

void Behaviour::StopAllCoroutines() {
    // nullopt in place of a name asks for all of this behaviour's coroutines; CancelInvoke and
    // IsInvoking without a name do the same for invokes.
    if (Engine* engine = Engine::Current()) engine->routines().Stop(*this, std::nullopt);
}

void Behaviour::Invoke(std::string_view name, float seconds) {
    // A single call is passed on as a repeat rate of zero, so InvokeRepeating with a rate of 0
    // makes the same request.
    Engine::Require().routines().AddInvoke(*this, name, seconds, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view name, float seconds, float repeatRate) {
    Engine::Require().routines().AddInvoke(*this, name, seconds, repeatRate);
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (Engine* engine = Engine::Current()) engine->routines().CancelInvokes(*this, name);
}

void Behaviour::CancelInvoke() {
    if (Engine* engine = Engine::Current()) engine->routines().CancelInvokes(*this, std::nullopt);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    Engine* engine = Engine::Current();
    return engine && engine->routines().HasInvoke(*this, name);
}

bool Behaviour::IsInvoking() const {
    Engine* engine = Engine::Current();
    return engine && engine->routines().HasInvoke(*this, std::nullopt);
}

// True means the method was found, even if it threw: the exception is logged here and does not
// reach the caller.
bool Behaviour::CallMethod(std::string_view name, const std::any* argument) {
    const MethodTable::Call* call = methodTable() ? methodTable()->FindMethod(name) : nullptr;
    if (!call) return false;
    try {
        (*call)(*this, argument);
    } catch (const std::exception& error) {
        Log::Error("Method '" + std::string(name) + "' failed: " + error.what());
    } catch (...) {
        Log::Error("Method '" + std::string(name) + "' failed with an unknown error");
    }
    return true;
}

}  // namespace fern::platform
