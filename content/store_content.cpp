/*
 * Builds the store's canvas in code: the store window with its gem and exchange pages, the boosts
 * panel, the starter bundle offer, the currency shop and the waiting panel. Add creates one
 * IapStore on an inactive root, and the helpers hang widgets on it and fill in its fields before
 * the root is activated. Products are tied together by their index, which picks the table row, the
 * price label and the handler name alike. Gem exchanges and token offers instead carry their own
 * purchase component on the button. Listings and AddScriptTargets read the same tables, so prices
 * and button names come from one place.
 */
#include "content/store_content.h"

#include <cstddef>
#include <string>

#include "content/menu_builder.h"
#include "menus/shops/gem_purchase_button.h"
#include "menus/shops/iap_store.h"
#include "menus/shops/purchase_button.h"
#include "menus/shops/purchased_feature_hider.h"
#include "menus/shops/shop_panel.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/transform.h"
#include "platform/render/particle_system.h"
#include "platform/text/decimal.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kScreen{1136.0f, 640.0f};
constexpr Vector2 kStoreSize{800.0f, 500.0f};
constexpr Vector2 kProductSize{180.0f, 120.0f};
constexpr Vector2 kCloseSize{60.0f, 60.0f};
constexpr platform::Color kClearShade{0.0f, 0.0f, 0.0f, 0.0f};
// The gem page shows products 0 to 5, so the gem packs must stay first in StoreContent::products.
// The boosts and the bundle are reached through IapStore's own index constants.
constexpr std::size_t kGemPacks = 6;

// Covers the screen but starts fully transparent and inactive. The caller gives the image to the
// component that owns the backdrop.
platform::Image* Backdrop(std::string_view name, GameObject* canvas) {
    GameObject* backdrop = MenuBuilder::Widget(name, canvas, {}, kScreen);
    auto* image = backdrop->AddComponent<platform::Image>();
    image->SetColor(kClearShade);
    backdrop->SetActive(false);
    return image;
}

// Product k's buy button with its price label, which the store rewrites with the store's own price.
GameObject* AddProductButton(ui::IapStore* store, int k, GameObject* parent, Vector2 at) {
    // The index k has three uses: for k = 2 the button takes products[2], calls "BuyProduct2" and
    // puts its label in priceLabels[2]. The store therefore needs a handler of that name for each
    // product shown, and priceLabels must already be sized.
    const StoreContent::Product& product = StoreContent::products[static_cast<std::size_t>(k)];
    platform::Button* button = MenuBuilder::Button(product.button, parent, at, store,
                                                   "BuyProduct" + std::to_string(k), kProductSize);
    MenuBuilder::Label("Title", button->gameObject(), {0.0f, 20.0f}, product.title);
    store->priceLabels[static_cast<std::size_t>(k)] =
        MenuBuilder::Label("Price", button->gameObject(), {0.0f, -40.0f}, product.price);
    return button->gameObject();
}

void AddTabs(ui::IapStore* store, GameObject* root) {
    store->tabBackLayer = MenuBuilder::Widget("StoreTabBack", root, {}, kStoreSize);
    platform::Button* gems =
        MenuBuilder::Button(StoreContent::gemsTabObject, root, {-150.0f, 220.0f}, store, "SelectGemsTab");
    platform::Button* other =
        MenuBuilder::Button(StoreContent::otherTabObject, root, {150.0f, 220.0f}, store, "SelectOtherTab");
    MenuBuilder::Label("Text", gems->gameObject(), {}, "Gems");
    MenuBuilder::Label("Text", other->gameObject(), {}, "Exchange");
    // The store is given the tabs' Image components, not their objects, so these lookups rely on
    // the buttons carrying one.
    store->gemsTab = gems->gameObject()->GetComponent<platform::Image>();
    store->otherTab = other->gameObject()->GetComponent<platform::Image>();
}

void AddGemsPage(ui::IapStore* store, GameObject* root) {
    GameObject* page = MenuBuilder::Widget(StoreContent::gemsPageObject, root, {}, kStoreSize);
    for (std::size_t k = 0; k < kGemPacks; ++k) {
        // Three columns 250 apart in two rows. Pack 0 stands at (-250, 80); pack 4 has column 4 %
        // 3 = 1 and lies in the second row, at (0, -100).
        const Vector2 at{-250.0f + 250.0f * static_cast<float>(k % 3), k < 3 ? 80.0f : -100.0f};
        // Pushed in product order, so the view at index k belongs to product k.
        store->productViews.emplace_back(AddProductButton(store, static_cast<int>(k), page, at));
    }
    store->gemsPage = page;
}

// Used for the store's exchange page and for the currency shop. The button is made without a
// listener because its handler, the GemPurchaseButton, sits on the button's own object and can
// only be added once that exists.
void AddExchange(const StoreContent::Exchange& row, GameObject* parent, Vector2 at) {
    platform::Button* button = MenuBuilder::Button(row.button, parent, at, nullptr, {}, kProductSize);
    auto* exchange = button->gameObject()->AddComponent<ui::GemPurchaseButton>();
    exchange->kind = row.kind;
    exchange->gemCost = row.gemCost;
    exchange->amount = row.amount;
    button->onClick.AddPersistentListener(exchange, "Buy");
    MenuBuilder::Label("Text", button->gameObject(), {}, std::to_string(row.gemCost) + " Gems");
}

// An offer sells either a named item or an amount, told apart by whether row.item is empty. Just
// one of itemObject and amountText is set; the other keeps its default.
void AddTokenOffer(const StoreContent::TokenOffer& row, GameObject* parent, Vector2 at) {
    platform::Button* button = MenuBuilder::Button(row.button, parent, at, nullptr, {}, kProductSize);
    auto* offer = button->gameObject()->AddComponent<ui::PurchaseButton>();
    offer->type = row.type;
    offer->price = row.price;
    offer->amount = row.amount;
    if (!row.item.empty()) {
        GameObject* item = MenuBuilder::Widget(row.item, button->gameObject(), {0.0f, 20.0f}, {60.0f, 60.0f});
        // The picture lies over the button, so it is taken out of touch detection and leaves the
        // press to the button.
        item->AddComponent<platform::Image>()->SetRaycastTarget(false);
        offer->itemObject = item;
    } else {
        // This label and the price label below are created without text; the offer component holds
        // them along with the price and amount.
        offer->amountText = MenuBuilder::Label("Amount", button->gameObject(), {0.0f, 20.0f});
    }
    offer->priceText = MenuBuilder::Label("Price", button->gameObject(), {0.0f, -40.0f});
    button->onClick.AddPersistentListener(offer, "Buy");
}

// What Gems and Tokens buy: the gem exchange and the token shop.
void AddOtherPage(ui::IapStore* store, GameObject* root) {
    GameObject* page = MenuBuilder::Widget(StoreContent::otherPageObject, root, {}, kStoreSize);
    // Entries stand 250 apart from x = -250. Three fit the page, which reaches 400 to each side of
    // its centre; a fourth would be centred at 500, outside it.
    float x = -250.0f;
    for (const StoreContent::Exchange& row : StoreContent::storeExchanges) {
        AddExchange(row, page, {x, 80.0f});
        x += 250.0f;
    }
    // Back to the left edge, so the token offers start a second row below the exchanges.
    x = -250.0f;
    for (const StoreContent::TokenOffer& row : StoreContent::tokenOffers) {
        AddTokenOffer(row, page, {x, -100.0f});
        x += 250.0f;
    }
    store->otherPage = page;
}

// The three features bought once; the store hides a button whose feature is owned.
void AddGemStore(ui::IapStore* store, GameObject* canvas) {
    GameObject* panel = MenuBuilder::Widget(StoreContent::gemStoreObject, canvas, {}, {700.0f, 400.0f});
    MenuBuilder::Label("Title", panel, {0.0f, 160.0f}, "Boosts");
    // Buttons are 180 wide and 220 apart, which leaves 40 between them. The outermost edges are at
    // 310 from the centre, inside the panel's 350.
    store->speedButton = AddProductButton(store, ui::IapStore::doubleSpeedProduct, panel, {-220.0f, 20.0f});
    store->xpBoostButton = AddProductButton(store, ui::IapStore::xpBoostProduct, panel, {0.0f, 20.0f});
    store->doubleCoinsButton =
        AddProductButton(store, ui::IapStore::doubleCoinsProduct, panel, {220.0f, 20.0f});
    MenuBuilder::Button(StoreContent::restoreObject, panel, {0.0f, -140.0f}, store, "RestorePurchases");
    MenuBuilder::Button(StoreContent::closeGemStoreObject, panel, {320.0f, 170.0f}, store, "CloseGemStore",
                        kCloseSize);
    // The panel starts closed; the store gets the object so that it can open it later.
    panel->SetActive(false);
    store->gemStorePanel = panel;
}

void AddBundleOffer(ui::IapStore* store, GameObject* canvas) {
    GameObject* offer = MenuBuilder::Widget(StoreContent::bundleOfferObject, canvas, {}, {500.0f, 300.0f});
    MenuBuilder::Label("Title", offer, {0.0f, 110.0f}, "Starter bundle");
    AddProductButton(store, ui::IapStore::starterBundle, offer, {0.0f, -40.0f});
    // Closing the offer goes through PlayBundleEffect, unlike the other close buttons, which call
    // a plain close handler.
    MenuBuilder::Button(StoreContent::closeOfferObject, offer, {220.0f, 120.0f}, store, "PlayBundleEffect",
                        kCloseSize);
    // Unlike the boosts panel, the offer is not deactivated here; it is handed over as one of the
    // store's offer views.
    store->offerViews.emplace_back(offer);
}

// Makes a parentless, one-shot effect. The object is inactive while the component is added, so
// playOnAwake is already false when it wakes and nothing plays at start-up.
platform::ParticleSystem* AddEffect(std::string_view name) {
    GameObject* object = MenuBuilder::Child(name, nullptr);
    object->SetActive(false);
    auto* effect = object->AddComponent<platform::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    object->SetActive(true);
    return effect;
}

// The owner that carries ShopPanel stays active, and only its child panel starts hidden. Tab i,
// marker i and title i belong together.
void AddCurrencyShop(GameObject* canvas) {
    platform::Image* backdrop = Backdrop("CurrencyShopBackdrop", canvas);
    GameObject* owner = MenuBuilder::Widget(StoreContent::shopObject, canvas, {}, kScreen);
    auto* shop = owner->AddComponent<ui::ShopPanel>();
    shop->backdrop = backdrop;
    GameObject* panel = MenuBuilder::Widget(StoreContent::shopPanelObject, owner, {}, {600.0f, 400.0f});
    // In the order of shopTabObjects, which also sets the loop's length: a new tab needs a title
    // here, or titles[i] reads past the end.
    constexpr std::string_view titles[] = {"Not enough Coins", "Not enough Crystals", "Not enough Gems"};
    for (std::size_t i = 0; i < std::size(StoreContent::shopTabObjects); ++i) {
        GameObject* tab = MenuBuilder::Widget(StoreContent::shopTabObjects[i], panel, {}, {600.0f, 300.0f});
        MenuBuilder::Label("Title", tab, {0.0f, 110.0f}, titles[i]);
        // Tabs beyond the end of shopExchanges get a title but no exchange button. The exchanges
        // must follow the order of the tabs.
        if (i < std::size(StoreContent::shopExchanges))
            AddExchange(StoreContent::shopExchanges[i], tab, {0.0f, 0.0f});
        // Markers are centred as a group of three: i = 0, 1 and 2 give x = -150, 0 and 150. They
        // hang on the panel, not on their tab, so hiding a tab leaves its marker in place.
        GameObject* marker =
            MenuBuilder::Widget(StoreContent::shopMarkerObjects[i], panel,
                                {-150.0f + 150.0f * static_cast<float>(i), 180.0f}, {40.0f, 20.0f});
        marker->AddComponent<platform::Image>()->SetRaycastTarget(false);
        shop->tabs.emplace_back(tab);
        shop->tabMarkers.emplace_back(marker);
    }
    MenuBuilder::Button(StoreContent::shopToStoreObject, panel, {0.0f, -140.0f}, shop, "GoToStore");
    MenuBuilder::Button(StoreContent::closeShopObject, panel, {270.0f, 170.0f}, shop, "Close", kCloseSize);
    panel->SetActive(false);
    shop->panel = panel;
}

// Shown while a purchase or a restore is under way; it takes every touch meanwhile.
GameObject* AddWaitingPanel(GameObject* canvas) {
    GameObject* panel = MenuBuilder::Widget(StoreContent::waitingObject, canvas, {}, kScreen);
    // Half-transparent black over the whole screen. The image's raycast setting is left alone
    // here, unlike on the item pictures and markers, because this one has to catch touches.
    panel->AddComponent<platform::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    MenuBuilder::Label("Text", panel, {}, "Please wait");
    panel->SetActive(false);
    return panel;
}

// Needs the first offer button to exist before Add runs. Without it a warning is logged and the
// rest of the store still works, but nothing hides the offer button.
void HideFirstOfferOnceBought() {
    GameObject* button = GameObject::Find(StoreContent::firstOfferButtonObject);
    if (!button) {
        platform::Log::Warning("StoreContent: no " + std::string(StoreContent::firstOfferButtonObject) +
                               " to hide once the starter bundle is bought");
        return;
    }
    // Wired while inactive, so its awake sees what it hides.
    button->SetActive(false);
    // The button is its own target: the hider sits on the object it hides.
    button->AddComponent<ui::PurchasedFeatureHider>()->target = button;
    button->SetActive(true);
}

}  // namespace

void StoreContent::Add() {
    GameObject* canvas = MenuBuilder::Canvas(canvasObject);
    canvas->GetComponent<platform::Canvas>()->SetSortingOrder(canvasSortingOrder);
    platform::Image* shopBackdrop = Backdrop("StoreBackdrop", canvas);
    platform::Image* storeBackdrop = Backdrop("GemStoreBackdrop", canvas);
    GameObject* root = MenuBuilder::Widget(storeObject, canvas, {}, kStoreSize);
    // Wired while inactive: its awake checks the arrays and starts the store kit.
    root->SetActive(false);
    auto* store = root->AddComponent<ui::IapStore>();
    store->shopBackdrop = shopBackdrop;
    store->storeBackdrop = storeBackdrop;
    // Both id lists are filled in table order, so an index means the same product here as in
    // priceLabels and the handler names.
    for (const Product& product : products) {
        store->productIds.emplace_back(product.id);
        store->altProductIds.emplace_back(product.altId);
    }
    // Must come before the pages are built, because AddProductButton writes its label by index and
    // does not grow the vector.
    store->priceLabels.resize(std::size(products));
    AddTabs(store, root);
    AddGemsPage(store, root);
    AddOtherPage(store, root);
    MenuBuilder::Button(closeStoreObject, root, {370.0f, 220.0f}, store, "CloseStore", kCloseSize);
    AddGemStore(store, canvas);
    AddBundleOffer(store, canvas);
    store->purchaseEffect = AddEffect(purchaseEffectObject);
    // These two effects are not kept in a store field; they are created under names that the
    // purchase components define.
    AddEffect(ui::GemPurchaseButton::gemEffectObject);
    AddEffect(ui::PurchaseButton::effectObjectName);
    AddCurrencyShop(canvas);
    // The last field to be wired. The root may be activated only after this, since the store's
    // awake runs then.
    store->waitingPanel = AddWaitingPanel(canvas);
    root->SetActive(true);
    HideFirstOfferOnceBought();
}

// One listing per product, in table order, built from the same price and title the buttons start
// with. The title also serves as the description.
std::vector<platform::StoreKit::Listing> StoreContent::Listings() {
    std::vector<platform::StoreKit::Listing> listings;
    for (const Product& product : products)
        listings.push_back({.productId = std::string(product.id),
                            .metadata = {.localizedPriceString = std::string(product.price),
                                         .localizedTitle = std::string(product.title),
                                         .localizedDescription = std::string(product.title),
                                         .isoCurrencyCode = std::string(ui::IapStore::revenueCurrencyCode),
                                         .localizedPrice = platform::Decimal(product.cents, 2)}});
    return listings;
}

// Appends to names and keeps what is there. The gem packs, the boosts and the bundle come from the
// one products loop; a button outside these tables has to be added to the list at the end.
void StoreContent::AddScriptTargets(std::vector<std::string_view>& names) {
    for (const Product& product : products)
        names.push_back(product.button);
    for (const Exchange& row : storeExchanges)
        names.push_back(row.button);
    for (const TokenOffer& row : tokenOffers)
        names.push_back(row.button);
    for (const Exchange& row : shopExchanges)
        names.push_back(row.button);
    names.insert(names.end(), {gemsTabObject, otherTabObject, closeStoreObject, restoreObject,
                               closeGemStoreObject, closeOfferObject, shopToStoreObject, closeShopObject});
}

}  // namespace fern::content
