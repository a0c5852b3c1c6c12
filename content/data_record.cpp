#include "content/data_record.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace fern::content {

using nlohmann::json;

namespace {

std::string_view DataTypeName(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::string:
            return "a text";
        case json::value_t::array:
            return "a list";
        case json::value_t::object:
            return "an object";
        case json::value_t::number_float:
            return "a fraction";
        default:
            return "a whole number";
    }
}

bool DataIsNumber(const json& value) {
    return value.is_number();
}

}  // namespace

void DataErrors::Fail(const DataFile& file, const json& value, std::string_view reason) {
    if (!failed()) Fail(file.Where(value), reason);
}

void DataName::Fail(DataErrors& errors, std::string_view reason) const {
    if (file && value) errors.Fail(*file, *value, reason);
}

void DataErrors::Fail(std::string where, std::string_view reason) {
    if (failed()) return;
    first_ = std::move(where);
    first_ += ": ";
    first_ += reason;
}

DataRecord::DataRecord(const DataFile& file, const json& object, DataErrors& errors)
    : file_(&file), object_(&object), errors_(&errors) {
    read_.reserve(16);
}

bool DataRecord::Has(std::string_view field) const {
    return object_->is_object() && object_->contains(field);
}

const json* DataRecord::Field(std::string_view field, json::value_t type, std::string_view kind) {
    read_.push_back(field);
    const auto found = object_->find(field);
    if (found == object_->end()) {
        Fail("missing field \"" + std::string(field) + "\"");
        return nullptr;
    }
    const bool matches = type == json::value_t::number_float ? DataIsNumber(*found) : found->type() == type;
    if (!matches) {
        Fail(*found, "\"" + std::string(field) + "\" should be " + std::string(kind) + ", not " +
                         std::string(DataTypeName(*found)));
        return nullptr;
    }
    return &*found;
}

const json* DataRecord::Number(std::string_view field) {
    return Field(field, json::value_t::number_float, "a number");
}

int DataRecord::Int(std::string_view field) {
    const auto found = object_->find(field);
    if (found != object_->end() && (found->is_number_integer() || found->is_number_unsigned())) {
        read_.push_back(field);
        const auto value = found->get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
        Fail(*found, "\"" + std::string(field) + "\" is out of range");
        return 0;
    }
    Field(field, json::value_t::number_integer, "a whole number");
    return 0;
}

float DataRecord::Float(std::string_view field) {
    const json* value = Number(field);
    return value ? static_cast<float>(value->get<double>()) : 0.0f;
}

bool DataRecord::Bool(std::string_view field) {
    const json* value = Field(field, json::value_t::boolean, "true or false");
    return value && value->get<bool>();
}

std::string DataRecord::String(std::string_view field) {
    const json* value = Field(field, json::value_t::string, "a text");
    return value ? value->get<std::string>() : std::string();
}

DataName DataRecord::NameOf(const json& value, std::string_view field) {
    if (!value.is_string()) {
        Fail(value,
             "\"" + std::string(field) + "\" should hold names, not " + std::string(DataTypeName(value)));
        return {};
    }
    return {value.get<std::string>(), file_, &value};
}

DataName DataRecord::Name(std::string_view field) {
    const json* value = Field(field, json::value_t::string, "a name");
    return value ? NameOf(*value, field) : DataName{};
}

bool DataRecord::NumbersOf(const json& array, float* out, std::size_t count, std::string_view field) {
    const bool fits = array.size() == count && std::all_of(array.begin(), array.end(), &DataIsNumber);
    if (!fits) {
        Fail(array, "\"" + std::string(field) + "\" should be " + std::to_string(count) + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<float>(array[i].get<double>());
    return true;
}

platform::Vector2 DataRecord::Pair(std::string_view field) {
    const json* value = Field(field, json::value_t::array, "a list");
    float xy[2] = {0.0f, 0.0f};
    if (value) NumbersOf(*value, xy, 2, field);
    return {xy[0], xy[1]};
}

platform::Vector3 DataRecord::Point(std::string_view field) {
    const json* value = Field(field, json::value_t::array, "a list");
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    if (value) NumbersOf(*value, xyz, 3, field);
    return {xyz[0], xyz[1], xyz[2]};
}

std::vector<DataName> DataRecord::Names(std::string_view field) {
    std::vector<DataName> names;
    if (const json* value = Field(field, json::value_t::array, "a list"))
        for (const json& entry : *value)
            names.push_back(NameOf(entry, field));
    return names;
}

std::vector<platform::Vector3> DataRecord::Points(std::string_view field) {
    std::vector<platform::Vector3> points;
    if (const json* value = Field(field, json::value_t::array, "a list")) {
        for (const json& entry : *value) {
            float xyz[3] = {0.0f, 0.0f, 0.0f};
            if (entry.is_array())
                NumbersOf(entry, xyz, 3, field);
            else
                Fail(entry, "\"" + std::string(field) + "\" should hold lists of 3 numbers");
            points.push_back({xyz[0], xyz[1], xyz[2]});
        }
    }
    return points;
}

std::vector<float> DataRecord::Floats(std::string_view field) {
    std::vector<float> numbers;
    if (const json* value = Field(field, json::value_t::array, "a list")) {
        numbers.resize(value->size());
        NumbersOf(*value, numbers.data(), numbers.size(), field);
    }
    return numbers;
}

std::optional<DataRecord> DataRecord::Object(std::string_view field) {
    const json* value = Field(field, json::value_t::object, "an object");
    if (!value) return std::nullopt;
    return DataRecord(*file_, *value, *errors_);
}

std::vector<DataRecord> DataRecord::Records(std::string_view field) {
    std::vector<DataRecord> records;
    const json* value = Field(field, json::value_t::array, "a list");
    if (!value) return records;
    for (const json& entry : *value) {
        if (!entry.is_object()) {
            Fail(entry, "\"" + std::string(field) + "\" should hold objects, not " +
                            std::string(DataTypeName(entry)));
            continue;
        }
        records.emplace_back(*file_, entry, *errors_);
    }
    return records;
}

std::vector<std::vector<DataName>> DataRecord::NameRows(std::string_view field) {
    std::vector<std::vector<DataName>> rows;
    const json* value = Field(field, json::value_t::array, "a list");
    if (!value) return rows;
    for (const json& row : *value) {
        if (!row.is_array()) {
            Fail(row, "\"" + std::string(field) + "\" should hold lists of names, not " +
                          std::string(DataTypeName(row)));
            continue;
        }
        std::vector<DataName>& names = rows.emplace_back();
        for (const json& entry : row)
            names.push_back(NameOf(entry, field));
    }
    return rows;
}

const json& DataRecord::ValueOf(std::string_view field) const {
    const auto found = object_->find(field);
    return found == object_->end() ? *object_ : *found;
}

void DataRecord::Finish() {
    for (const auto& [key, value] : object_->items()) {
        if (std::find(read_.begin(), read_.end(), key) == read_.end())
            Fail(value, "unknown field \"" + key + "\"");
    }
}

}  // namespace fern::content
