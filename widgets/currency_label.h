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
    // The balance is read again only after a currency was written, and the text rebuilt only when the
    // balance moved, so a steady frame reads no file and makes no text.
    bool shown_ = false;
    unsigned shownRevision_ = 0;
    int shownBalance_ = 0;
};

}  // namespace fern::ui
