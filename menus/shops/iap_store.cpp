/*
 * Runs the in-app store, from its panels and tabs to the granting of paid products. Awake checks
 * the scene's arrays against the product table and starts the store kit, whose answer in
 * OnInitialized makes ready() true. A buy button then goes through BuyProduct to the kit, and the
 * result comes back through ProcessPurchase, OnPurchaseFailed or OnDeferred, each of which takes
 * the waiting panel down. One product number indexes the table, the id arrays, the price labels
 * and, for the first six, the views. The panels open and close on EventHub events, which the close
 * buttons raise as well.
 */
#include "menus/shops/iap_store.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/audio_hub.h"
#include "core/checked_prefs.h"
#include "core/event_hub.h"
#include "core/game_flags.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/save_store.h"
#include "core/tutorial_hub.h"
#include "core/ui_utils.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/objects/component.h"
#include "platform/objects/transform.h"
#include "platform/persistence/player_prefs.h"
#include "platform/services/analytics.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::SaveStore;
using platform::Decimal;
using platform::Vector3;

namespace {

constexpr float kBackdropAlpha = 0.75f;
constexpr float kPopScale = 1.1f;
constexpr float kPopSeconds = 0.25f;

// The row's position is the product number, so the order must match productIds and the constants
// in the header. Rows 7 to 9 carry a price only, since Grant sets a lasting feature for them
// instead of adding an amount.
const std::array<IapStore::ProductRow, IapStore::productCount> kProducts = {{
    {.gems = 40, .reportedPrice = Decimal(199, 2)},
    {.gems = 110, .reportedPrice = Decimal(499, 2)},
    {.gems = 240, .reportedPrice = Decimal(999, 2)},
    {.gems = 400, .item = IapStore::gemPackItemA, .reportedPrice = Decimal(1999, 2)},
    {.gems = 1000, .item = IapStore::gemPackItemB, .reportedPrice = Decimal(4999, 2)},
    {.gems = 2000, .item = IapStore::gemPackItemC, .reportedPrice = Decimal(9999, 2)},
    {.coins = 6000, .crystals = 60, .gems = 40, .reportedPrice = Decimal(199, 2)},
    {.reportedPrice = Decimal(99, 2)},
    {.reportedPrice = Decimal(199, 2)},
    {.reportedPrice = Decimal(499, 2)},
}};

// A reference the scene leaves unset is skipped, so callers need no check of their own.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void PlayClick() {
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false, 0.0f);
}

// A receipt or transaction id is proof of a payment: the log only says whether there is one.
std::string Masked(const std::string& secret) {
    return secret.empty() ? std::string() : std::string(IapStore::maskedText);
}

}  // namespace

// A number outside the table throws std::out_of_range: 10 is past the end, and -1 becomes a huge
// index in the cast.
const IapStore::ProductRow& IapStore::Row(int product) {
    return kProducts.at(static_cast<std::size_t>(product));
}

void IapStore::RegisterMethods(platform::MethodTable& table) {
    table.Method("BuyProduct0", &IapStore::BuyProduct0);
    table.Method("BuyProduct1", &IapStore::BuyProduct1);
    table.Method("BuyProduct2", &IapStore::BuyProduct2);
    table.Method("BuyProduct3", &IapStore::BuyProduct3);
    table.Method("BuyProduct4", &IapStore::BuyProduct4);
    table.Method("BuyProduct5", &IapStore::BuyProduct5);
    table.Method("BuyProduct6", &IapStore::BuyProduct6);
    table.Method("BuyProduct7", &IapStore::BuyProduct7);
    table.Method("BuyProduct8", &IapStore::BuyProduct8);
    table.Method("BuyProduct9", &IapStore::BuyProduct9);
    table.Method("RestorePurchases", &IapStore::RestorePurchases);
    table.Method("CloseStore", &IapStore::CloseStore);
    table.Method("CloseGemStore", &IapStore::CloseGemStore);
    table.Method("SelectGemsTab", &IapStore::SelectGemsTab);
    table.Method("SelectOtherTab", &IapStore::SelectOtherTab);
    // The offer views' close button: every open offer goes.
    table.Method("PlayBundleEffect", &IapStore::PlayBundleEffect);
}

void IapStore::Awake() {
    // Hidden by scale and not by deactivation: a deactivated store would run OnDisable and no
    // longer hear the ShopToggled that opens it.
    transform()->SetLocalScale(Vector3::zero());
    if (!ArraysFitTheProductTable()) {
        // The kit is never started in this case, so controller_ stays empty too and every purchase
        // is refused. The panels still open and close.
        disabled_ = true;
        return;
    }
    platform::PurchasingModule module = platform::PurchasingModule::Standard();
    module.useFakeStoreUIMode = platform::FakeStoreUIMode::StandardUser;
    platform::ConfigurationBuilder builder(module);
    for (int k = 0; k < productCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        // Products 0 to 6 can be bought again and again; 7 to 9 are the lasting features. The
        // second id is registered for the Mac App Store, which is why price labels and purchases
        // are matched against both ids.
        builder.AddProduct(
            productIds[index],
            k <= lastConsumable ? platform::ProductType::Consumable : platform::ProductType::NonConsumable,
            platform::StoreIds().Add(altProductIds[index], platform::StoreNames::MacAppStore));
    }
    // This object is the listener: the answer comes through OnInitialized or OnInitializeFailed.
    platform::StoreKit::Initialize(*this, builder);
}

// The product table has ten rows: a scene whose arrays differ would buy or label the wrong product.
bool IapStore::ArraysFitTheProductTable() const {
    const auto expected = static_cast<std::size_t>(productCount);
    // The first three arrays are indexed by every product and need exactly ten entries. Views are
    // used for products 0 to 5 alone, so six or more will do. The offer views are not counted here
    // because ShowOffer checks its own index.
    const bool fit = productIds.size() == expected && altProductIds.size() == expected &&
                     priceLabels.size() == expected && productViews.size() >= viewedProducts;
    if (!fit)
        platform::Log::Error("IapStore: " + std::to_string(productIds.size()) + " ids, " +
                             std::to_string(altProductIds.size()) + " other ids, " +
                             std::to_string(priceLabels.size()) + " price labels and " +
                             std::to_string(productViews.size()) + " product views do not fit the " +
                             std::to_string(productCount) + " products; the store is off");
    return fit;
}

void IapStore::Start() {
    // A scale of zero is what marks an offer as closed; PlayBundleEffect tests for it.
    for (const auto& view : offerViews)
        if (view) view->transform()->SetLocalScale(Vector3::zero());
    AutoOpenGemStore();
}

// Once per installation on Android, after the stage prompt, the gem store shows itself.
void IapStore::AutoOpenGemStore() {
    if (!core::TutorialHub::IsStagePromptSeen()) return;
    if (core::CheckedPrefs::GetInt(core::Keys::storeAutoOpenKey) != 0) return;
    if (core::GameFlags::skipTutorials) return;
    if (platform::Application::platform() != platform::RuntimePlatform::Android) return;
    SetActive(gemStorePanel, true);
    // Written only once the panel has been opened: a start that one of the checks above turns away
    // leaves the key unset, and a later start can still open it.
    platform::PlayerPrefs::SetInt(core::Keys::storeAutoOpenKey, 1);
}

void IapStore::OnEnable() {
    core::EventHub::ShopToggled.Add(this, &IapStore::OnShopToggled);
    core::EventHub::StorePageOpened.Add(this, &IapStore::ShowOffer);
    core::EventHub::GemStoreToggled.Add(this, &IapStore::RefreshOwnedButtons);
}

void IapStore::OnDisable() {
    core::EventHub::ShopToggled.Remove(this, &IapStore::OnShopToggled);
    core::EventHub::StorePageOpened.Remove(this, &IapStore::ShowOffer);
    core::EventHub::GemStoreToggled.Remove(this, &IapStore::RefreshOwnedButtons);
}

void IapStore::OnShopToggled(bool shown, bool gemsTabInFront) {
    // When closing, gemsTabInFront is not read, so the value CloseStore passes for it has no
    // effect.
    if (!shown) {
        transform()->SetLocalScale(Vector3::zero());
        Fade(shopBackdrop.get(), 0.0f);
        return;
    }
    transform()->SetLocalScale(Vector3::one());
    if (gemsTabInFront)
        SelectGemsTab();
    else
        SelectOtherTab();
    PopIn(gameObject());
    Fade(shopBackdrop.get(), kBackdropAlpha);
}

// The chosen tab is moved under the store itself and the other under tabBackLayer, so the parent
// decides which one lies in front. Both tabs change in the same call, as do the pages, so exactly
// one is shown as selected. OnShopToggled also calls this, so opening the store plays the click.
// SelectOtherTab is the mirror image and must be changed along with it.
void IapStore::SelectGemsTab() {
    if (gemsTab) gemsTab->transform()->SetParent(transform(), true);
    if (otherTab && tabBackLayer) otherTab->transform()->SetParent(tabBackLayer->transform(), true);
    core::UiUtils::SetSpriteByName(gemsTab.get(), tabSelectedSprite);
    core::UiUtils::SetSpriteByName(otherTab.get(), tabIdleSprite);
    SetActive(gemsPage, true);
    SetActive(otherPage, false);
    PlayClick();
}

void IapStore::SelectOtherTab() {
    if (otherTab) otherTab->transform()->SetParent(transform(), true);
    if (gemsTab && tabBackLayer) gemsTab->transform()->SetParent(tabBackLayer->transform(), true);
    core::UiUtils::SetSpriteByName(otherTab.get(), tabSelectedSprite);
    core::UiUtils::SetSpriteByName(gemsTab.get(), tabIdleSprite);
    SetActive(otherPage, true);
    SetActive(gemsPage, false);
    PlayClick();
}

void IapStore::ShowOffer(int index) {
    // The negative test comes first, because -1 cast to std::size_t would be a huge number. An
    // index without a view is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= offerViews.size()) return;
    platform::GameObject* view = offerViews[static_cast<std::size_t>(index)].get();
    if (!view) return;
    PopIn(view);
    Fade(storeBackdrop.get(), kBackdropAlpha);
}

// Handles both directions of GemStoreToggled: it shows or hides the panel to match the event and
// fades the backdrop with it. Ownership is read from the save at each toggle, so a feature gained
// since the last one is taken into account.
void IapStore::RefreshOwnedButtons(bool shown) {
    SetActive(gemStorePanel, shown);
    // Only ever hidden: an owned feature is never offered again.
    if (SaveStore::HasDoubleSpeed()) SetActive(speedButton, false);
    if (SaveStore::HasXpBoost()) SetActive(xpBoostButton, false);
    if (SaveStore::HasDoubleCoins()) SetActive(doubleCoinsButton, false);
    Fade(storeBackdrop.get(), shown ? kBackdropAlpha : 0.0f);
}

void IapStore::PlayBundleEffect() {
    for (const auto& view : offerViews) {
        // Comparing a float with exactly 0 works here because closing stores Vector3::zero()
        // itself, not a computed value. An offer still popping in has a scale other than 0 and
        // counts as open.
        if (!view || view->transform()->localScale().x == 0.0f) continue;
        view->transform()->SetLocalScale(Vector3::zero());
        Fade(storeBackdrop.get(), 0.0f);
    }
    // Outside the loop, so the click sounds even when no offer was open, as when the starter
    // bundle is granted from elsewhere.
    PlayClick();
}

void IapStore::PlayItemEffect(int product) {
    if (product < 0 || static_cast<std::size_t>(product) >= productViews.size()) return;
    platform::GameObject* view = productViews[static_cast<std::size_t>(product)].get();
    // Without a view or an effect the sound is left out too, since both are played below.
    if (!view || !purchaseEffect) return;
    const Vector3 at = view->transform()->position();
    platform::Transform* effect = purchaseEffect->transform();
    // Moved to the view in x and y only; the effect keeps its own depth.
    effect->SetPosition({at.x, at.y, effect->position().z});
    purchaseEffect->Play();
    core::AudioHub::PlaySfx(Texts::rewardSound, core::SfxVolume{1.0f}, core::SfxPitch{2.0f}, false, 0.0f);
}

void IapStore::BuyProduct(int product) {
    // Guards the two uses below: controller_ has a value, and productIds is known to have ten
    // entries, because a misfit would have set disabled_. Any number from 0 to 9 is then a valid
    // index.
    if (!ready()) {
        platform::Log::Info("IapStore: the store is not ready; purchase ignored");
        return;
    }
    if (product < 0 || product >= productCount) return;
    controller_->InitiatePurchase(productIds[static_cast<std::size_t>(product)]);
    SetActive(waitingPanel, true);
}

void IapStore::RestorePurchases() {
    if (!ready() || !appleExtensions_) {
        platform::Log::Info("IapStore: the store is not ready; restore ignored");
        return;
    }
    // The kit may answer after this object is gone, so the callback holds a reference it can test
    // instead of a bare this.
    platform::Ref<IapStore> self = this;
    appleExtensions_->RestoreTransactions([self](bool succeeded) {
        if (self) self->OnRestoreFinished(succeeded);
    });
    SetActive(waitingPanel, true);
}

// Ends the wait whatever the outcome. It grants nothing itself; granting happens in
// ProcessPurchase.
void IapStore::OnRestoreFinished(bool succeeded) {
    if (!succeeded) platform::Log::Warning("IapStore: restore failed");
    HideWaitingPanel();
}

void IapStore::CloseStore() {
    core::EventHub::RaiseShopToggled(false, true);
    PlayClick();
}

void IapStore::CloseGemStore() {
    // The panel is not touched directly: RefreshOwnedButtons hears the event, hides it and fades
    // the backdrop.
    core::EventHub::RaiseGemStoreToggled(false);
    PlayClick();
}

void IapStore::OnInitialized(platform::StoreController controller, platform::ExtensionProvider extensions) {
    // From here on ready() is true, unless the arrays did not fit. It must be set before
    // UpdatePriceLabels, which reads the products through it.
    controller_ = controller;
    appleExtensions_ = extensions.GetAppleExtensions();
    platform::Ref<IapStore> self = this;
    appleExtensions_->RegisterPurchaseDeferredListener([self](const platform::Product& product) {
        if (self) self->OnDeferred(product);
    });
    UpdatePriceLabels();
}

void IapStore::UpdatePriceLabels() {
    const std::string separator(purchaseLogSeparator);
    const platform::ProductCollection products = controller_->products();
    for (const platform::Product& product : products.all()) {
        // A product the kit does not offer keeps the label text it already has.
        if (!product.availableToPurchase) continue;
        const platform::ProductMetadata& meta = product.metadata;
        platform::Log::Info(meta.localizedTitle + separator + meta.localizedDescription + separator +
                            meta.isoCurrencyCode + separator + meta.localizedPrice.ToString() + separator +
                            meta.localizedPriceString + separator + Masked(product.transactionID) +
                            separator + Masked(product.receipt));
        const std::string& id = product.definition.id;
        // Both id arrays and the labels have the same length, because the kit is started only
        // after ArraysFitTheProductTable succeeded; one index therefore serves all three. There is
        // no break, so rows that share an id all get the price.
        for (std::size_t m = 0; m < altProductIds.size(); ++m)
            if ((id == altProductIds[m] || id == productIds[m]) && priceLabels[m])
                priceLabels[m]->SetText(meta.localizedPriceString);
    }
}

void IapStore::OnInitializeFailed(platform::InitializationFailureReason) {
    // controller_ stays empty, so BuyProduct and RestorePurchases turn back at their ready()
    // check.
    platform::Log::Warning("IapStore: the store kit did not start; buying stays off");
    HideWaitingPanel();
}

// The one place where a payment turns into goods. It relies on the id alone and not on a button
// press, because an approved purchase can arrive long after BuyProduct ran. The loop is skipped
// when the store is disabled, since the id arrays may then be shorter than ten.
platform::PurchaseProcessingResult IapStore::ProcessPurchase(const platform::PurchaseEventArgs& args) {
    const std::string& id = args.purchasedProduct.definition.id;
    bool matched = false;
    // Every row is tested: a scene that gives two products one id grants both.
    for (int k = 0; !disabled_ && k < productCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        if (id != productIds[index] && id != altProductIds[index]) continue;
        matched = true;
        Grant(k);
        ReportRevenue(k);
        platform::Log::Info("IapStore: product " + std::to_string(k) + " (" + id + ") granted");
    }
    if (!matched) platform::Log::Warning("IapStore: purchase of unknown product " + id + " completed unpaid");
    HideWaitingPanel();
    return platform::PurchaseProcessingResult::Complete;
}

void IapStore::Grant(int product) {
    const ProductRow& row = Row(product);
    // Products 0 to 5 are Gem packs. Product 3 adds 400 Gems, counts the same 400 as purchased,
    // plays the effect at view 3 and then tries to place Hero1Weapon5; product 0 has no item and
    // stops after the effect. The item comes last, so a full gear bag does not hold back the Gems.
    if (product <= viewedProducts - 1) {
        SaveStore::ChangeGems(row.gems, 0);
        SaveStore::AddPurchasedGems(row.gems);
        PlayItemEffect(product);
        if (!row.item.empty()) GrantItem(product);
        return;
    }
    switch (product) {
        // Product 6 gives 6000 Coins, 60 Crystals and 40 Gems, all taken from its row.
        case starterBundle:
            SaveStore::ChangeCoins(row.coins, 0);
            SaveStore::ChangeCrystals(row.crystals, 0);
            SaveStore::ChangeGems(row.gems, 0);
            SaveStore::AddPurchasedGems(row.gems);
            SaveStore::SetStarterBundle();
            // Raised after the save holds the whole bundle, so listeners that read it find the new
            // amounts.
            core::EventHub::RaisePurchaseCompleted();
            PlayBundleEffect();
            return;
        case doubleSpeedProduct:
            SaveStore::SetDoubleSpeed();
            // Hidden at once, because RefreshOwnedButtons looks at ownership only when the gem
            // store is next toggled. The two features below do the same.
            SetActive(speedButton, false);
            return;
        case xpBoostProduct:
            SaveStore::SetXpBoost();
            SetActive(xpBoostButton, false);
            return;
        case doubleCoinsProduct:
            SaveStore::SetDoubleCoins();
            SetActive(doubleCoinsButton, false);
            return;
        default:
            return;
    }
}

// With the gear bag full the item is refused with the bag-full notice: the player sees it was not given.
void IapStore::GrantItem(int product) {
    const std::string_view item = Row(product).item;
    if (core::Inventory::PutItemInEmptySlot(item, false)) return;
    platform::Log::Warning("IapStore: the gear bag is full; " + std::string(item) + " of product " +
                           std::to_string(product) + " was not given");
    core::MessageEvents::ShowNotice(core::NoticeKind::BagFull);
}

void IapStore::ReportRevenue(int product) {
    // Reports the table's fixed price in USD, not the localized price on the label, and the id
    // from productIds even when the purchase matched the other id.
    platform::Analytics::Transaction(productIds[static_cast<std::size_t>(product)],
                                     Row(product).reportedPrice, revenueCurrencyCode);
}

void IapStore::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason) {
    platform::Log::Info("IapStore: purchase of " + product.definition.id + " did not go through");
    // There is nothing to take back: BuyProduct grants nothing before the kit confirms.
    HideWaitingPanel();
}

// The purchase waits for someone's approval and arrives later through ProcessPurchase, if at all: the
// waiting panel does not stay up meanwhile.
void IapStore::OnDeferred(const platform::Product& product) {
    platform::Log::Info(std::string(deferredLogPrefix) + product.definition.id);
    HideWaitingPanel();
}

void IapStore::HideWaitingPanel() {
    SetActive(waitingPanel, false);
}

// Starts at 1.1 times the size and settles to 1 within 0.25 seconds. Setting the scale first also
// brings back a view that was hidden at zero. The view must not be null; both callers make sure of
// that.
void IapStore::PopIn(platform::GameObject* view) {
    view->transform()->SetLocalScale({kPopScale, kPopScale, kPopScale});
    platform::Tweens::To(view->transform(), kPopSeconds, "localScale", Vector3::one(),
                         {.ease = platform::EaseType::EaseInBack});
}

void IapStore::Fade(platform::Graphic* graphic, float alpha) {
    // The fade runs as a coroutine of this component, so the call returns before the alpha has
    // arrived.
    if (graphic) StartCoroutine(core::UiUtils::FadeRoutine(graphic, alpha));
}

}  // namespace fern::ui
