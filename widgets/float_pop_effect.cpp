/*
 * Answers item and map node events by showing an amount at the given position and paying it once
 * the pop-in ends. Pop files each amount in pending_ under its own id; the tween's completion
 * takes the entry out, credits it and starts the float away. An item event first stops the running
 * tweens and pays whatever is still pending. An entry leaves pending_ before it is credited, which
 * keeps each payment single.
 */
#include "widgets/float_pop_effect.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

namespace {

// What a pop of each currency credits, sounds like and draws: item events give Coins the item's value
// and the others a roll, map nodes a roll in the currency's own range (upper bound exclusive).
struct CurrencyPop {
    std::string_view clip;
    // Called with the amount to add and a spend of 0.
    void (*change)(int add, int spend);
    // When true, the event's value is paid and the item range below goes unused.
    bool itemValue;
    int itemMin;
    int itemMax;
    // A range of 3 to 8 yields 3 up to 7.
    int mapMin;
    int mapMax;
};

// The position in this table is the currencyKind, so reordering the rows changes which currency a
// pop pays.
constexpr CurrencyPop kCurrencies[] = {
    {core::Keys::coinsPopClip, &core::SaveStore::ChangeCoins, true, 0, 0, 1000, 1500},
    {core::Keys::crystalsPopClip, &core::SaveStore::ChangeCrystals, false, 1, 10, 1, 10},
    {core::Keys::gemsPopClip, &core::SaveStore::ChangeGems, false, 1, 10, 3, 8},
};

// Gives null for a kind outside the table, here anything but 0 to 2; callers must test for it.
const CurrencyPop* FindCurrency(int kind) {
    if (kind < 0 || kind >= static_cast<int>(std::size(kCurrencies))) return nullptr;
    return &kCurrencies[kind];
}

constexpr platform::Vector3 kHidden{0.0f, 0.0f, 0.0f};
constexpr platform::Vector3 kFull{1.0f, 1.0f, 1.0f};
constexpr platform::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

void FloatPopEffect::Awake() {
    Hide();
    icon = GetComponent<platform::Image>();
    amountLabel = GetComponentInChildren<platform::Text>();
}

void FloatPopEffect::OnEnable() {
    // Whatever scale the object had when it was disabled, it comes back hidden.
    Hide();
    core::EventHub::ItemEffectRequested.Add(this, &FloatPopEffect::OnItemEffectRequested);
    core::EventHub::MapNodeClicked.Add(this, &FloatPopEffect::OnMapNodeClicked);
}

void FloatPopEffect::Start() {
    Hide();
}

void FloatPopEffect::OnDisable() {
    core::EventHub::ItemEffectRequested.Remove(this, &FloatPopEffect::OnItemEffectRequested);
    core::EventHub::MapNodeClicked.Remove(this, &FloatPopEffect::OnMapNodeClicked);
}

void FloatPopEffect::Hide() {
    transform()->SetLocalScale(kHidden);
}

void FloatPopEffect::OnItemEffectRequested(int value, platform::Vector3 position) {
    if (!respondsToItems) return;
    const CurrencyPop* currency = FindCurrency(currencyKind);
    if (!currency) {
        platform::Log::Warning("FloatPopEffect on '" + name() + "': no currency " +
                               std::to_string(currencyKind));
        return;
    }
    // Scale and movement run on the game object, the fades on the icon and the label, so each
    // target is stopped on its own. A leftover float or fade would otherwise act on the new pop.
    platform::Tweens::Kill(gameObject());
    if (icon) platform::Tweens::Kill(icon.get());
    if (amountLabel) platform::Tweens::Kill(amountLabel.get());
    // Has to come before Pop, which files the new amount in pending_; the other way round, the new
    // pop would be paid before it had been seen.
    CreditInterruptedPops();
    Pop(position,
        currency->itemValue ? value : platform::Random::Range(currency->itemMin, currency->itemMax));
}

// Unlike the item path, this one ignores respondsToItems and stops no tweens. An earlier pop's
// entry stays in pending_ until its own completion or the next item event pays it.
void FloatPopEffect::OnMapNodeClicked(platform::Vector3 position) {
    const CurrencyPop* currency = FindCurrency(currencyKind);
    if (!currency) {
        platform::Log::Warning("FloatPopEffect on '" + name() + "': no currency " +
                               std::to_string(currencyKind));
        return;
    }
    Pop(position, platform::Random::Range(currency->mapMin, currency->mapMax));
}

void FloatPopEffect::Pop(platform::Vector3 position, int popAmount) {
    amount = popAmount;
    // The previous pop may have left the object at full size and faded out, so scale and colours
    // are reset before the tween starts.
    Hide();
    transform()->SetPosition(position);
    if (icon) icon->SetColor(platform::Color::white());
    if (amountLabel) amountLabel->SetColor(platform::Color::white());
    // Two pops can carry the same amount, so the completion finds its entry by id.
    const int id = nextPopId_++;
    pending_.push_back({id, popAmount});
    // The tween can outlast this object, so the callback holds a Ref and tests it before use.
    const platform::Ref<FloatPopEffect> self(this);
    platform::Tweens::To(
        gameObject(), popInSeconds, "localScale", kFull,
        {.ease = platform::EaseType::EaseOutBack, .delay = popDelay, .onComplete = [self, id] {
             if (self) self->OnPopInComplete(id);
         }});
    if (amountLabel)
        amountLabel->SetText(std::string(core::Keys::popAmountPrefix) + std::to_string(popAmount));
}

void FloatPopEffect::OnPopInComplete(int id) {
    const auto found =
        std::find_if(pending_.begin(), pending_.end(), [id](const PendingPop& p) { return p.id == id; });
    // A missing entry was already paid by CreditInterruptedPops, so nothing is paid or floated
    // again.
    if (found == pending_.end()) return;
    // Copied out first, since erasing the entry invalidates the iterator.
    const int popAmount = found->amount;
    pending_.erase(found);
    Credit(popAmount);
    FloatAway();
}

void FloatPopEffect::CreditInterruptedPops() {
    // The new pop cuts the old one short on screen, but what it showed was earned.
    const std::vector<PendingPop> interrupted = std::move(pending_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    pending_.clear();
    for (const PendingPop& pop : interrupted)
        Credit(pop.amount);
}

void FloatPopEffect::Credit(int popAmount) {
    const CurrencyPop* currency = FindCurrency(currencyKind);
    if (!currency) return;
    core::AudioHub::PlaySfx(currency->clip, core::SfxVolume{soundVolume}, core::SfxPitch{1.0f}, false, 0.0f);
    currency->change(popAmount, 0);
}

void FloatPopEffect::FloatAway() {
    // The rise is relative, so the object moves 2 units up from wherever it popped. Movement and
    // fades share delay and length: they wait 0.5 seconds and finish together at 1.3.
    platform::Tweens::To(gameObject(), floatSeconds, "position", floatRise,
                         {.ease = platform::EaseType::EaseInQuad, .delay = floatDelay, .relative = true});
    // The target is white with zero alpha, so starting from the white set in Pop only the opacity
    // changes.
    if (icon) platform::Tweens::To(icon.get(), floatSeconds, "color", kClear, {.delay = floatDelay});
    if (amountLabel)
        platform::Tweens::To(amountLabel.get(), floatSeconds, "color", kClear, {.delay = floatDelay});
}

}  // namespace fern::ui
