#include "content/widget_place.h"

#include <optional>

namespace fern::content {

WidgetPlace WidgetPlace::Read(DataRecord& record, std::string_view field) {
    WidgetPlace place;
    std::optional<DataRecord> object = record.Object(field);
    if (!object) return place;
    place.at = object->Pair("at");
    place.size = object->Pair("size");
    object->Finish();
    return place;
}

}  // namespace fern::content
