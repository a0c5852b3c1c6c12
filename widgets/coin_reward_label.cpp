/*
 * Rolls one amount and uses that same number for the label, the saved balance, the log and the
 * battle's count.
 */
#include "widgets/coin_reward_label.h"

#include <string>

#include "core/game_state.h"
#include "core/int32.h"
#include "core/save_store.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/sprite/tk2d_text_mesh.h"
#include "widgets/texts.h"

namespace fern::ui {

void CoinRewardLabel::Grant() {
    // The cast drops the fraction, so a roll of 12.9 pays 12.
    const int amount = static_cast<int>(platform::Random::Range(min, max));
    // The label is optional; the payment below happens without it.
    if (auto* label = GetComponentInChildren<platform::Tk2dTextMesh>()) {
        label->SetText(std::string(Texts::coinRewardPrefix) + std::to_string(amount));
        label->Commit();
    }
    core::SaveStore::ChangeCoins(amount, 0);
    platform::Log::Info("Coin prize: " + std::to_string(amount) + (amount == 1 ? " Coin" : " Coins"));
    // The sum is made in 64 bits because overflow of a signed int is undefined.
    core::GameState::coinsEarned =
        core::WrapToInt32(static_cast<std::int64_t>(core::GameState::coinsEarned) + amount);
}

}  // namespace fern::ui
