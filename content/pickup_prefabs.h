#pragma once

#include "content/data_record.h"

namespace fern::content {

struct ContentData;

// The two coin pickups that enemies and the coin companion drop, a small coin and a big one, each with its
// glint.
struct PickupPrefabs {
    static void RegisterAll();

    // What the coins are worth and how long they glint, from the "pickups" record.
    struct Look {
        bool read = false;
        int smallCoinWorth = 0;
        int bigCoinWorth = 0;
        float glintSeconds = 0.0f;
    };
    static void ReadLook(DataRecord& record, ContentData& data);
    static void CheckLook(ContentData& data, DataErrors& errors);
};

}  // namespace fern::content
