#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace fern::battle {

// An endless background. Bounds mode 0 chains the sprites into a row that wraps a sprite round to the other
// end once it has left the view; bounds mode 1 moves sprites one by one between two markers.
class ScrollingBackground : public platform::Behaviour {
public:
    // One sprite of the chain with the seams it meets its neighbours at; the anchors are its children.
    class Tile {
    public:
        platform::Ref<platform::Renderer> renderer;
        platform::Ref<platform::Transform> leftAnchor;
        platform::Ref<platform::Transform> rightAnchor;
    };

    std::vector<Tile> tiles;
    platform::Ref<platform::Camera> viewCamera;
    // 0: the view's edges and a chained row; 1: the two markers and independent sprites.
    int boundsMode = 0;
    float speed = 0.1f;
    float speedFactor = 1.0f;
    bool reverse = false;
    // 0 still, 1 toward +x, 2 toward -x.
    int motion = 0;
    float offset = 0.0f;
    float previousOffset = 0.0f;
    // Left to right.
    std::vector<platform::Ref<platform::Renderer>> renderers;
    platform::Ref<platform::Transform> leftMarker;
    platform::Ref<platform::Transform> rightMarker;
    platform::Vector3 leftEdge{};
    platform::Vector3 rightEdge{};

    void Start() override;
    void Update() override;

    void BuildTiles();
    const Tile& NextTile(std::size_t index) const;
    const Tile& PreviousTile(std::size_t index) const;

private:
    float Step() const;
    bool TakeViewEdges();
    bool RenderersCanChain() const;
    platform::Ref<platform::Transform> CreateSeamAnchor(platform::Renderer& owner, float seamX);
    static float SeamBetween(const platform::Renderer& left, const platform::Renderer& right);
    void ScrollLinked(float step);
    void ScrollSimple(float step);
    void MoveRenderers(float step);
    void WrapTile(std::size_t index);
};

}  // namespace fern::battle
