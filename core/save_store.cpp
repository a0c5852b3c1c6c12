/*
 * Keeps the player's values in two stores: save files for the currencies, energy and the counter,
 * and preferences for flags, levels, choices, attempts and day stamps. A currency is looked up
 * under its legacy preference first and in its file otherwise, until the boot step has moved it.
 * File changes read the old value and write the new one; an unreadable file stops the change,
 * while a missing or damaged one starts over from its first-boot value. For Coins, Crystals and
 * Gems the write is attempted before listeners are told, so a listener that reads the balance sees
 * the outcome.
 */
#include "core/save_store.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/checked_prefs.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/int32.h"
#include "core/keys.h"
#include "core/skill_slot.h"
#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/save_files.h"

namespace fern::core {

using platform::Log;
using platform::PlayerPrefs;
using platform::SaveFiles;

namespace {

// Ties a balance's save file to the legacy preference that may still hold it, and to the value
// that stands in for a missing or damaged file.
struct Currency {
    std::string_view file;
    std::string_view legacyKey;
    int firstBootValue;
};

constexpr Currency kCoins{Keys::coinsFile, Keys::legacyCoinsKey, 0};
constexpr Currency kCrystals{Keys::crystalsFile, Keys::legacyCrystalsKey, 0};
constexpr Currency kGems{Keys::gemsFile, Keys::legacyGemsKey, 3};
constexpr Currency kTokens{Keys::tokensFile, Keys::legacyTokensKey, 0};
// The boot step walks this list, so a currency left out would neither leave its legacy key nor get
// its file there.
constexpr std::array<Currency, 4> kMigrationOrder{kCoins, kGems, kCrystals, kTokens};

constexpr int kFirstBootEnergy = 100;
constexpr int kFirstBootCounter = 0;
constexpr int kMaxEnergy = 100;
constexpr int kEnergySpendProgress = 5;
constexpr int kCounterMax = 3;
constexpr int kBaseCapacity = 3;
constexpr int kMaxCapacity = 6;
constexpr int kCapacityPriceStep = 20;
constexpr int kAttemptsPerRefill = 3;
constexpr int kMaxSkillLevel = 30;
constexpr SkillSlot kDefaultSkillChoice = SkillSlot::Skill1;
constexpr std::int64_t kLastSecondOfDay = 86399;

// The value a change starts from; none when the file is there but cannot be read, so that the change does
// not write the first-boot value and its delta over a balance that is only out of reach for now.
std::optional<int> ReadForChange(std::string_view file, int firstBootValue) {
    const SaveFiles::Reading reading = SaveFiles::Read(file);
    switch (reading.status) {
        case SaveFiles::ReadStatus::Loaded:
            return reading.value;
        case SaveFiles::ReadStatus::Unreadable:
            return std::nullopt;
        // Neither case yields a number to protect, so a change may start from the first-boot value
        // and write a fresh file.
        case SaveFiles::ReadStatus::Missing:
        case SaveFiles::ReadStatus::Damaged:
            break;
    }
    Log::Warning("Save file " + SaveStore::GetPath(file) +
                 (reading.status == SaveFiles::ReadStatus::Missing ? " is missing" : " is damaged") +
                 "; reading its first-boot value " + std::to_string(firstBootValue));
    return firstBootValue;
}

int ReadFile(std::string_view file, int firstBootValue) {
    if (const auto value = ReadForChange(file, firstBootValue)) return *value;
    Log::Warning("Save file " + SaveStore::GetPath(file) + " cannot be read; reading its first-boot value " +
                 std::to_string(firstBootValue) + " and refusing changes to it");
    return firstBootValue;
}

// SaveFiles logs a failed save itself, naming the file and the reason.
bool WriteFile(std::string_view file, int value) {
    return SaveFiles::Save(file, value);
}

void RefuseChange(std::string_view file) {
    Log::Error("Save file " + SaveStore::GetPath(file) +
               " cannot be read; the change is refused so that its value is not overwritten");
}

// Writes what the change makes of the value read; nothing when the file cannot be read.
template <class Make>
bool ChangeFile(std::string_view file, int firstBootValue, Make make) {
    const auto current = ReadForChange(file, firstBootValue);
    if (!current) {
        RefuseChange(file);
        return false;
    }
    return WriteFile(file, make(*current));
}

int Read(const Currency& currency) {
    // The legacy key has to win here just as it does in Change; if one used the key and the other
    // the file, a new balance would not show up in reads.
    if (CheckedPrefs::HasInt(currency.legacyKey)) return PlayerPrefs::GetInt(currency.legacyKey, 0);
    return ReadFile(currency.file, currency.firstBootValue);
}

void Change(const Currency& currency, int add, int spend) {
    // Moves before the outcome is known, so a refused or failed write counts as well; that costs a
    // watching view one extra read at most.
    ++SaveStore::currencyRevision;
    auto apply = [add, spend](int current) {
        // The sum is made in 64 bits because add + current may pass the int range before spend
        // comes off: 10 + 2147483647 - 20 still gives 2147483637. Only the final result is
        // narrowed.
        return WrapToInt32(static_cast<std::int64_t>(add) + current - spend);
    };
    // A legacy value wins until the boot migration moves it.
    if (CheckedPrefs::HasInt(currency.legacyKey)) {
        PlayerPrefs::SetInt(currency.legacyKey, apply(PlayerPrefs::GetInt(currency.legacyKey, 0)));
        return;
    }
    ChangeFile(currency.file, currency.firstBootValue, apply);
}

void Announce(CurrencyKind kind) {
    EventHub::RaiseWalletChanged();
    SaveStore::RaiseCurrencyChanged(kind);
}

// Only a name nothing holds is created: a link, pipe or folder there may be the player's own, so it is left
// as it is (and reads give the first-boot value). Made beside the game and not synced: a file lost to a
// kill or a power cut reads as the same first-boot value and is made again at the next boot.
void CreateIfMissing(std::string_view file, int firstBootValue) {
    // A file that already exists is as good as one just made; the warning is left for a name where
    // neither holds.
    if (SaveFiles::CreateIfMissing(file, firstBootValue) || SaveFiles::Exists(file)) return;
    Log::Warning("Save file " + SaveStore::GetPath(file) + " is not a plain file; it is left as it is");
}

// Settles one currency at boot in one of three ways: a usable legacy value moves to the file, a
// damaged one is dropped, and without a key only the file is made sure of. Once a move has
// succeeded, later boots take the last way.
void Migrate(const Currency& currency) {
    ++SaveStore::currencyRevision;
    if (CheckedPrefs::HasInt(currency.legacyKey)) {
        // The key is the only copy until the file holds it.
        if (WriteFile(currency.file, PlayerPrefs::GetInt(currency.legacyKey, 0)))
            PlayerPrefs::DeleteKey(currency.legacyKey);
        // Returns after a failed write too: the key stays, reads go on using it and the next boot
        // tries again. Creating the file here would put a first-boot value beside the real
        // balance.
        return;
    }
    // HasInt has already said no, so a key that is still present holds no usable integer.
    if (PlayerPrefs::HasKey(currency.legacyKey)) {
        Log::Warning("Legacy preference '" + std::string(currency.legacyKey) + "' is damaged; it is dropped");
        PlayerPrefs::DeleteKey(currency.legacyKey);
    }
    CreateIfMissing(currency.file, currency.firstBootValue);
}

// Any number but 0 counts as set, although SetFlag writes only 1.
bool IsFlagSet(std::string_view key) {
    return CheckedPrefs::GetInt(key) != 0;
}

void SetFlag(std::string_view key) {
    PlayerPrefs::SetInt(key, 1);
}

// The stored number counts upgrades, not bag places; both the capacity and the next price are
// worked out from it.
int CapacityLevel() {
    return CheckedPrefs::GetInt(Keys::capacityLevelKey);
}

// Tested before a preference key is built from the kind, so a number that names no member neither
// reads nor writes a choice.
bool IsKnown(HeroType kind) {
    if (platform::EnumNames<HeroType>::Has(kind)) return true;
    Log::Warning("SaveStore: no hero kind " + std::to_string(static_cast<int>(kind)) +
                 "; skill choice left alone");
    return false;
}

}  // namespace

std::string SaveStore::GetPath(std::string_view fileName) {
    return (SaveFiles::Root() / fileName).string();
}

void SaveStore::MigratePrefs() {
    for (const Currency& currency : kMigrationOrder)
        Migrate(currency);
    // Energy and the counter have no legacy key to move, so they only need their files.
    CreateIfMissing(Keys::energyFile, kFirstBootEnergy);
    CreateIfMissing(Keys::counterFile, kFirstBootCounter);
}

int SaveStore::GetCoins() {
    return Read(kCoins);
}

int SaveStore::GetCrystals() {
    return Read(kCrystals);
}

int SaveStore::GetGems() {
    return Read(kGems);
}

int SaveStore::GetTokens() {
    return Read(kTokens);
}

void SaveStore::ChangeCoins(int add, int spend) {
    Change(kCoins, add, spend);
    Announce(CurrencyKind::Coins);
}

void SaveStore::ChangeCrystals(int add, int spend) {
    Change(kCrystals, add, spend);
    Announce(CurrencyKind::Crystals);
}

void SaveStore::ChangeGems(int add, int spend) {
    Change(kGems, add, spend);
    Announce(CurrencyKind::Gems);
}

void SaveStore::ChangeTokens(int add, int spend) {
    Change(kTokens, add, spend);
}

void SaveStore::RaiseCurrencyChanged(CurrencyKind kind) {
    CurrencyChanged.Raise(kind);
}

int SaveStore::GetEnergy() {
    return ReadFile(Keys::energyFile, kFirstBootEnergy);
}

void SaveStore::ChangeEnergy(int add, int spend) {
    // Below the progress threshold the spend is dropped while add still counts, so a refill works
    // at any progress.
    const int counted = GameState::GetProgress() >= kEnergySpendProgress ? spend : 0;
    ChangeFile(Keys::energyFile, kFirstBootEnergy, [add, counted](int current) {
        // Add and spend are netted before the clamp: 90 + 20 - 5 makes 105 and is stored as 100,
        // where clamping after the add would leave 95.
        const int value = WrapToInt32(static_cast<std::int64_t>(current) + add - counted);
        return std::max(std::min(value, kMaxEnergy), 0);
    });
}

// No second copy exists here: this and SetProgressCopy both go straight to GameState.
int SaveStore::GetProgressCopy() {
    return GameState::GetProgress();
}

void SaveStore::SetProgressCopy(int value) {
    GameState::SetProgress(value);
}

bool SaveStore::HasStarterBundle() {
    return IsFlagSet(Keys::starterBundleKey);
}

void SaveStore::SetStarterBundle() {
    SetFlag(Keys::starterBundleKey);
}

bool SaveStore::HasDoubleSpeed() {
    return IsFlagSet(Keys::doubleSpeedKey);
}

void SaveStore::SetDoubleSpeed() {
    SetFlag(Keys::doubleSpeedKey);
}

bool SaveStore::HasXpBoost() {
    return IsFlagSet(Keys::xpBoostKey);
}

void SaveStore::SetXpBoost() {
    SetFlag(Keys::xpBoostKey);
}

bool SaveStore::HasDoubleCoins() {
    return IsFlagSet(Keys::doubleCoinsKey);
}

void SaveStore::SetDoubleCoins() {
    SetFlag(Keys::doubleCoinsKey);
}

// Level 0 gives 3 places and level 3 gives 6, which is the maximum.
int SaveStore::GetCapacity() {
    return WrapToInt32(static_cast<std::int64_t>(CapacityLevel()) + kBaseCapacity);
}

// Tests neither the maximum nor the balance; the caller settles both before calling.
void SaveStore::UpgradeCapacity() {
    PlayerPrefs::SetInt(Keys::capacityLevelKey, WrapToInt32(static_cast<std::int64_t>(CapacityLevel()) + 1));
}

// Levels 0, 1 and 2 cost 20, 40 and 60. Read the price before UpgradeCapacity, since the raised
// level already gives the price of the following step.
int SaveStore::GetCapacityPrice() {
    return WrapToInt32(static_cast<std::int64_t>(kCapacityPriceStep) * CapacityLevel() + kCapacityPriceStep);
}

int SaveStore::GetMaxCapacity() {
    return kMaxCapacity;
}

// Adds to the total only; the spendable balance changes through ChangeGems.
void SaveStore::AddPurchasedGems(int amount) {
    PlayerPrefs::SetInt(Keys::purchasedGemsKey,
                        WrapToInt32(static_cast<std::int64_t>(GetPurchasedGems()) + amount));
}

int SaveStore::GetPurchasedGems() {
    return CheckedPrefs::GetInt(Keys::purchasedGemsKey);
}

int SaveStore::GetMaxSkillLevel() {
    return kMaxSkillLevel;
}

SkillSlot SaveStore::GetHeroSkillChoice(HeroType kind) {
    if (!IsKnown(kind)) return kDefaultSkillChoice;
    // The stored number is cast without a range test, so the result may match no member and
    // callers must allow for that.
    return static_cast<SkillSlot>(
        CheckedPrefs::GetInt(Keys::HeroSkillChoice(kind), static_cast<int>(kDefaultSkillChoice)));
}

void SaveStore::SetHeroSkillChoice(HeroType kind, SkillSlot slot) {
    if (!IsKnown(kind)) return;
    PlayerPrefs::SetInt(Keys::HeroSkillChoice(kind), static_cast<int>(slot));
}

int SaveStore::GetAttempts(std::string_view objectName) {
    return CheckedPrefs::GetInt(Keys::Attempts(objectName));
}

// Takes one attempt with no floor: at 0 it would store -1, so the caller tests GetAttempts first.
void SaveStore::UseAttempt(std::string_view objectName) {
    PlayerPrefs::SetInt(Keys::Attempts(objectName),
                        WrapToInt32(static_cast<std::int64_t>(GetAttempts(objectName)) - 1));
}

void SaveStore::ResetAttempts(std::string_view objectName) {
    PlayerPrefs::SetInt(Keys::Attempts(objectName), kAttemptsPerRefill);
}

int SaveStore::GetDayStamp(std::string_view objectName) {
    return CheckedPrefs::GetInt(Keys::DayStamp(objectName));
}

void SaveStore::SetDayStamp(std::string_view objectName, int seconds) {
    PlayerPrefs::SetInt(Keys::DayStamp(objectName), seconds);
}

// Measures elapsed seconds, not a change of calendar date. With a stamp of 1000, the time 87399 is
// 86399 seconds on and still the same day, while 87400 starts a new one. A clock set back gives a
// negative difference and no new day. The stamp is left alone, so the caller renews it with
// SetDayStamp.
bool SaveStore::IsNewDay(int nowSeconds, std::string_view objectName) {
    return static_cast<std::int64_t>(nowSeconds) - GetDayStamp(objectName) > kLastSecondOfDay;
}

bool SaveStore::IsStageCleared(int stageIndex) {
    return IsFlagSet(Keys::StageClearedByIndex(stageIndex));
}

void SaveStore::MarkStageCleared(int stageIndex) {
    SetFlag(Keys::StageClearedByIndex(stageIndex));
}

int SaveStore::ResetCounter::Get() {
    return ReadFile(Keys::counterFile, kFirstBootCounter);
}

void SaveStore::ResetCounter::Increment() {
    // Reads for itself instead of using ChangeFile, so that a full counter causes no write: 2
    // becomes 3, and 3 stays as it is.
    const auto counter = ReadForChange(Keys::counterFile, kFirstBootCounter);
    if (!counter) {
        RefuseChange(Keys::counterFile);
        return;
    }
    if (*counter >= kCounterMax) return;
    const int next = *counter + 1;
    WriteFile(Keys::counterFile, next);
    Log::Info(std::to_string(next));
}

// Needs no old value, so it writes without reading and does not refuse an unreadable file as
// Increment does.
void SaveStore::ResetCounter::Reset() {
    WriteFile(Keys::counterFile, 0);
}

}  // namespace fern::core
