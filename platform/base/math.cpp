/*
 * Carries out the longer vector, easing and quaternion maths. Euler composes three AngleAxis turns
 * and eulerAngles undoes them, so a change of order or sign in one must be matched in the other.
 * Nothing here keeps state: the velocity used by SmoothDamp belongs to the caller.
 */
#include "platform/base/math.h"

#include <algorithm>

namespace fern::platform {

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    // Lengths up to 1e-5 give zero rather than a division by almost nothing; LookRotation tests
    // for that zero.
    return length > 1e-5f ? *this / length : zero();
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

float Mathf::Repeat(float t, float length) {
    // floor wraps negatives upwards: -30 over 360 gives -30 + 360 = 330. The clamp catches
    // rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20. An exact half turn
    // stays +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5, x is 1,
    // decay about 0.368 and the output 10 - 20 * 0.368, about 2.63.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float deltaTime) {
    // Going from 350 to 10 eases towards 370, so the result can leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

// The product turns by b first, then by a.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Equals q * v * Inverse(q) with fewer multiplications, for unit q only.
Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Z first, then X, then Y: q = qy * qx * qz.
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

namespace {

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 needs the added turn to read 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    // Values within rounding of a full turn read as 0, as the engine shows them.
    if (360.0f - wrapped < 1e-4f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // Inverse of qy * qx * qz, from the rotation matrix. The pitch comes from atan2, as asin loses most of
    // its precision near ±90°; only within rounding of ±90°, where yaw and roll turn about one axis, does
    // the whole turn go to yaw.
    const float sinX = 2.0f * (w * x - y * z);
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    // Never negative, so pitch stays within -90..90 before wrapping: Euler(100, 0, 0) reads back
    // as about (80, 180, 180), the same rotation.
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ex = 0.0f;
    float ey = 0.0f;
    float ez = 0.0f;
    if (cosX <= 3e-4f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg * -1.0f;
    } else {
        ex = std::atan2(sinX, cosX) * Mathf::Rad2Deg;
        ey = std::atan2(m02, m22) * Mathf::Rad2Deg;
        ez = std::atan2(m10, m11) * Mathf::Rad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.magnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // With up parallel to forward the cross product vanishes, so the x axis stands in for up.
    if (r.magnitude() == 0.0f) r = Vector3::Cross(Vector3{1, 0, 0}, f).normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch divides by four times the component it takes from the diagonal, chosen to stay
    // well away from zero: a positive trace means w is above 0.5.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
}

}  // namespace fern::platform
