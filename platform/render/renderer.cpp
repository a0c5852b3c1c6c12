/*
 * Gives a renderer its first material, its bounds and its tween colour. Writing the colour goes
 * through material(), which may add a material, while reading goes through MainColor, which leaves
 * the list as it is.
 */
#include "platform/render/renderer.h"

#include <optional>

#include "platform/objects/property_table.h"
#include "platform/objects/transform.h"

namespace fern::platform {

namespace {

// A renderer left without materials draws in a new one's colour.
Color MainColor(const std::vector<Material>& materials) {
    return materials.empty() ? Material().color() : materials.front().color();
}

}  // namespace

Material& Renderer::material() {
    // The returned reference points into the vector, so it dangles once the list is replaced or
    // reallocated.
    if (materials_.empty()) materials_.emplace_back();
    return materials_.front();
}

Bounds Renderer::bounds() const {
    return Bounds(transform() ? transform()->position() : Vector3::zero(), {});
}

void Renderer::RegisterProperties(PropertyTable& table) {
    table.ColorAndAlpha<Renderer>([](const Renderer& self) { return MainColor(self.materials_); },
                                  [](Renderer& self, Color color) { self.material().SetColor(color); });
}

}  // namespace fern::platform
