/*
 * Turns offset text into a zone, formats a zone back to text, and shifts times between UTC and
 * local by the zone's offset. Parse trims spaces and leaves the grammar to ReadOffsetMinutes,
 * which refuses what is out of range, so the clamp in the constructor matters only for offsets
 * given as numbers. The process-wide zone is one static that the setter and the statics reset both
 * overwrite, so a reference from Current shows later changes.
 */
#include "platform/text/time_zone.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/log.h"
#include "platform/base/statics.h"

namespace fern::platform {

namespace {

// A function-local static is built on first use, so a call made while other statics are still
// being set up finds a valid zone.
TimeZone& CurrentZone() {
    static TimeZone zone;
    return zone;
}

void ResetCurrentZone() {
    CurrentZone() = TimeZone::Utc();
}

const bool currentZoneReset = Statics::Register(&ResetCurrentZone);

bool IsZoneDigit(char c) {
    return c >= '0' && c <= '9';
}

// "[UTC][(+|-)offset]" where offset is H, HH, H:MM, HH:MM or HHMM.
std::optional<int> ReadOffsetMinutes(std::string_view text) {
    if (text.starts_with("UTC")) text.remove_prefix(3);
    // A bare "UTC" leaves nothing after the prefix and means offset zero. Text that was empty from
    // the start would also give zero here, so Parse rules it out first.
    if (text.empty()) return 0;
    if (text.front() != '+' && text.front() != '-') return std::nullopt;
    const int sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
    size_t digits = 0;
    while (digits < text.size() && IsZoneDigit(text[digits]))
        ++digits;
    int hours = 0;
    int minutes = 0;
    auto number = [&](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    // Four digits are split only when nothing follows them: "+0530" gives 5 and 30, so 330
    // minutes, while "+0530:00" is refused.
    if (digits == 4 && text.size() == 4) {
        hours = number(0, 2);
        minutes = number(2, 2);
    } else if (digits == 1 || digits == 2) {
        hours = number(0, digits);
        const std::string_view rest = text.substr(digits);
        if (!rest.empty()) {
            if (rest.size() != 3 || rest[0] != ':' || !IsZoneDigit(rest[1]) || !IsZoneDigit(rest[2]))
                return std::nullopt;
            minutes = number(digits + 1, 2);
        }
    } else {
        return std::nullopt;
    }
    const int total = hours * 60 + minutes;
    // Out-of-range text is refused, not clamped: "+14:00" gives 840 and passes, "+14:01" gives 841
    // and fails.
    if (minutes > 59 || total > TimeZone::MaxOffsetMinutes) return std::nullopt;
    return sign * total;
}

}  // namespace

TimeZone::TimeZone(int offsetMinutes) : offsetMinutes_(offsetMinutes) {
    if (std::abs(offsetMinutes) <= MaxOffsetMinutes) return;
    // The clamped value must be stored before the log line is built, because Name() reads it.
    offsetMinutes_ = offsetMinutes < 0 ? -MaxOffsetMinutes : MaxOffsetMinutes;
    Log::Warning("TimeZone: an offset of " + std::to_string(offsetMinutes) +
                 " minutes is beyond 14 hours; using " + Name());
}

std::optional<TimeZone> TimeZone::Parse(std::string_view text) {
    std::string_view trimmed = text;
    while (!trimmed.empty() && trimmed.front() == ' ')
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.remove_suffix(1);
    if (!trimmed.empty()) {
        if (const auto minutes = ReadOffsetMinutes(trimmed)) return TimeZone(*minutes);
    }
    Log::Warning("TimeZone: cannot read '" + std::string(text) + "' as a time zone");
    return std::nullopt;
}

const TimeZone& TimeZone::Current() {
    return CurrentZone();
}

void TimeZone::SetCurrent(TimeZone zone) {
    CurrentZone() = zone;
}

TimeSpan TimeZone::Offset() const {
    return TimeSpan(static_cast<int64_t>(offsetMinutes_) * TimeSpan::TicksPerMinute);
}

std::string TimeZone::Name() const {
    if (offsetMinutes_ == 0) return "UTC";
    const int magnitude = std::abs(offsetMinutes_);
    char text[16];
    std::snprintf(text, sizeof text, "UTC%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', magnitude / 60 % 100,
                  magnitude % 60);
    return text;
}

DateTime TimeZone::ToLocal(DateTime universal) const {
    return universal + Offset();
}

DateTime TimeZone::ToUniversal(DateTime local) const {
    return local - Offset();
}

}  // namespace fern::platform
