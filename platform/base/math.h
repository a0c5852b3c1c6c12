/*
 * Provides value types for vectors, rotations and colours, plus the scalar helpers their maths
 * uses. A rotation is built with Euler, AngleAxis or LookRotation, combined with *, and applied by
 * writing the quaternion to the left of a vector. The operators check nothing, so unit quaternions
 * and non-zero divisors are the caller's to keep.
 */
#pragma once

#include <cmath>

namespace fern::platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    // Compares components exactly, with no tolerance, so results reached by different arithmetic
    // may be unequal.
    friend bool operator==(const Vector2&, const Vector2&) = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Not explicit, and z may be left out, so {x, y} lands in the z = 0 plane.
    constexpr Vector3(float ax, float ay, float az = 0.0f) : x(ax), y(ay), z(az) {}
    // With operator Vector2 below, the two types mix without casts, but a trip through Vector2
    // loses z: (1, 2, 3) comes back as (1, 2, 0).
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    // A zero divisor is not caught and gives infinities or NaN.
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    friend bool operator==(const Vector3&, const Vector3&) = default;

    operator Vector2() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const;
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

// Rotation as a unit quaternion. Euler angles are in degrees, applied Z, then X, then Y, and read back
// in 0..360 as the engine does.
struct Quaternion {
    // x, y and z hold the axis times the sine of half the angle, and w the cosine: 90 degrees
    // about y is about (0, 0.707, 0, 0.707). The defaults make the identity.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The conjugate, which undoes q only while q has unit length.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

    Vector3 eulerAngles() const;
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    // q and -q turn vectors alike yet compare unequal here.
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

// A default colour is opaque white; transparent black has to be asked for with clear().
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    friend bool operator==(const Color&, const Color&) = default;
};

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    // The standard trigonometric functions work in radians, so degrees are scaled on the way in
    // and results on the way out.
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static float Clamp(float value, float min, float max) {
        // Expects min <= max. NaN fails both tests and comes back unchanged.
        return value < min ? min : (value > max ? max : value);
    }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // t is held to 0..1, so Lerp(10, 20, 1.5) stops at 20.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Wraps t, negative values included, into a positive length; rounding can still yield length
    // itself.
    static float Repeat(float t, float length);
    // The shortest signed turn from one angle to another, in -180..180 degrees.
    static float DeltaAngle(float current, float target);
    // Eases towards the target like a critically damped spring, without passing it; `velocity` carries the
    // spring's speed from call to call. No speed limit.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
    // The same for angles in degrees, the short way round.
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float deltaTime);
};

}  // namespace fern::platform
