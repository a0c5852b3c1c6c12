/*
 * Keeps the current colour and the recorded lines in one state that the static methods share. Each
 * line copies the colour current when it is drawn, so a later SetColor leaves it alone.
 */
#include "platform/render/gizmos.h"

#include "platform/base/statics.h"

namespace fern::platform {

namespace {

struct GizmoState {
    Color color = Color::white();
    std::vector<Gizmos::Line> lines;
};

GizmoState& Gizmo() {
    static GizmoState state;
    return state;
}

void ResetGizmos() {
    Gizmo() = GizmoState{};
}

// The bool exists only to make the registration run during static initialisation.
const bool gizmosReset = Statics::Register(&ResetGizmos);

}  // namespace

Color Gizmos::color() {
    return Gizmo().color;
}

void Gizmos::SetColor(Color color) {
    Gizmo().color = color;
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    Gizmo().lines.push_back({from, to, Gizmo().color});
}

const std::vector<Gizmos::Line>& Gizmos::lines() {
    return Gizmo().lines;
}

void Gizmos::Clear() {
    Gizmo().lines.clear();
}

}  // namespace fern::platform
