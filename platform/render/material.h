#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/math.h"

namespace fern::platform {

class Texture2D;

// A renderer's material: named colour properties ("_Color" is the main colour, white in a new material).
// Reading a property the material does not have logs and gives clear black; setting one adds it.
class Material {
public:
    static constexpr std::string_view kMainColor = "_Color";

    explicit Material(std::string name = "Default-Material");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color color() const { return GetColor(kMainColor); }
    // The picture it draws; none for a plain colour.
    const std::shared_ptr<const Texture2D>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<const Texture2D> texture) { mainTexture_ = std::move(texture); }
    void SetColor(Color color) { SetColor(kMainColor, color); }
    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);

private:
    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
    std::shared_ptr<const Texture2D> mainTexture_;
};

}  // namespace fern::platform
