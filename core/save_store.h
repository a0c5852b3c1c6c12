#pragma once

#include <string>
#include <string_view>

#include "core/currency_kind.h"
#include "core/hero_type.h"
#include "core/skill_slot.h"
#include "platform/base/event.h"

namespace fern::core {

// The player's four currencies and the persistent values several screens share. Nothing is kept in memory:
// every read goes to a save file or the preferences store and every change is written at once.
struct SaveStore {
    // After a change of Coins, Crystals or Gems, following EventHub::WalletChanged.
    inline static platform::Event<CurrencyKind> CurrencyChanged;
    // Moves on at every write of a currency (Tokens and the boot migration included), so a view that shows a
    // balance every frame reads the file again only when it may have changed.
    inline static unsigned currencyRevision = 0;

    // Where a save file lives: the persistent data folder, a separator, the file's name.
    static std::string GetPath(std::string_view fileName);
    // Boot step: moves legacy currency values into their files and creates the missing files.
    static void MigratePrefs();

    static int GetCoins();
    static int GetCrystals();
    static int GetGems();
    static int GetTokens();
    // balance = add + current - spend, with no clamp: callers test the balance first.
    static void ChangeCoins(int add, int spend);
    static void ChangeCrystals(int add, int spend);
    static void ChangeGems(int add, int spend);
    // Tokens announce nothing.
    static void ChangeTokens(int add, int spend);
    static void RaiseCurrencyChanged(CurrencyKind kind);

    static int GetEnergy();
    // Spending energy only counts from progress 5 on; the result stays within 0 to 100.
    static void ChangeEnergy(int add, int spend);

    static int GetProgressCopy();
    static void SetProgressCopy(int value);

    // Purchase flags: once set, never cleared.
    static bool HasStarterBundle();
    static void SetStarterBundle();
    static bool HasDoubleSpeed();
    static void SetDoubleSpeed();
    static bool HasXpBoost();
    static void SetXpBoost();
    static bool HasDoubleCoins();
    static void SetDoubleCoins();

    // Consumable bag capacity: level + 3; the panel offers upgrades up to GetMaxCapacity.
    static int GetCapacity();
    static void UpgradeCapacity();
    static int GetCapacityPrice();
    static int GetMaxCapacity();

    // Running total of Gems bought with money.
    static void AddPurchasedGems(int amount);
    static int GetPurchasedGems();

    static int GetMaxSkillLevel();
    // The skill slot a hero kind uses on its own in battle: 1 until one was chosen.
    static SkillSlot GetHeroSkillChoice(HeroType kind);
    static void SetHeroSkillChoice(HeroType kind, SkillSlot slot);

    // A daily stage button's attempts, under its object's name.
    static int GetAttempts(std::string_view objectName);
    static void UseAttempt(std::string_view objectName);
    static void ResetAttempts(std::string_view objectName);
    static int GetDayStamp(std::string_view objectName);
    static void SetDayStamp(std::string_view objectName, int seconds);
    static bool IsNewDay(int nowSeconds, std::string_view objectName);

    static bool IsStageCleared(int stageIndex);
    static void MarkStageCleared(int stageIndex);

    // A small counter in its own save file, from 0 up to 3.
    struct ResetCounter {
        static int Get();
        static void Increment();
        static void Reset();
    };
};

}  // namespace fern::core
