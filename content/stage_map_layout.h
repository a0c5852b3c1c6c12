#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/data_record.h"
#include "platform/base/math.h"

namespace fern::content {

struct ContentData;

// Where the stage map puts its stage buttons, treasure nodes, icons and pictures, read from the data files'
// map records (`map.json`): the row's measures, one record per map stage and the map's other pictures with
// the gate, if any, that shows or hides them. Places are world units on the map, which scrolls.
struct StageMapLayout {
    struct Row {
        float y = 0.0f;
        platform::Vector2 buttonSize;
        // From a stage's button.
        platform::Vector2 nodeOffset;
        platform::Vector2 nodeSize;
        platform::Vector2 iconOffset;
        platform::Vector2 iconSize;
        // The map's x while dragged stays within these.
        platform::Vector2 scroll;
        // The strip that takes a drag, centred on the screen at the row's height.
        platform::Vector2 dragArea;
        DataName place;
    };
    struct Stage {
        // The button's object name: the five-letter prefix and the stage number.
        std::string name;
        int number = 0;
        float x = 0.0f;
        bool node = true;
        DataName place;
    };
    enum class Gate { None, ClearedStage, Progress, ProgressUnlock, Tier };
    struct Part {
        std::string name;
        platform::Vector2 at;
        platform::Vector2 size;
        Gate gate = Gate::None;
        // ClearedStage: the stage; Progress and ProgressUnlock: the threshold; Tier: the tier.
        int value = 0;
        // ProgressUnlock: 0 progress, 1 team level.
        int source = 0;
        // Progress: hidden in token stages too.
        bool tokenStages = false;
        // ProgressUnlock: other parts hidden, and parts tinted grey, while locked.
        std::vector<DataName> hides;
        std::vector<DataName> greys;
        DataName place;
    };
    // A widget of the level chooser or the stage entry view on the home canvas: canvas units from its
    // parent's centre.
    struct Widget {
        std::string name;
        platform::Vector2 at;
        platform::Vector2 size;
        // What a label shows.
        std::string text;
        DataName place;
    };
    struct Records {
        std::vector<Row> rows;
        std::vector<Stage> stages;
        std::vector<Part> parts;
        std::vector<Widget> widgets;
    };

    static void ReadRow(DataRecord& record, ContentData& data);
    static void ReadStage(DataRecord& record, ContentData& data);
    static void ReadPart(DataRecord& record, ContentData& data);
    static void ReadWidget(DataRecord& record, ContentData& data);
    // One row; one record for every map stage and none for another stage; parts that name parts; a record
    // for every widget the panels build (StageMapContent::widgetNames).
    static void Check(ContentData& data, DataErrors& errors);

    // The layout in use (ContentData::Current).
    static const Records& Current();
    // The widget's record; an empty one when the data has none.
    static const Widget& WidgetNamed(std::string_view name);
};

}  // namespace fern::content
