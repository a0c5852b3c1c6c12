#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/data_file.h"
#include "platform/base/enum_names.h"
#include "platform/base/math.h"

namespace fern::content {

// The first fault a load finds, as `FILE:LINE:COLUMN: reason`; later ones are not looked at.
class DataErrors {
public:
    void Fail(const DataFile& file, const nlohmann::json& value, std::string_view reason);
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
    const nlohmann::json* value = nullptr;

    // Reports `reason` at the name's place.
    void Fail(DataErrors& errors, std::string_view reason) const;
};

// Reads the named fields of one JSON object of a data file. A field that is missing or of the wrong type is
// reported to the errors and read as its type's zero, so a reader goes on to its end and the load reports
// the first fault. `Finish` reports a field that no read asked for: a misspelt optional field.
class DataRecord {
public:
    DataRecord(const DataFile& file, const nlohmann::json& object, DataErrors& errors);

    bool Has(std::string_view field) const;
    // The field's value as it stands, for a fault found in it; the record itself when it has none.
    const nlohmann::json& ValueOf(std::string_view field) const;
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
        const nlohmann::json* value = Field(field, nlohmann::json::value_t::string, "a name");
        if (!value) return E{};
        const auto parsed = platform::ParseEnum<E>(value->get_ref<const std::string&>());
        if (!parsed) Fail(*value, "unknown " + std::string(field) + " \"" + value->get<std::string>() + "\"");
        return parsed.value_or(E{});
    }

    void Fail(const nlohmann::json& value, std::string_view reason) { errors_->Fail(*file_, value, reason); }
    void Fail(std::string_view reason) { errors_->Fail(*file_, *object_, reason); }
    void Finish();

private:
    // The field's value when it is there and of the given type; otherwise reported.
    const nlohmann::json* Field(std::string_view field, nlohmann::json::value_t type, std::string_view kind);
    const nlohmann::json* Number(std::string_view field);
    DataName NameOf(const nlohmann::json& value, std::string_view field);
    bool NumbersOf(const nlohmann::json& array, float* out, std::size_t count, std::string_view field);

    const DataFile* file_;
    const nlohmann::json* object_;
    DataErrors* errors_;
    // The fields asked for; callers name them by literals, which outlive the record.
    std::vector<std::string_view> read_;
};

}  // namespace fern::content
