#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"
#include "platform/services/store_kit.h"
#include "platform/text/decimal.h"

namespace fern::ui {

// The in-app store: the two-tab store, the gem store panel, the offer views and the ten buy buttons, and
// the store kit's listener that grants what each product buys. Menus reach it only through EventHub.
class IapStore : public platform::Behaviour, public platform::StoreListener {
public:
    static constexpr int productCount = 10;
    // Products up to this one are consumable; the rest are bought once and restored.
    static constexpr int lastConsumable = 6;
    // Products 0-5 play the purchase effect at their view.
    static constexpr int viewedProducts = 6;
    static constexpr int starterBundle = 6;
    static constexpr int doubleSpeedProduct = 7;
    static constexpr int xpBoostProduct = 8;
    static constexpr int doubleCoinsProduct = 9;

    static constexpr std::string_view revenueCurrencyCode = "USD";
    static constexpr std::string_view purchaseLogSeparator = " | ";
    static constexpr std::string_view deferredLogPrefix = "Store: purchase waits for approval: ";
    // Written in place of a transaction id or receipt in the log.
    static constexpr std::string_view maskedText = "(hidden)";
    static constexpr std::string_view tabSelectedSprite = "StoreTabSelected";
    static constexpr std::string_view tabIdleSprite = "StoreTabIdle";
    static constexpr std::string_view gemPackItemA = "Hero1Weapon5";
    static constexpr std::string_view gemPackItemB = "Hero4Shield5";
    static constexpr std::string_view gemPackItemC = "Hero4Charm5";

    // What product k grants, in this order, and the price its revenue report carries.
    struct ProductRow {
        int coins = 0;
        int crystals = 0;
        int gems = 0;
        // Into the gear bag, after the Gems; empty for none.
        std::string_view item{};
        platform::Decimal reportedPrice{};
    };
    static const ProductRow& Row(int product);

    std::vector<std::string> productIds;
    std::vector<std::string> altProductIds;
    std::vector<platform::Ref<platform::Text>> priceLabels;
    platform::Ref<platform::Graphic> shopBackdrop;
    platform::Ref<platform::Graphic> storeBackdrop;
    platform::Ref<platform::GameObject> waitingPanel;
    platform::Ref<platform::Image> gemsTab;
    platform::Ref<platform::Image> otherTab;
    platform::Ref<platform::GameObject> tabBackLayer;
    platform::Ref<platform::GameObject> gemsPage;
    platform::Ref<platform::GameObject> otherPage;
    std::vector<platform::Ref<platform::GameObject>> offerViews;
    std::vector<platform::Ref<platform::GameObject>> productViews;
    platform::Ref<platform::ParticleSystem> purchaseEffect;
    platform::Ref<platform::GameObject> gemStorePanel;
    platform::Ref<platform::GameObject> speedButton;
    platform::Ref<platform::GameObject> xpBoostButton;
    platform::Ref<platform::GameObject> doubleCoinsButton;

    static void RegisterMethods(platform::MethodTable& table);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // False until the kit answered, and for good when the scene's arrays do not fit the product table.
    bool ready() const { return controller_.has_value() && !disabled_; }
    bool disabled() const { return disabled_; }

    void OnShopToggled(bool shown, bool gemsTabInFront);
    void SelectGemsTab();
    void SelectOtherTab();
    void ShowOffer(int index);
    void RefreshOwnedButtons(bool shown);
    void PlayBundleEffect();
    void PlayItemEffect(int product);

    // Buttons.
    void BuyProduct(int product);
    void BuyProduct0() { BuyProduct(0); }
    void BuyProduct1() { BuyProduct(1); }
    void BuyProduct2() { BuyProduct(2); }
    void BuyProduct3() { BuyProduct(3); }
    void BuyProduct4() { BuyProduct(4); }
    void BuyProduct5() { BuyProduct(5); }
    void BuyProduct6() { BuyProduct(6); }
    void BuyProduct7() { BuyProduct(7); }
    void BuyProduct8() { BuyProduct(8); }
    void BuyProduct9() { BuyProduct(9); }
    void RestorePurchases();
    void CloseStore();
    void CloseGemStore();

    // The kit's side.
    void OnInitialized(platform::StoreController controller, platform::ExtensionProvider extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override;
    void OnDeferred(const platform::Product& product);
    void OnRestoreFinished(bool succeeded);

private:
    bool ArraysFitTheProductTable() const;
    void UpdatePriceLabels();
    void Grant(int product);
    void GrantItem(int product);
    void ReportRevenue(int product);
    void HideWaitingPanel();
    void PopIn(platform::GameObject* view);
    void Fade(platform::Graphic* graphic, float alpha);
    void AutoOpenGemStore();

    std::optional<platform::StoreController> controller_;
    std::optional<platform::AppleExtensions> appleExtensions_;
    bool disabled_ = false;
};

}  // namespace fern::ui
