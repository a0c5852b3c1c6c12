#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/data_file.h"
#include "content/data_value.h"
#include "platform/base/enum_names.h"
#include "platform/base/math.h"

namespace fern::content {

// The first fault a load finds, as `FILE:LINE:COLUMN: reason`; later ones are not looked at.
class DataErrors {
public:
    void Fail(const DataFile& file, const DataValue& value, std::string_view reason);
    void Fail(std::string where, std::string_view reason);
    bool failed() const { return !first_.empty(); }
    const std::string& first() const { return first_; }

private:
    std::string first_;
};

// A name one record gives another by, checked once every file is read (while the files are still open, so
// a check that fails can say where the name stands).
struct DataName {
    std::string name;
    const DataFile* file = nullptr;
    const DataValue* value = nullptr;

    // Reports `reason` at the name's place.
    void Fail(DataErrors& errors, std::string_view reason) const;
};

// Reads the named fields of one JSON object of a data file. A field that is missing or of the wrong type is
// reported to the errors and read as its type's zero, so a reader goes on to its end and the load reports
// the first fault. `Finish` reports a field that no read asked for: a misspelt optional field.
class DataRecord {
public:
    DataRecord(const DataFile& file, const DataValue& object, DataErrors& errors);

    bool Has(std::string_view field) const;
    // The field's value as it stands, for a fault found in it; the record itself when it has none.
    const DataValue& ValueOf(std::string_view field) const;
    bool failed() const { return errors_->failed(); }
    int Int(std::string_view field);
    float Float(std::string_view field);
    bool Bool(std::string_view field);
    std::string String(std::string_view field);
    // A name of another record, resolved after the load.
    DataName Name(std::string_view field);
    // [x, y] and [x, y, z].
    platform::Vector2 Pair(std::string_view field);
    platform::Vector3 Point(std::string_view field);
    std::vector<DataName> Names(std::string_view field);
    // A list of [x, y, z].
    std::vector<platform::Vector3> Points(std::string_view field);
    std::vector<float> Floats(std::string_view field);
    // An object inside the record, read as a record of its own; none (reported) when missing or no object.
    std::optional<DataRecord> Object(std::string_view field);
    // An array of objects, each read as a record of its own.
    std::vector<DataRecord> Records(std::string_view field);
    // Arrays of arrays of names, such as a stage's waves: "" stands for nothing.
    std::vector<std::vector<DataName>> NameRows(std::string_view field);

    template <class E>
    E Enum(std::string_view field) {
        const DataValue* value = Field(field, DataValue::Type::Text, "a name");
        if (!value) return E{};
        const auto parsed = platform::ParseEnum<E>(value->Text());
        if (!parsed)
            Fail(*value, "unknown " + std::string(field) + " \"" + std::string(value->Text()) + "\"");
        return parsed.value_or(E{});
    }

    void Fail(const DataValue& value, std::string_view reason) { errors_->Fail(*file_, value, reason); }
    void Fail(std::string_view reason) { errors_->Fail(*file_, *object_, reason); }
    void Finish();

private:
    // The field's value when it is there and of the given type; otherwise reported.
    const DataValue* Field(std::string_view field, DataValue::Type type, std::string_view kind);
    const DataValue* Number(std::string_view field);
    // The member of that name, marked as read; none when the record has no such field.
    const DataValue* Read(std::string_view field);
    void MarkRead(const DataValue& member);
    DataName NameOf(const DataValue& value, std::string_view field);
    bool NumbersOf(const DataValue& list, float* out, std::size_t count, std::string_view field);

    const DataFile* file_;
    const DataValue* object_;
    DataErrors* errors_;
    // Which members were read, by their place in the record: a bit each for the first 64, a list beyond.
    std::uint64_t readMask_ = 0;
    std::vector<bool> readBeyond_;
};

}  // namespace fern::content
