/*
 * Imitates an in-app store: a start builds the product catalogue, purchases and restores create
 * transactions, and a listener hears the results. Initialize, purchase and restore answers travel
 * through the service queue, so the listener is called in a later delivery. A start must have
 * succeeded before purchases or restores work. Paid purchases that nobody could take, or that were
 * answered Pending, wait in an open list until they are confirmed or handed over again after the
 * next successful start.
 */
#include "platform/services/store_kit.h"

#include <algorithm>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/object.h"
#include "platform/services/services.h"
#include "platform/services/stand_in_state.h"

namespace fern::platform {

namespace {

struct StoreState {
    StoreKit::Config config;
    std::vector<StoreKit::Request> requests;
    std::vector<StoreKit::ProcessedPurchase> processed;
    // Not owned. A listener that is not an engine object cannot be checked for destruction, so it
    // must outlive the calls made to it.
    StoreListener* listener = nullptr;
    // Set when the listener is an engine object, so a destroyed one is never called.
    ObjectId listenerObject;
    // Number of the latest start; answers belonging to earlier starts compare against it and stop.
    int generation = 0;
    bool initialized = false;
    // True from an accepted purchase until its answer is delivered, which limits the store to one
    // purchase at a time.
    bool purchaseInProgress = false;
    std::vector<Product> products;
    // Paid purchases not yet completed. They are told apart by transaction id, so one product can
    // have several.
    std::vector<Product> pending;
    std::vector<std::string> boughtThisRun;
    std::function<void(const Product&)> deferredListener;
    int nextTransaction = 1;
};

constexpr auto StoreCurrent = StandInState<StoreState>;

// Looked up at each use instead of being kept, because the listener may be destroyed between a
// request and its answer.
StoreListener* LiveListener() {
    StoreState& state = StoreCurrent();
    if (!state.listener) return nullptr;
    if (state.listenerObject && !Object::IsUsable(state.listenerObject)) return nullptr;
    return state.listener;
}

// Accepts either id, so listings and owned products in the settings can use the game's id or the
// store's.
bool Matches(const Product& product, std::string_view id) {
    return product.definition.id == id || product.definition.storeSpecificId == id;
}

// Searches by the game's id only. The pointer leads into the catalogue and is lost when the next
// successful start replaces it.
Product* FindProduct(std::string_view id) {
    for (Product& product : StoreCurrent().products)
        if (product.definition.id == id) return &product;
    return nullptr;
}

ProductMetadata GenericMetadata(const std::string& id) {
    return {.localizedPriceString = "$0.99",
            .localizedTitle = id,
            .localizedDescription = "",
            .isoCurrencyCode = "USD",
            .localizedPrice = Decimal(99, 2)};
}

Product MakeProduct(const ConfigurationBuilder::Entry& entry) {
    Product product;
    // Both ids must be set before the listings are searched, since Matches reads them. A product
    // without an id for the current store uses its general id there.
    product.definition = {entry.id, entry.storeIds.For(StoreKit::currentStore()).value_or(entry.id),
                          entry.type};
    product.metadata = GenericMetadata(entry.id);
    product.availableToPurchase = true;
    for (const StoreKit::Listing& listing : StoreCurrent().config.listings) {
        // The first matching listing wins. A product with no listing stays available with the
        // generic metadata.
        if (Matches(product, listing.productId)) {
            product.metadata = listing.metadata;
            product.availableToPurchase = listing.available;
            break;
        }
    }
    return product;
}

// Writes into the given product, usually the catalogue entry, so a later purchase overwrites its
// transaction. Copies in the open list keep their own ids: the first is txn-1, the next txn-2.
void GiveTransaction(Product& product) {
    StoreState& state = StoreCurrent();
    product.transactionID = "txn-" + std::to_string(state.nextTransaction++);
    product.receipt = "{\"Store\":\"" + std::string(StoreKit::currentStore()) + "\",\"TransactionID\":\"" +
                      product.transactionID + "\",\"Payload\":\"headless\"}";
}

bool IsPending(const Product& product) {
    for (const Product& open : StoreCurrent().pending)
        if (open.transactionID == product.transactionID) return true;
    return false;
}

// Hands a paid purchase to the listener. One nobody can hear yet (no listener, or a start still under way),
// or one answered Pending, stays open.
void HandOver(const Product& product) {
    StoreState& state = StoreCurrent();
    // Removing the old entry first keeps a purchase offered again from being listed twice.
    // `product` must therefore not refer to an element of this list; callers pass a catalogue
    // entry or a copy.
    std::erase_if(state.pending,
                  [&](const Product& open) { return open.transactionID == product.transactionID; });
    StoreListener* listener = state.initialized ? LiveListener() : nullptr;
    if (!listener) {
        Log::Warning("Store: nobody to hand a purchase of " + product.definition.id +
                     " to; kept for the next start");
        state.pending.push_back(product);
        return;
    }
    const PurchaseProcessingResult result = listener->ProcessPurchase({product});
    StoreCurrent().processed.push_back({product.definition.id, product.transactionID, result});
    // A Complete answer needs nothing more, as the entry was removed above. The check keeps one
    // entry per transaction.
    if (result == PurchaseProcessingResult::Pending && !IsPending(product))
        StoreCurrent().pending.push_back(product);
}

// `endsPurchase`: the failure is the answer to the purchase under way, not a refusal of a second one.
void PostFailure(Product product, PurchaseFailureReason reason, bool endsPurchase) {
    // The answer owns its copy of the product, so replacing the catalogue before delivery does not
    // affect it.
    Services::Post([product = std::move(product), reason, endsPurchase] {
        // Cleared before the listener is called, which lets it start a new purchase from inside
        // the failure callback.
        if (endsPurchase) StoreCurrent().purchaseInProgress = false;
        if (StoreListener* listener = LiveListener()) listener->OnPurchaseFailed(product, reason);
    });
}

// Consumables are used up and so never count as owned, even if the settings list them.
bool IsOwned(const Product& product) {
    const StoreState& state = StoreCurrent();
    if (product.definition.type == ProductType::Consumable) return false;
    for (const std::string& id : state.config.ownedProducts)
        if (Matches(product, id)) return true;
    return std::find(state.boughtThisRun.begin(), state.boughtThisRun.end(), product.definition.id) !=
           state.boughtThisRun.end();
}

void FinishInitialize(std::vector<ConfigurationBuilder::Entry> entries,
                      std::optional<InitializationFailureReason> failure) {
    StoreListener* listener = LiveListener();
    if (!listener) {
        Log::Warning("Store: the listener is gone; initialisation dropped");
        return;
    }
    std::vector<Product> products;
    for (const auto& entry : entries)
        products.push_back(MakeProduct(entry));
    const bool anyAvailable =
        std::any_of(products.begin(), products.end(), [](const Product& p) { return p.availableToPurchase; });
    // A failure set in the configuration takes precedence. An empty product list also ends here,
    // because any_of over nothing is false.
    if (!failure && !anyAvailable) failure = InitializationFailureReason::NoProductsAvailable;
    if (failure) {
        Log::Warning("Store: initialisation failed");
        listener->OnInitializeFailed(*failure);
        return;
    }
    StoreState& state = StoreCurrent();
    // The catalogue and the flag are set before OnInitialized, so the listener can read products
    // and start purchases inside that call. Unavailable products are kept too, and
    // InitiatePurchase refuses them.
    state.products = std::move(products);
    state.initialized = true;
    Log::Info("Store: initialised");
    listener->OnInitialized(StoreController{}, ExtensionProvider{});
    // Purchases paid for but never completed are handed over again, as after a restart.
    const std::vector<Product> open = StoreCurrent().pending;
    // Loops over a copy because HandOver removes entries from the open list and may append to it.
    // It comes after OnInitialized, so the listener knows the store is ready before purchases
    // arrive.
    for (const Product& product : open)
        HandOver(product);
}

}  // namespace

StoreIds& StoreIds::Add(std::string_view id, std::string_view store) {
    // Stored as store first, id second, the reverse of the parameters. If a store is added twice,
    // For returns the earlier id.
    entries_.emplace_back(std::string(store), std::string(id));
    return *this;
}

std::optional<std::string> StoreIds::For(std::string_view store) const {
    for (const auto& [name, id] : entries_)
        if (name == store) return id;
    return std::nullopt;
}

const Product* ProductCollection::WithID(std::string_view id) const {
    for (const Product& product : products_)
        if (product.definition.id == id) return &product;
    return nullptr;
}

// Returns the builder even when a product is left out, so a chain of calls goes on. For a repeated
// id, the first type and store ids stand.
ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string_view id, ProductType type,
                                                       StoreIds storeIds) {
    if (id.empty()) {
        Log::Warning("Store: a product without an id was left out");
        return *this;
    }
    for (const Entry& entry : products_) {
        if (entry.id == id) {
            Log::Warning("Store: product " + std::string(id) + " was added twice; the second was left out");
            return *this;
        }
    }
    products_.push_back({std::string(id), type, std::move(storeIds)});
    return *this;
}

ProductCollection StoreController::products() const {
    return ProductCollection(StoreCurrent().products);
}

// The checks run in a fixed order: store not ready, product unavailable, purchase under way,
// configured failure. The first is only logged and gives the listener no answer; the others post a
// failure.
void StoreController::InitiatePurchase(std::string_view productId) const {
    StoreState& state = StoreCurrent();
    state.requests.push_back(
        {.kind = StoreKit::RequestKind::InitiatePurchase, .productId = std::string(productId)});
    if (!state.initialized) {
        Log::Warning("Store: purchase asked before the store is ready; ignored");
        return;
    }
    const Product* found = FindProduct(productId);
    if (!found || !found->availableToPurchase) {
        Product unknown = found ? *found : Product{};
        // The listener still receives a product that names what was asked for, with the requested
        // id in both fields.
        if (!found) unknown.definition.id = unknown.definition.storeSpecificId = std::string(productId);
        Log::Warning("Store: product " + std::string(productId) + " is not available");
        // False because this refusal must not release a different purchase that is still under
        // way; the same holds for the refusal below.
        PostFailure(std::move(unknown), PurchaseFailureReason::ProductUnavailable, false);
        return;
    }
    if (state.purchaseInProgress) {
        PostFailure(*found, PurchaseFailureReason::ExistingPurchasePending, false);
        return;
    }
    state.purchaseInProgress = true;
    if (state.config.purchaseFailure) {
        PostFailure(*found, *state.config.purchaseFailure, true);
        return;
    }
    // Captures the id, not the pointer, because a new start may replace the catalogue before this
    // runs. Whether the purchase is deferred is fixed when it is asked.
    Services::Post([id = found->definition.id, deferred = state.config.defersPurchases] {
        StoreState& now = StoreCurrent();
        // Released before the listener runs, so ProcessPurchase can start the next purchase.
        now.purchaseInProgress = false;
        Product* product = FindProduct(id);
        if (!product) return;
        // A deferred purchase gets no transaction and is not marked as bought; only the deferred
        // listener, if set, hears of it.
        if (deferred) {
            if (now.deferredListener) now.deferredListener(*product);
            return;
        }
        GiveTransaction(*product);
        // Noted before the handover, so the product counts as owned for a restore even when the
        // listener answers Pending or is gone.
        if (product->definition.type != ProductType::Consumable) now.boughtThisRun.push_back(id);
        HandOver(*product);
    });
}

void StoreController::ConfirmPendingPurchase(const Product& product) const {
    StoreState& state = StoreCurrent();
    state.requests.push_back(
        {.kind = StoreKit::RequestKind::ConfirmPendingPurchase, .productId = product.definition.id});
    // Both ids must match, so the caller has to pass the product with the transaction it was
    // handed. The copy of another purchase of the same product does not close this one.
    const auto removed = std::erase_if(state.pending, [&](const Product& open) {
        return open.transactionID == product.transactionID && open.definition.id == product.definition.id;
    });
    if (removed == 0) Log::Warning("Store: no open purchase of " + product.definition.id + " to confirm");
}

void AppleExtensions::RestoreTransactions(std::function<void(bool)> callback) const {
    StoreState& state = StoreCurrent();
    state.requests.push_back({.kind = StoreKit::RequestKind::RestoreTransactions});
    // Fixed at the time of the call. When false, the posted step skips the products and only
    // reports failure.
    const bool works = state.initialized && state.config.restoreSucceeds;
    if (!state.initialized) Log::Warning("Store: restore asked before the store is ready");
    Services::Post([works, callback = std::move(callback)] {
        if (works) {
            for (std::size_t i = 0; i < StoreCurrent().products.size(); ++i) {
                Product& product = StoreCurrent().products[i];
                if (!IsOwned(product)) continue;
                // Each restored product gets a new transaction, so restoring twice hands it over
                // under two different ids.
                GiveTransaction(product);
                HandOver(product);
            }
        }
        // Runs after the handovers, so the restored purchases have been offered to the listener by
        // then.
        if (callback) callback(works);
    });
}

void AppleExtensions::RegisterPurchaseDeferredListener(std::function<void(const Product&)> listener) const {
    // Holds one listener; registering again replaces it, and an empty function turns the notice
    // off.
    StoreCurrent().deferredListener = std::move(listener);
}

void StoreKit::Initialize(StoreListener& listener, const ConfigurationBuilder& builder) {
    StoreState& state = StoreCurrent();
    state.requests.push_back({.kind = RequestKind::Initialize,
                              .productCount = static_cast<int>(builder.products().size()),
                              .fakeStoreUIMode = builder.module().useFakeStoreUIMode});
    state.listener = &listener;
    // Gives null when the listener is not an engine object; the empty id then makes LiveListener
    // skip the usability check.
    const auto* object = dynamic_cast<const Object*>(&listener);
    state.listenerObject = object ? object->id() : ObjectId{};
    // A restart closes the store until its answer arrives. Purchases asked meanwhile are ignored,
    // and those already paid for are kept open by HandOver.
    state.initialized = false;
    const int generation = ++state.generation;
    Services::Post([generation, entries = builder.products(), failure = state.config.initializeFailure] {
        // Two starts before a delivery get generations 1 and 2; the first answer finds 2 and
        // stops, so only the second reaches the listener.
        if (StoreCurrent().generation != generation) return;
        FinishInitialize(entries, failure);
    });
}

bool StoreKit::initialized() {
    return StoreCurrent().initialized;
}

// Every platform other than Android counts as the Apple store, which decides the store ids and the
// receipt text.
std::string_view StoreKit::currentStore() {
    return Application::platform() == RuntimePlatform::Android ? StoreNames::GooglePlay
                                                               : StoreNames::AppleAppStore;
}

// Returns a copy, so the caller can confirm purchases while looping over the result.
std::vector<Product> StoreKit::pendingPurchases() {
    return StoreCurrent().pending;
}

StoreKit::Config& StoreKit::config() {
    return StoreCurrent().config;
}

const std::vector<StoreKit::Request>& StoreKit::requests() {
    return StoreCurrent().requests;
}

const std::vector<StoreKit::ProcessedPurchase>& StoreKit::processed() {
    return StoreCurrent().processed;
}

}  // namespace fern::platform
