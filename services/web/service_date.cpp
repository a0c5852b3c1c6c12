/*
 * Turns a time point into the service's date text and moves that text in and out of tagged fields.
 * Reading takes the text as it is, without checking its format or the type tag.
 */
#include "services/web/service_date.h"

#include <cstdio>

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

ServiceDate ServiceDate::FromDateTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // floor rounds towards the past, also before 1970: one millisecond before the epoch becomes
    // 1969-12-31T23:59:59.999Z, where truncation would give a negative clock time.
    auto millis = floor<milliseconds>(time);
    auto day = floor<days>(millis);
    year_month_day date{day};
    hh_mm_ss clock{millis - day};
    // The fixed DateFormat, yyyy-MM-ddTHH:mm:ss.fffZ.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return ServiceDate(text);
}

void ServiceDate::ReadFrom(const FieldReader& reader) {
    text_ = reader.GetText(ServiceKeys::DateValueKey);
}

// The flag is ignored, so the tag and the text are written either way.
void ServiceDate::WriteTo(FieldBag& bag, bool) const {
    bag.PutValue(ServiceKeys::TypeKey, std::string(ServiceKeys::DateTypeTag));
    bag.Put(ServiceKeys::DateValueKey, text_);
}

}  // namespace fern::services
