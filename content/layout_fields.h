#pragma once

#include <string>
#include <string_view>

#include "content/content_data.h"
#include "content/data_record.h"
#include "content/widget_place.h"
#include "platform/base/math.h"

namespace fern::content {

// One named field of a layout record and the member it fills: a widget's place, a number, a whole number,
// a pair, a point or a colour ([r, g, b, a]). Exactly one member pointer is set.
template <class Layout>
struct LayoutField {
    std::string_view name;
    WidgetPlace Layout::*place = nullptr;
    float Layout::*number = nullptr;
    int Layout::*whole = nullptr;
    platform::Vector2 Layout::*pair = nullptr;
    platform::Vector3 Layout::*point = nullptr;
    platform::Color Layout::*colour = nullptr;
};

// The layout types each have one record: its fields read in table order, a second record refused. The
// layout keeps `bool read` for the check that the record is there.
template <class Layout, std::size_t N>
void ReadLayoutRecord(DataRecord& record, Layout& layout, std::string_view type,
                      const LayoutField<Layout> (&fields)[N]) {
    record.String("id");
    if (layout.read) {
        record.Fail(record.ValueOf("id"), "a second " + std::string(type) + " record");
        return;
    }
    layout.read = true;
    for (const LayoutField<Layout>& field : fields) {
        if (field.place) layout.*field.place = WidgetPlace::Read(record, field.name);
        if (field.number) layout.*field.number = record.Float(field.name);
        if (field.whole) layout.*field.whole = record.Int(field.name);
        if (field.pair) layout.*field.pair = record.Pair(field.name);
        if (field.point) layout.*field.point = record.Point(field.name);
        if (field.colour) {
            const std::vector<float> rgba = record.Floats(field.name);
            if (rgba.size() == 4)
                layout.*field.colour = {rgba[0], rgba[1], rgba[2], rgba[3]};
            else if (!record.failed())
                record.Fail(record.ValueOf(field.name),
                            "\"" + std::string(field.name) + "\" should be 4 numbers");
        }
    }
}

inline void CheckLayoutRecord(bool read, std::string_view type, const ContentData& data, DataErrors& errors) {
    if (!read) errors.Fail(data.folder, "no " + std::string(type) + " record");
}

}  // namespace fern::content
