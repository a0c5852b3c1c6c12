#include "platform/render/gizmos.h"

#include "platform/base/statics.h"

namespace fern::platform {

namespace {

struct GizmoState {
    Color color = Color::white();
    std::vector<Gizmos::Line> lines;
};

GizmoState& State() {
    static GizmoState state;
    return state;
}

void ResetGizmos() {
    State() = GizmoState{};
}

const bool resetRegistered = Statics::Register(&ResetGizmos);

}  // namespace

Color Gizmos::color() {
    return State().color;
}

void Gizmos::SetColor(Color color) {
    State().color = color;
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    State().lines.push_back({from, to, State().color});
}

const std::vector<Gizmos::Line>& Gizmos::lines() {
    return State().lines;
}

void Gizmos::Clear() {
    State().lines.clear();
}

}  // namespace fern::platform
