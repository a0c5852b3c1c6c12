#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

// A light: its colour and intensity.
class Light : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

    // color (Color), alpha (float), intensity (float).
    static void RegisterProperties(PropertyTable& table);

private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
};

}  // namespace fern::platform
