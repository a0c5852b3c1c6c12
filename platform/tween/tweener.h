#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/component.h"
#include "platform/objects/property_value.h"
#include "platform/objects/ref.h"
#include "platform/tween/tween.h"

namespace fern::platform {

// One named property of one component moving between two values.
//
// The target is a component, or a game object, which stands for its transform. The property is any name
// the component answers through ReadProperty/WriteProperty (a float, Vector2, Vector3 or Color), or such a
// name followed by one channel: ".r", ".g", ".b", ".a" of a colour or ".x", ".y", ".z" of a vector, tweened
// as a float while the other channels keep whatever they hold ("color.a" fades a colour). A quaternion
// property is tweened through Euler angles in degrees given as a Vector3.
class Tweener final : public Tween {
public:
    enum class Mode {
        // From the value when the tween begins to the given value.
        To,
        // From the given value, shown at once, to the value at creation.
        From,
    };

    // Null, with a log line, when the target is missing or does not answer the property with a value of the
    // given value's type.
    static std::unique_ptr<Tweener> Create(Object* target, float duration, std::string_view property,
                                           const PropertyValue& value, TweenParams params, Mode mode);

    // The component a target stands for: itself, or a game object's transform.
    static Component* TargetOf(Object* target);

    bool Involves(ObjectId target) const override { return target_.id() == target; }

private:
    friend class SequencePlayback;
    Tweener(TweenParams params, Ref<Component> target, std::string property, char channel, bool euler);

    bool TargetsGone() const override { return !target_; }
    void Begin() override;
    void Seek(double position, bool forward) override;
    void BeginLoop(bool) override {}

    bool Read(PropertyValue& out) const;
    void Write(const PropertyValue& value);

    Ref<Component> target_;
    std::string property_;
    // The property found once by its name; the target's class does not change.
    PropertyTable::Accessor accessor_;
    // 0 for the whole value, else the letter of the one channel tweened.
    char channel_ = 0;
    // The property is a quaternion, tweened through Euler angles.
    bool euler_ = false;
    bool startFixed_ = false;
    PropertyValue start_;
    PropertyValue end_;
};

}  // namespace fern::platform
