#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// A currency reward that pops up where something happened, credits itself to the wallet once it is in,
// then floats up and fades. Every pop of the scene answers the same events, each with its own currency.
class FloatPopEffect : public platform::Behaviour {
public:
    bool respondsToItems = false;
    // 0 Coins, 1 Crystals, 2 Gems.
    int currencyKind = 0;
    float popDelay = 0.0f;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> amountLabel;
    // The amount of the latest pop.
    int amount = 0;

    static constexpr float popInSeconds = 0.2f;
    static constexpr float floatDelay = 0.5f;
    static constexpr float floatSeconds = 0.8f;
    static constexpr platform::Vector3 floatRise{0.0f, 2.0f, 0.0f};
    static constexpr float soundVolume = 0.8f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnItemEffectRequested(int value, platform::Vector3 position);
    void OnMapNodeClicked(platform::Vector3 position);

private:
    struct PendingPop {
        int id;
        int amount;
    };

    void Hide();
    void Pop(platform::Vector3 position, int popAmount);
    void OnPopInComplete(int id);
    void Credit(int popAmount);
    void FloatAway();
    void CreditInterruptedPops();

    // Pops whose pop-in is still running, each with the amount it shows, so that every pop is credited
    // once whatever interrupts it.
    std::vector<PendingPop> pending_;
    int nextPopId_ = 0;
};

}  // namespace fern::ui
