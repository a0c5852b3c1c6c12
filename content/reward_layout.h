#pragma once

#include <string>
#include <vector>

#include "content/data_record.h"
#include "platform/base/math.h"

namespace fern::content {

struct ContentData;

// What the home scene's stage reward shop offers and its gifts, read from the data files' reward records
// (`rewards.json`). Places are canvas units from the screen's centre.
struct RewardLayout {
    struct Shop {
        // Equipment item names, one per line of the shop and maybe more.
        std::vector<DataName> items;
        std::string english;
        std::string chinese;
        platform::Vector2 at;
        DataName place;
    };
    struct Gift {
        // The gift's object name, under which its claim is stored.
        std::string name;
        // Its claim button's object name, which scripts tap.
        std::string claimButton;
        // GiftClaimButton's type: 0 Coins, 1 Crystals, 2 Gems, 3 items.
        int type = 0;
        int threshold = 0;
        int amount = 0;
        std::vector<DataName> items;
        platform::Vector2 at;
        DataName place;
    };
    struct Records {
        std::vector<Shop> shops;
        std::vector<Gift> gifts;
    };

    static void ReadShop(DataRecord& record, ContentData& data);
    static void ReadGift(DataRecord& record, ContentData& data);
    // At most one shop, with an item for every line; every item named is an equipment item; an item gift
    // names items.
    static void Check(ContentData& data, DataErrors& errors);

    // The records in use (ContentData::Current).
    static const Records& Current();
};

}  // namespace fern::content
