#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/decimal.h"

namespace fern::platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
// How the kit's fake store asks its user; the values are the kit's. The headless store never asks anyone:
// its answers come from StoreKit::config().
enum class FakeStoreUIMode { Default = 0, StandardUser = 1, DeveloperUser = 2 };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
// What the listener tells the kit about a purchase: Complete finishes the transaction; Pending keeps it
// open until ConfirmPendingPurchase, and an open transaction is handed over again after the next start.
enum class PurchaseProcessingResult { Complete, Pending };

// Names of the stores a product's own ids are registered under.
struct StoreNames {
    static constexpr std::string_view AppleAppStore = "AppleAppStore";
    static constexpr std::string_view MacAppStore = "MacAppStore";
    static constexpr std::string_view GooglePlay = "GooglePlay";
};

// A product's id in particular stores, where it differs from the product's own id.
class StoreIds {
public:
    StoreIds& Add(std::string_view id, std::string_view store);
    // The id registered for the store, or none.
    std::optional<std::string> For(std::string_view store) const;

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

struct ProductDefinition {
    std::string id{};
    // The id the store of this device knows the product by.
    std::string storeSpecificId{};
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString{};
    std::string localizedTitle{};
    std::string localizedDescription{};
    std::string isoCurrencyCode{};
    Decimal localizedPrice{};
};

struct Product {
    ProductDefinition definition{};
    ProductMetadata metadata{};
    bool availableToPurchase = false;
    // Set once the product was bought or restored in this run.
    std::string transactionID{};
    std::string receipt{};

    bool hasReceipt() const { return !receipt.empty(); }
};

class ProductCollection {
public:
    ProductCollection() = default;
    explicit ProductCollection(std::vector<Product> products) : products_(std::move(products)) {}

    const std::vector<Product>& all() const { return products_; }
    // The product with this definition id, or null.
    const Product* WithID(std::string_view id) const;

private:
    std::vector<Product> products_;
};

// The kit's standard purchasing module.
struct PurchasingModule {
    FakeStoreUIMode useFakeStoreUIMode = FakeStoreUIMode::Default;

    static PurchasingModule Standard() { return {}; }
};

// The products the game sells, handed to StoreKit::Initialize.
class ConfigurationBuilder {
public:
    struct Entry {
        std::string id{};
        ProductType type{};
        StoreIds storeIds{};
    };

    explicit ConfigurationBuilder(PurchasingModule module) : module_(module) {}

    // An empty or repeated id is logged and left out.
    ConfigurationBuilder& AddProduct(std::string_view id, ProductType type, StoreIds storeIds = {});

    const PurchasingModule& module() const { return module_; }
    const std::vector<Entry>& products() const { return products_; }

private:
    PurchasingModule module_;
    std::vector<Entry> products_;
};

// Handed to the listener at initialisation. A handle onto the kit: cheap to copy and safe to keep; it acts
// while the kit is initialised and logs and ignores a call otherwise.
class StoreController {
public:
    ProductCollection products() const;
    // The listener hears the outcome at a later frame step: ProcessPurchase or OnPurchaseFailed.
    void InitiatePurchase(std::string_view productId) const;
    void ConfirmPendingPurchase(const Product& product) const;
};

class AppleExtensions {
public:
    // Hands every owned non-consumable to ProcessPurchase at a later frame step, then calls back with
    // whether the restore worked.
    void RestoreTransactions(std::function<void(bool)> callback) const;
    // Called when a purchase waits for someone's approval (ask to buy) instead of going through.
    void RegisterPurchaseDeferredListener(std::function<void(const Product&)> listener) const;
};

class ExtensionProvider {
public:
    AppleExtensions GetAppleExtensions() const { return {}; }
};

struct PurchaseEventArgs {
    Product purchasedProduct{};
};

// The game's side of the kit. A listener that is an engine object hears nothing once it is destroyed or
// waiting to be; a purchase it can no longer hear stays open and is handed over again after the next start.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController controller, ExtensionProvider extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// Stand-in of the store kit (Unity IAP) and the store behind it. The store is the App Store on iPhone and
// Google Play on Android. A test or the runner sets what the store answers; every call is recorded, and so
// is every answer the listener gave to a purchase.
struct StoreKit {
    // What the store tells about one product, matched by the product's id or its store id.
    struct Listing {
        std::string productId{};
        ProductMetadata metadata{};
        bool available = true;
    };
    struct Config {
        // None: initialisation works. It also fails when no product is available.
        std::optional<InitializationFailureReason> initializeFailure{};
        // Products without a listing are available with a generic listing (title = id, USD 0.99).
        std::vector<Listing> listings{};
        // None: purchases go through.
        std::optional<PurchaseFailureReason> purchaseFailure{};
        bool defersPurchases = false;
        bool restoreSucceeds = true;
        // Ids (product or store ids) of non-consumables the account bought before this run.
        std::vector<std::string> ownedProducts{};
    };
    enum class RequestKind { Initialize, InitiatePurchase, ConfirmPendingPurchase, RestoreTransactions };
    struct Request {
        RequestKind kind{};
        // InitiatePurchase, ConfirmPendingPurchase.
        std::string productId{};
        // Initialize.
        int productCount = 0;
        FakeStoreUIMode fakeStoreUIMode = FakeStoreUIMode::Default;
    };
    struct ProcessedPurchase {
        std::string productId{};
        std::string transactionId{};
        PurchaseProcessingResult result{};
    };

    // Starts the kit; the listener hears OnInitialized or OnInitializeFailed at a later frame step. A second
    // call starts over with the new listener: the old start's answer is dropped, and the outcome of a
    // purchase under way goes to the new listener.
    static void Initialize(StoreListener& listener, const ConfigurationBuilder& builder);
    static bool initialized();
    static std::string_view currentStore();
    // Purchases handed over and not yet completed.
    static std::vector<Product> pendingPurchases();

    static Config& config();
    static const std::vector<Request>& requests();
    static const std::vector<ProcessedPurchase>& processed();
};

}  // namespace fern::platform
