#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::ui {

// Scrolls the stage map sideways under a dragging finger: a strip behind the map's buttons takes the press
// (a press on a button stays the button's), and the map follows the pointer's sideways travel in world
// units, kept between its least and greatest x.
class MapDragScroll : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> map;
    float minX = 0.0f;
    float maxX = 0.0f;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    bool dragging() const { return dragging_; }

    // The pointer's x in the world, through the main camera (a pixel a unit without one).
    static float PointerWorldX();

private:
    bool dragging_ = false;
    float pressX_ = 0.0f;
    float startX_ = 0.0f;
};

}  // namespace fern::ui
