#pragma once

#include <string>
#include <utility>

#include "platform/objects/behaviour.h"
#include "platform/render/material.h"

namespace fern::platform {

// A text drawn flat over the screen; its colour is its material's main colour.
class GUIText : public Behaviour {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    // color (Color) and alpha (float): the material's main colour.
    static void RegisterProperties(PropertyTable& table);

private:
    std::string text_;
    Material material_{"Font Material"};
};

}  // namespace fern::platform
