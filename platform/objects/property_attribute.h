#pragma once

namespace fern::platform {

// The base of the inspector attributes that annotate scene-configured fields for the engine's editor. There
// is no editor here: the attributes keep their data and nothing reads them while the game runs.
class PropertyAttribute {
public:
    PropertyAttribute() = default;
    PropertyAttribute(const PropertyAttribute&) = default;
    PropertyAttribute& operator=(const PropertyAttribute&) = default;
    virtual ~PropertyAttribute() = default;
};

}  // namespace fern::platform
