#pragma once

#include <vector>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// A one-time gift that opens once enough Gems were bought with money; shows the way there.
class GiftClaimButton : public platform::Behaviour {
public:
    static constexpr char separator = '/';

    // 0 Coins, 1 Crystals, 2 Gems, 3 the listed items.
    int type = 0;
    // Gems bought with money.
    int threshold = 0;
    int amount = 0;
    std::vector<platform::Ref<platform::GameObject>> items;
    platform::Ref<platform::GameObject> claimButton;
    platform::Ref<platform::Image> fill;
    platform::Ref<platform::Text> progressText;

    void Start() override;
    void Refresh();
    void Claim();
    bool claimed() const;

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
