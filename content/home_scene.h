#pragma once

namespace fern::content {

// The hub between battles: the home menu with its three tabs, the team view, the currencies, the notice
// toast, the settings, and the places the later screens (stage map, heroes, companions, shops) fill.
struct HomeScene {
    static void Build();
};

}  // namespace fern::content
