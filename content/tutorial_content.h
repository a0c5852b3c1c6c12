#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/data_record.h"

namespace fern::platform {
class GameObject;
}

namespace fern::content {

struct ContentData;

// The tutorials, hints and prompts of the home and battle scenes, wired to the scenes' objects by name
// from the `tutorial` records of the data files (tutorials.json). A record names the controls at the indices
// the tutorial's steps use, the hint objects made for it, and the scene objects it points at; a list too
// short for an index the code uses stops the load, and a name the built scene lacks is skipped with a log
// line.
struct TutorialContent {
    struct Record {
        DataName id;
        // Object names (or paths A/B) of the scene; "" leaves an index empty.
        std::vector<std::string> controls;
        // The hint objects made for it, in the order of its hint fields.
        std::vector<std::string> hints;
        // Scene objects it points at or switches, in the order of those fields.
        std::vector<std::string> objects;
        int stage = 0;
        // The scene object the tutorial's own object goes under ("" for the scene's tutorial root): a
        // pointer on the panel it points into shows only while that panel is open.
        std::string parent;
    };

    static void Read(DataRecord& record, ContentData& data);
    static void Check(ContentData& data, DataErrors& errors);

    // Adds the scene's tutorials; run once every other object of the scene is made.
    static void AddToBattle();
    static void AddToHome(platform::GameObject* canvas);

    // The object of that name in the running scene, inactive ones included; a path A/B goes down from
    // the first object named A. Null when there is none.
    static platform::GameObject* FindInScene(std::string_view path);
};

}  // namespace fern::content
