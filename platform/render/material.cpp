/*
 * Stores a material's colours in a map keyed by property name. The constructor puts the main
 * colour in, so color() on a new material finds it without a warning.
 */
#include "platform/render/material.h"

#include <utility>

#include "platform/base/log.h"

namespace fern::platform {

Material::Material(std::string name) : name_(std::move(name)) {
    colors_.emplace(kMainColor, Color::white());
}

bool Material::HasProperty(std::string_view property) const {
    // The map's transparent comparator allows the lookup by string_view without building a string.
    return colors_.find(property) != colors_.end();
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    if (it == colors_.end()) {
        Log::Warning("Material '" + name_ + "' has no colour property '" + std::string(property) + "'");
        return Color::clear();
    }
    return it->second;
}

void Material::SetColor(std::string_view property, Color color) {
    auto it = colors_.find(property);
    if (it == colors_.end()) {
        colors_.emplace(std::string(property), color);
    } else {
        it->second = color;
    }
}

}  // namespace fern::platform
