/*
 * Moves sprites sideways each frame and puts those that have run out on one side back in on the
 * other. Start fixes the edges once and, in mode 0, links the sprites into tiles; Update then
 * works out the direction, moves the sprites and wraps them against those edges. Mode 0 tests a
 * sprite's seam anchors and places it against its neighbour, while mode 1 tests its position
 * alone. If the setup fails, the sprites drift on without wrapping.
 */
#include "battle/effects/scrolling_background.h"

#include <string>

#include "core/game_utils.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace fern::battle {

namespace {

void SetX(platform::Transform& transform, float x) {
    platform::Vector3 position = transform.position();
    position.x = x;
    transform.SetPosition(position);
}

}  // namespace

void ScrollingBackground::Start() {
    if (!viewCamera) viewCamera = platform::Ref<platform::Camera>(platform::Camera::main());
    if (!leftMarker || !rightMarker) {
        platform::Log::Warning("ScrollingBackground on '" + name() +
                               "': a marker is missing; it will not wrap");
        return;
    }
    if (boundsMode == 0) {
        if (TakeViewEdges()) BuildTiles();
    } else if (boundsMode == 1) {
        leftEdge = leftMarker->position();
        rightEdge = rightMarker->position();
    }
}

bool ScrollingBackground::TakeViewEdges() {
    if (!viewCamera) {
        platform::Log::Warning("ScrollingBackground on '" + name() + "': no camera to take the view from");
        return false;
    }
    // The edges are read once, at the start, so a camera that moves or zooms later leaves them
    // where they were.
    leftEdge = viewCamera->ViewportToWorldPoint({0.0f, 0.5f, 0.0f});
    rightEdge = viewCamera->ViewportToWorldPoint({1.0f, 0.5f, 0.0f});
    return true;
}

bool ScrollingBackground::RenderersCanChain() const {
    if (renderers.size() < 2) {
        platform::Log::Warning("ScrollingBackground on '" + name() + "': a chain needs two sprites, it has " +
                               std::to_string(renderers.size()) + "; it will not wrap");
        return false;
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        // A missing or empty sprite has no seams; wrapping it would open a gap in the row.
        if (!renderers[i] || !(renderers[i]->bounds().extents.x > 0.0f)) {
            platform::Log::Warning("ScrollingBackground on '" + name() + "': sprite " + std::to_string(i) +
                                   " is missing or has no width; it will not wrap");
            return false;
        }
    }
    return true;
}

float ScrollingBackground::SeamBetween(const platform::Renderer& left, const platform::Renderer& right) {
    const platform::Bounds a = left.bounds();
    const platform::Bounds b = right.bounds();
    // With equal extents the half-extent terms cancel and the midpoint of the two centres is left:
    // centres 0 and 10 with extents 5 give (7.5 + 2.5) * 0.5 = 5.
    return ((b.center.x - b.extents.x * 0.5f) + (a.center.x + a.extents.x * 0.5f)) * 0.5f;
}

platform::Ref<platform::Transform> ScrollingBackground::CreateSeamAnchor(platform::Renderer& owner,
                                                                         float seamX) {
    platform::GameObject* anchor = platform::GameObject::Create("Seam");
    platform::Transform* ownerTransform = owner.transform();
    anchor->transform()->SetParent(ownerTransform, true);
    const platform::Vector3 at = ownerTransform->position();
    anchor->transform()->SetPosition({seamX, at.y, at.z});
    return platform::Ref<platform::Transform>(anchor->transform());
}

void ScrollingBackground::BuildTiles() {
    if (!RenderersCanChain()) return;
    const std::size_t last = renderers.size() - 1;
    // Neighbours get separate anchors at the same x, since a wrap takes one sprite and its anchors
    // away from the other. Of three sprites, the middle one owns two new anchors, while the outer
    // ends of the first and last are the markers, taken over as children.
    for (std::size_t i = 0; i <= last; ++i) {
        platform::Renderer& renderer = *renderers[i];
        Tile tile;
        tile.renderer = renderers[i];
        if (i == 0) {
            leftMarker->SetParent(renderer.transform(), true);
            tile.leftAnchor = leftMarker;
        } else {
            tile.leftAnchor = CreateSeamAnchor(renderer, SeamBetween(*renderers[i - 1], renderer));
        }
        if (i == last) {
            rightMarker->SetParent(renderer.transform(), true);
            tile.rightAnchor = rightMarker;
        } else {
            tile.rightAnchor = CreateSeamAnchor(renderer, SeamBetween(renderer, *renderers[i + 1]));
        }
        tiles.push_back(tile);
    }
}

// The row is a ring: with three tiles, index 2 gives tile 0, the one a sprite leaving on the right
// has to be placed before.
const ScrollingBackground::Tile& ScrollingBackground::NextTile(std::size_t index) const {
    return tiles[index + 1 < tiles.size() ? index + 1 : 0];
}

const ScrollingBackground::Tile& ScrollingBackground::PreviousTile(std::size_t index) const {
    return tiles[index > 0 ? index - 1 : tiles.size() - 1];
}

float ScrollingBackground::Step() const {
    return speed * speedFactor * (reverse ? -1.0f : 1.0f) * platform::Time::deltaTime();
}

void ScrollingBackground::Update() {
    offset += platform::Time::deltaTime() * speed * speedFactor * (reverse ? -1.0f : 1.0f);
    // The sign of this frame's change decides which edge the wrapping code tests, so motion has to
    // be set before the scrolling below. An offset going from 2.0 to 1.9 gives 2.
    motion = offset == previousOffset ? 0 : offset < previousOffset ? 2 : 1;
    if (boundsMode == 0)
        ScrollLinked(Step());
    else if (boundsMode == 1)
        ScrollSimple(Step());
    previousOffset = offset;
}

void ScrollingBackground::MoveRenderers(float step) {
    for (const platform::Ref<platform::Renderer>& renderer : renderers)
        if (renderer) renderer->transform()->Translate({step, 0.0f, 0.0f}, platform::Space::World);
}

void ScrollingBackground::ScrollLinked(float step) {
    // Without a chain the sprites still drift; they just never wrap.
    if (tiles.empty()) {
        MoveRenderers(step);
        return;
    }
    // The whole row moves before the first wrap. A wrap reads the neighbour's anchor, and a
    // neighbour still waiting to move would leave the sprite one step out of line.
    for (const Tile& tile : tiles)
        if (tile.renderer) tile.renderer->transform()->Translate({step, 0.0f, 0.0f}, platform::Space::World);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        WrapTile(i);
}

void ScrollingBackground::WrapTile(std::size_t index) {
    const Tile& tile = tiles[index];
    if (!tile.renderer || !tile.leftAnchor || !tile.rightAnchor) return;
    platform::Transform& moved = *tile.renderer->transform();
    const float x = moved.position().x;
    // The test is on the trailing seam, not the centre, so the sprite's far end has passed the
    // edge before it jumps.
    if (motion == 1 && tile.leftAnchor->position().x > rightEdge.x) {
        const Tile& next = NextTile(index);
        if (!next.leftAnchor) return;
        // Puts the sprite's right anchor on the next tile's left anchor. With x 12, its right
        // anchor at 17 and the next left anchor at -13, the new x is -13 - 5 = -18, and the right
        // anchor lands on -13.
        SetX(moved,
             next.leftAnchor->position().x - core::GameUtils::Distance1D(x, tile.rightAnchor->position().x));
    } else if (motion == 2 && tile.rightAnchor->position().x < leftEdge.x) {
        const Tile& previous = PreviousTile(index);
        if (!previous.rightAnchor) return;
        SetX(moved, previous.rightAnchor->position().x +
                        core::GameUtils::Distance1D(x, tile.leftAnchor->position().x));
    }
}

void ScrollingBackground::ScrollSimple(float step) {
    MoveRenderers(step);
    // Start does not fill the edges when a marker is missing, so there is nothing to wrap against.
    if (!leftMarker || !rightMarker) return;
    for (const platform::Ref<platform::Renderer>& renderer : renderers) {
        if (!renderer) continue;
        platform::Transform& moved = *renderer->transform();
        const float x = moved.position().x;
        // The sprite is set on the opposite edge itself and the overshoot is dropped: with edges
        // at -10 and 10, x 10.2 becomes -10.
        if (motion == 1 && x > rightEdge.x)
            SetX(moved, leftEdge.x);
        else if (motion == 2 && x < leftEdge.x)
            SetX(moved, rightEdge.x);
    }
}

}  // namespace fern::battle
