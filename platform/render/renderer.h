#pragma once

#include <utility>
#include <vector>

#include "platform/base/bounds.h"
#include "platform/objects/behaviour.h"
#include "platform/render/material.h"

namespace fern::platform {

// Something drawn in the world with materials (one by default). Renderers with a higher sorting order draw
// over the others.
class Renderer : public Behaviour {
public:
    Renderer() : materials_(1) {}

    // The first material; a renderer left without any gets a new default one.
    Material& material();
    const std::vector<Material>& materials() const { return materials_; }
    std::vector<Material>& materials() { return materials_; }
    void SetMaterials(std::vector<Material> materials) { materials_ = std::move(materials); }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World extent of what is drawn; a plain renderer draws nothing, a point at its position.
    virtual Bounds bounds() const;

    // color (Color) and alpha (float): the first material's main colour.
    static void RegisterProperties(PropertyTable& table);

private:
    std::vector<Material> materials_;
    int sortingOrder_ = 0;
};

}  // namespace fern::platform
