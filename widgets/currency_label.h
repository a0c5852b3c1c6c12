#pragma once

#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The balance of one currency as a number, read from the save store every frame.
class CurrencyLabel : public platform::Behaviour {
public:
    // The label's own numbering: 0 Coins, 1 Gems, 2 Crystals, 3 Tokens. Any other leaves the text alone.
    int kind = 0;
    platform::Ref<platform::Text> label;

    void Awake() override;
    void Update() override;
    void Refresh();

private:
    // The text is rebuilt only when the balance moved, so a steady frame makes no new text.
    bool shown_ = false;
    int shownBalance_ = 0;
};

}  // namespace fern::ui
