/*
 * Turns the data files' map records into the layout kept in ContentData::map. Each Read method
 * appends one entry and judges what a single record can show alone: ranges, spellings, the form of
 * an id. Check then compares the records with each other and with the stage table, so it needs the
 * map and stage records read first. Entries keep the DataName they were read from, which lets a
 * late fault still be reported at its record. Current and WidgetNamed serve the result to the code
 * that builds the map and its panels.
 */
#include "content/stage_map_layout.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "content/content_data.h"
#include "content/stage_map_content.h"
#include "content/stage_table.h"
#include "menus/map/stage_button.h"

namespace fern::content {

namespace {

// Ties a gate's spelling in the data to its enum value and to the one field that holds its number.
struct MapGateName {
    std::string_view name;
    StageMapLayout::Gate gate;
    // The field its value is read from.
    std::string_view field;
};
// None must stay first: MapReadGate takes entry 0 for a part without a gate. An empty field name
// means the gate has no number to read.
constexpr std::array<MapGateName, 5> kMapGates = {{
    {"None", StageMapLayout::Gate::None, {}},
    {"ClearedStage", StageMapLayout::Gate::ClearedStage, "stage"},
    {"Progress", StageMapLayout::Gate::Progress, "threshold"},
    {"ProgressUnlock", StageMapLayout::Gate::ProgressUnlock, "threshold"},
    {"Tier", StageMapLayout::Gate::Tier, "tier"},
}};

// Returns an entry of kMapGates, or null once the record has failed. A record that failed earlier,
// perhaps on the gate field itself, gets no second message about an unknown gate.
const MapGateName* MapGateNamed(DataRecord& record) {
    const std::string name = record.String("gate");
    for (const MapGateName& gate : kMapGates)
        if (gate.name == name) return &gate;
    if (!record.failed())
        record.Fail(record.ValueOf("gate"),
                    "unknown gate \"" + name + "\" (None, ClearedStage, Progress, ProgressUnlock or Tier)");
    return nullptr;
}

// Daily and token stages have no place in the row. StageTable::MakeRecord sets onMap by the same
// condition, so the two must change together.
bool OnTheMap(const StageTable::Stage& stage) {
    return !stage.daily && stage.mode != StageTable::tokenMode;
}

// Fills in the gate fields of a part. ReadPart calls this even if the part's earlier fields
// failed, hence the tests of failed() before a new fault is raised.
void MapReadGate(DataRecord& record, StageMapLayout::Part& part) {
    const MapGateName* gate = record.Has("gate") ? MapGateNamed(record) : &kMapGates[0];
    if (!gate) return;
    part.gate = gate->gate;
    // The number's meaning follows the gate: a Tier gate with "tier" 2 stores 2, while a Progress
    // gate stores its "threshold" in the same member.
    if (!gate->field.empty()) part.value = record.Int(gate->field);
    if (part.gate == StageMapLayout::Gate::Tier && !record.failed() && (part.value < 0 || part.value > 3))
        record.Fail(record.ValueOf("tier"), "a tier is 0 to 3");
    if (part.gate == StageMapLayout::Gate::Progress && record.Has("tokenStages"))
        part.tokenStages = record.Bool("tokenStages");
    // The fields below belong to ProgressUnlock alone; for another gate they are not read and the
    // part keeps its defaults.
    if (part.gate != StageMapLayout::Gate::ProgressUnlock) return;
    if (record.Has("source")) {
        const std::string source = record.String("source");
        // An unknown spelling also becomes 0 here, so the test below has to fail the record or it
        // would pass as Progress.
        part.source = source == "TeamLevel" ? 1 : 0;
        if (source != "Progress" && source != "TeamLevel" && !record.failed())
            record.Fail(record.ValueOf("source"),
                        "unknown source \"" + source + "\" (Progress or TeamLevel)");
    }
    if (record.Has("hides")) part.hides = record.Names("hides");
    if (record.Has("greys")) part.greys = record.Names("greys");
}

// Compares both ways: a mapStage record must name a stage of the map, and a stage of the map must
// have a record. Each way stops at its first fault.
void MapCheckStages(const ContentData& data, DataErrors& errors, const DataName& first) {
    const StageMapLayout::Records& map = data.map;
    for (const StageMapLayout::Stage& stage : map.stages) {
        const auto found = std::find_if(data.stages.begin(), data.stages.end(),
                                        [&](const StageTable::Stage& s) { return s.number == stage.number; });
        if (found == data.stages.end() || !OnTheMap(*found)) {
            stage.place.Fail(errors, "\"" + stage.name + "\" names no stage of the map");
            return;
        }
    }
    for (const StageTable::Stage& stage : data.stages) {
        if (!OnTheMap(stage)) continue;
        const bool placed =
            std::any_of(map.stages.begin(), map.stages.end(),
                        [&](const StageMapLayout::Stage& s) { return s.number == stage.number; });
        if (placed) continue;
        // A missing record has no place of its own, so the fault goes to the layout's first
        // record.
        first.Fail(errors, "map stage " + std::to_string(stage.number) + " has no mapStage record");
        return;
    }
}

// Runs once the parts are read, so a part may hide or grey one that comes later in the data. The
// fault is placed at the unmatched name, not at the part that lists it.
void MapCheckParts(const StageMapLayout::Records& map, DataErrors& errors) {
    for (const StageMapLayout::Part& part : map.parts) {
        for (const auto* names : {&part.hides, &part.greys}) {
            for (const DataName& name : *names) {
                const bool found =
                    std::any_of(map.parts.begin(), map.parts.end(),
                                [&](const StageMapLayout::Part& p) { return p.name == name.name; });
                if (found) continue;
                name.Fail(errors, "no mapPart \"" + name.name + "\"");
                return;
            }
        }
    }
}

// Looks for missing widgets only; ReadWidget has already refused ids that are not in widgetNames.
void MapCheckWidgets(const StageMapLayout::Records& map, DataErrors& errors, const DataName& first) {
    for (std::string_view name : StageMapContent::widgetNames) {
        const bool found = std::any_of(map.widgets.begin(), map.widgets.end(),
                                       [&](const StageMapLayout::Widget& w) { return w.name == name; });
        if (found) continue;
        first.Fail(errors, "no mapWidget \"" + std::string(name) + "\"");
        return;
    }
}

}  // namespace

void StageMapLayout::ReadRow(DataRecord& record, ContentData& data) {
    Row& row = data.map.rows.emplace_back();
    row.place = record.Name("id");
    row.y = record.Float("y");
    row.buttonSize = record.Pair("buttonSize");
    row.nodeOffset = record.Pair("nodeOffset");
    row.nodeSize = record.Pair("nodeSize");
    row.iconOffset = record.Pair("iconOffset");
    row.iconSize = record.Pair("iconSize");
    row.scroll = record.Pair("scroll");
    row.dragArea = record.Pair("dragArea");
    // The pair is used as a range, x the least and y the greatest: (-900, 0) passes and (0, -900)
    // fails. Equal ends are allowed.
    if (!record.failed() && row.scroll.x > row.scroll.y)
        record.Fail(record.ValueOf("scroll"), "the scroll's least x is above its greatest");
}

void StageMapLayout::ReadStage(DataRecord& record, ContentData& data) {
    Stage& stage = data.map.stages.emplace_back();
    stage.place = record.Name("id");
    stage.name = stage.place.name;
    stage.x = record.Float("x");
    if (record.Has("node")) stage.node = record.Bool("node");
    if (record.failed()) return;
    const std::string_view prefix = ui::StageButton::namePrefix;
    // The length test comes first so that the digit scan never starts past the end of a short
    // name. It also refuses the bare prefix, which has no digits to scan.
    const bool named = stage.name.size() > prefix.size() && stage.name.starts_with(prefix) &&
                       std::all_of(stage.name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                                   stage.name.end(), [](char c) { return c >= '0' && c <= '9'; });
    // At most six digits are accepted, so the number is no more than 999999 and fits an int.
    if (!named || stage.name.size() > prefix.size() + 6) {
        record.Fail(record.ValueOf("id"), "a map stage's id is \"Stage\" and its number (\"Stage0\")");
        return;
    }
    stage.number = ui::StageButton::NumberFromName(stage.name);
}

void StageMapLayout::ReadWidget(DataRecord& record, ContentData& data) {
    Widget& widget = data.map.widgets.emplace_back();
    widget.place = record.Name("id");
    widget.name = widget.place.name;
    widget.at = record.Pair("at");
    widget.size = record.Pair("size");
    if (record.Has("text")) widget.text = record.String("text");
    if (record.failed()) return;
    // A misspelt id is caught here, at its own record, rather than later as a widget that seems to
    // be missing.
    const bool known =
        std::find(std::begin(StageMapContent::widgetNames), std::end(StageMapContent::widgetNames),
                  widget.name) != std::end(StageMapContent::widgetNames);
    if (!known) record.Fail(record.ValueOf("id"), "no widget \"" + widget.name + "\" on the map's panels");
}

void StageMapLayout::ReadPart(DataRecord& record, ContentData& data) {
    Part& part = data.map.parts.emplace_back();
    part.place = record.Name("id");
    part.name = part.place.name;
    part.at = record.Pair("at");
    part.size = record.Pair("size");
    MapReadGate(record, part);
}

// Faults of the layout as a whole are reported at its first record.
void StageMapLayout::Check(ContentData& data, DataErrors& errors) {
    const Records& map = data.map;
    // The choice goes by kind, not by position in the files: the row if there is one, then a
    // stage, then a part.
    const DataName* first = !map.rows.empty()     ? &map.rows.front().place
                            : !map.stages.empty() ? &map.stages.front().place
                            : !map.parts.empty()  ? &map.parts.front().place
                                                  : nullptr;
    // A folder with no map records at all builds no map (the data tests' small folders).
    if (!first) return;
    if (map.rows.size() != 1) {
        first->Fail(errors, "the map has " + std::to_string(map.rows.size()) + " mapRow records, not 1");
        return;
    }
    MapCheckStages(data, errors, *first);
    // Each later check runs only while errors holds no failure, so one fault does not set off a
    // string of others.
    if (!errors.failed()) MapCheckParts(map, errors);
    if (!errors.failed()) MapCheckWidgets(map, errors, *first);
}

const StageMapLayout::Records& StageMapLayout::Current() {
    return ContentData::Current().map;
}

const StageMapLayout::Widget& StageMapLayout::WidgetNamed(std::string_view name) {
    // Static, so the reference returned for an unknown name stays valid after the call.
    static const Widget none;
    const std::vector<Widget>& widgets = Current().widgets;
    const auto found = std::find_if(widgets.begin(), widgets.end(),
                                    [name](const Widget& widget) { return widget.name == name; });
    return found == widgets.end() ? none : *found;
}

}  // namespace fern::content
