#pragma once

namespace fern::platform {

// Where a kit's per-frame work runs inside a frame step (see Engine::Step).
enum class KitPhase { Physics, Services, PointerInput, Tweens, Skeletons, Audio };

// Every kit's frame work, in one table, so the frame's order is written once and no kit depends on the
// order in which C++ starts up its files. A new kit phase is a line in the table (frame_kits.cpp) and a
// FrameKits::Run call at its place in Engine::Step.
struct FrameKits {
    // Runs the kits of one phase in table order; a fault in one is logged and ends only that kit's step.
    static void Run(KitPhase phase);
};

}  // namespace fern::platform
