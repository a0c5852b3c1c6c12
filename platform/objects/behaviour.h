#pragma once

#include <any>
#include <cstdint>
#include <string_view>

#include "platform/objects/component.h"
#include "platform/time/routine.h"

namespace fern::platform {

class Collider2D;

// A component that receives the engine's messages. Messages go only to enabled behaviours of active
// objects; a behaviour whose destruction is pending gets none.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // isActiveAndEnabled for a behaviour of the engine's scene order while that order still holds, which made
    // sure its object is active.
    bool isEnabledInSceneOrder() const { return enabled_ && gameObject() && enableSent_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    // Before OnMouseUp, when the release is over the object that was pressed.
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Coroutines stop when the object is deactivated or destroyed, not when the behaviour is disabled.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string_view name);
    RoutineHandle StartCoroutine(std::string_view name, std::any argument);
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Delayed calls of a registered method by name, on scaled time. They fire while the object is inactive
    // or the behaviour disabled; destroying the behaviour drops them.
    void Invoke(std::string_view name, float seconds);
    void InvokeRepeating(std::string_view name, float seconds, float repeatRate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Calls a method registered by name on this behaviour; false when there is none.
    bool CallMethod(std::string_view name, const std::any* argument = nullptr);

    // Default: no methods by name. A class lists its own with `static void RegisterMethods(MethodTable&)`.
    static void RegisterMethods(MethodTable&) {}

protected:
    // Leaves this behaviour out of per-frame passes it overrides but has no use for (kUpdateBit,
    // kLateUpdateBit, kFixedUpdateBit), so a pass costs only the behaviours that step in it. A message
    // left out stays out for this behaviour; a copy made by Instantiate leaves out the same ones.
    void SkipFrameMessages(std::uint8_t bits);

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableSent_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace fern::platform
