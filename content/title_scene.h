#pragma once

namespace fern::content {

// The title: its canvas, for the title screen's buttons and intro to be placed on.
struct TitleScene {
    static void Build();
};

}  // namespace fern::content
