#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/data_record.h"

namespace fern::content {

struct ContentData;

// The game's sound clips with their lengths, records of type "sound" (effects, under their bare names) and
// "music" (under the music prefix) in the data files. Every clip a part of the game plays must have one.
struct SoundTable {
    static constexpr std::string_view victoryMusic = "Victory";
    static constexpr std::string_view teamViewMusic = "TeamView";

    struct Record {
        std::string id;
        float length = 0.0f;
    };

    static void Read(DataRecord& record, ContentData& data);
    static void ReadMusic(DataRecord& record, ContentData& data);
    // Every clip and piece of music the game plays has a record.
    static void Check(ContentData& data, DataErrors& errors);

    static void RegisterAll();
};

}  // namespace fern::content
