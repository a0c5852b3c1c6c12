#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/math.h"

namespace fern::platform {

// A renderer's material: named colour properties ("_Color" is the main colour, white in a new material).
// Reading a property the material does not have logs and gives clear black; setting one adds it.
class Material {
public:
    static constexpr std::string_view kMainColor = "_Color";

    explicit Material(std::string name = "Default-Material");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color color() const { return GetColor(kMainColor); }
    void SetColor(Color color) { SetColor(kMainColor, color); }
    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);

private:
    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace fern::platform
