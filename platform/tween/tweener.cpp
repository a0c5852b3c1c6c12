/*
 * Moves one property of a component from a start to an end value. Create resolves the target and
 * the property name, checks the value's type and fixes the end, or for other modes than To both
 * ends. Begin reads a start that is not fixed yet, and Seek eases between the two and writes the
 * result. Values are held in working form, a single channel or Euler angles where needed, and Read
 * and Write convert to and from what the property stores. A target that has gone makes both do
 * nothing.
 */
#include "platform/tween/tweener.h"

#include <type_traits>
#include <utility>
#include <variant>

#include "platform/base/log.h"
#include "platform/objects/game_object.h"

namespace fern::platform {

namespace {

// Indexed by the variant's index, so the order must follow the alternatives of PropertyValue.
constexpr std::string_view kTypeNames[] = {"float", "Vector2", "Vector3", "Color", "Quaternion"};

std::string_view TypeName(const PropertyValue& value) {
    return kTypeNames[value.index()];
}

// The pointer leads into the value passed in, which is usually a copy of the property: a change
// made through it must still be written back. Null means that the type has no such channel.
float* ChannelOf(PropertyValue& value, char channel) {
    if (auto* c = std::get_if<Color>(&value)) {
        switch (channel) {
            case 'r':
                return &c->r;
            case 'g':
                return &c->g;
            case 'b':
                return &c->b;
            case 'a':
                return &c->a;
            default:
                return nullptr;
        }
    }
    if (auto* v = std::get_if<Vector3>(&value)) {
        switch (channel) {
            case 'x':
                return &v->x;
            case 'y':
                return &v->y;
            case 'z':
                return &v->z;
            default:
                return nullptr;
        }
    }
    if (auto* v = std::get_if<Vector2>(&value)) {
        switch (channel) {
            case 'x':
                return &v->x;
            case 'y':
                return &v->y;
            default:
                return nullptr;
        }
    }
    return nullptr;
}

// The fraction is not clamped, so eases that overshoot carry through: from 10 to 20 at 1.1 gives
// 21.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

float Sum(float a, float b) {
    return a + b;
}
Vector2 Sum(Vector2 a, Vector2 b) {
    return a + b;
}
Vector3 Sum(Vector3 a, Vector3 b) {
    return a + b;
}
Color Sum(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Both values hold the same type (Create checks that), and never a quaternion: rotations are tweened as
// Euler angles.
PropertyValue Interpolate(const PropertyValue& a, const PropertyValue& b, float t) {
    return std::visit(
        [&b, t](const auto& from) -> PropertyValue {
            using T = std::decay_t<decltype(from)>;
            // The visitor must compile for each alternative, and there is no Lerp for quaternions.
            if constexpr (std::is_same_v<T, Quaternion>) {
                return from;
            } else {
                return Lerp(from, std::get<T>(b), t);
            }
        },
        a);
}

PropertyValue Add(const PropertyValue& a, const PropertyValue& b) {
    return std::visit(
        [&b](const auto& left) -> PropertyValue {
            using T = std::decay_t<decltype(left)>;
            if constexpr (std::is_same_v<T, Quaternion>) {
                return left;
            } else {
                return Sum(left, std::get<T>(b));
            }
        },
        a);
}

// The value a tween of the property works in: the channel alone, Euler angles for a rotation, or the
// property's own value.
struct Resolved {
    std::string property;
    // Zero stands for the whole value.
    char channel = 0;
    bool euler = false;
    PropertyValue current;
};

// The full name is tried first, and only then a trailing channel: "color.a" splits into the
// property "color" and the channel 'a'. Nothing is written to out on failure.
bool ResolveProperty(const Component& component, std::string_view name, Resolved& out) {
    PropertyValue whole;
    if (component.ReadProperty(name, whole)) {
        out.property = std::string(name);
        if (const auto* rotation = std::get_if<Quaternion>(&whole)) {
            out.euler = true;
            out.current = rotation->eulerAngles();
        } else {
            out.current = whole;
        }
        return true;
    }
    // The shortest name with a channel is one letter, a dot and the channel letter.
    if (name.size() < 3 || name[name.size() - 2] != '.') return false;
    const std::string_view base = name.substr(0, name.size() - 2);
    if (!component.ReadProperty(base, whole)) return false;
    const float* channel = ChannelOf(whole, name.back());
    if (!channel) return false;
    out.property = std::string(base);
    out.channel = name.back();
    out.current = *channel;
    return true;
}

}  // namespace

// A game object stands for its transform. A null target fails both casts and comes out as null,
// which Create reports.
Component* Tweener::TargetOf(Object* target) {
    if (auto* object = dynamic_cast<GameObject*>(target)) return object->transform();
    return dynamic_cast<Component*>(target);
}

std::unique_ptr<Tweener> Tweener::Create(Object* target, float duration, std::string_view property,
                                         const PropertyValue& value, TweenParams params, Mode mode) {
    Component* component = TargetOf(target);
    if (!component) {
        Log::Warning("Tween of '" + std::string(property) + "': the target is missing; no tween made");
        return nullptr;
    }
    Resolved resolved;
    if (!ResolveProperty(*component, property, resolved)) {
        Log::Warning("Tween: '" + component->name() + "' has no tweenable property '" +
                     std::string(property) + "'; no tween made");
        return nullptr;
    }
    // Compared with the working form, so a rotation takes a Vector3 of Euler angles and a channel
    // takes a float. Later std::get calls depend on this match.
    if (value.index() != resolved.current.index()) {
        Log::Warning("Tween: property '" + std::string(property) + "' of '" + component->name() +
                     "' takes a " + std::string(TypeName(resolved.current)) + ", not a " +
                     std::string(TypeName(value)) + "; no tween made");
        return nullptr;
    }
    // Copied now because params is moved into the tweener below.
    const bool relative = params.relative;
    std::unique_ptr<Tweener> tweener(new Tweener(std::move(params), component, std::move(resolved.property),
                                                 resolved.channel, resolved.euler));
    tweener->SetDuration(duration > 0.0f ? static_cast<double>(duration) : 0.0);
    // With a current value of 5 and a relative 3, To ends at 8, while the other modes start at 8
    // and end at 5.
    const PropertyValue given = relative ? Add(resolved.current, value) : value;
    if (mode == Mode::To) {
        tweener->end_ = given;
    } else {
        tweener->start_ = given;
        tweener->end_ = resolved.current;
        // Keeps Begin from replacing the given start with whatever the property holds by then.
        tweener->startFixed_ = true;
        // Written at creation, so the start value already shows during a delay.
        tweener->Write(given);
    }
    return tweener;
}

Tweener::Tweener(TweenParams params, Ref<Component> target, std::string property, char channel, bool euler)
    : Tween(std::move(params)),
      target_(target),
      property_(std::move(property)),
      channel_(channel),
      euler_(euler) {
    // Looked up once here and reused by each Read and Write.
    if (Component* component = target_.get()) accessor_ = component->FindProperty(property_);
}

void Tweener::Begin() {
    if (startFixed_) return;
    // If the start cannot be read, the tween holds its end value throughout instead of moving from
    // an unset one.
    if (!Read(start_)) start_ = end_;
}

void Tweener::Seek(double position, bool) {
    // Tested first, so a tween of zero length shows its end at position 0 and the divisions below
    // never see a zero duration. Both ends are written as stored, without passing through the
    // ease.
    if (position >= duration()) {
        Write(end_);
    } else if (position <= 0.0) {
        Write(start_);
    } else {
        // A period of 0.6 s in a tween of 2 s becomes 0.3 for the ease.
        const TweenParams& p = params();
        // The ease takes its period as a share of the duration.
        const float period =
            p.period > 0.0f ? static_cast<float>(static_cast<double>(p.period) / duration()) : 0.0f;
        const EaseShape shape{p.amplitude, period, &p.curve};
        const float eased = Ease(p.ease, static_cast<float>(position / duration()), shape);
        Write(Interpolate(start_, end_, eased));
    }
}

bool Tweener::Read(PropertyValue& out) const {
    Component* component = target_.get();
    if (!component) return false;
    PropertyValue whole;
    if (!accessor_.Read(*component, whole)) return false;
    if (channel_ != 0) {
        const float* channel = ChannelOf(whole, channel_);
        if (!channel) return false;
        out = *channel;
    } else if (const auto* rotation = euler_ ? std::get_if<Quaternion>(&whole) : nullptr) {
        out = rotation->eulerAngles();
    } else {
        out = whole;
    }
    // Interpolate takes both ends to be of one type, so a value of another type counts as unread.
    return out.index() == end_.index();
}

void Tweener::Write(const PropertyValue& value) {
    Component* component = target_.get();
    if (!component) return;
    if (channel_ != 0) {
        PropertyValue whole;
        // The whole value is read afresh on each write, so only this channel changes and tweens on
        // "color.r" and "color.a" can run side by side.
        if (!accessor_.Read(*component, whole)) return;
        float* channel = ChannelOf(whole, channel_);
        if (!channel) return;
        *channel = std::get<float>(value);
        accessor_.Write(*component, whole);
    } else if (euler_) {
        accessor_.Write(*component, Quaternion::Euler(std::get<Vector3>(value)));
    } else {
        accessor_.Write(*component, value);
    }
}

}  // namespace fern::platform
