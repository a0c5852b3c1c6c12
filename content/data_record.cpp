/*
 * Reads typed fields out of one parsed JSON object and keeps the first fault found. Each typed
 * read looks the member up, marks it as read, checks its type, and returns the value or a zero or
 * empty result after reporting. Reading therefore goes on after a fault, and callers must ask
 * failed() before they trust the results. Finish comes last, because it reports any member that no
 * read has marked. Records made from nested objects share the same DataErrors but keep marks of
 * their own, so each needs its own Finish.
 */
#include "content/data_record.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace fern::content {

using Type = DataValue::Type;

namespace {

// Must equal the width of readMask_, since shifting a 64-bit value by 64 or more is undefined.
constexpr std::size_t kMaskBits = 64;

std::string_view DataTypeName(const DataValue& value) {
    switch (value.type()) {
        case Type::Null:
            return "null";
        case Type::Boolean:
            return "true or false";
        case Type::Text:
            return "a text";
        case Type::List:
            return "a list";
        case Type::Object:
            return "an object";
        case Type::Fraction:
            return "a fraction";
        // Integer and Unsigned both end here: the difference is one of storage and means nothing
        // to whoever edits the data.
        default:
            return "a whole number";
    }
}

// A plain function, so that NumbersOf can pass its address to std::all_of.
bool DataIsNumber(const DataValue& value) {
    return value.IsNumber();
}

}  // namespace

void DataErrors::Fail(const DataFile& file, const DataValue& value, std::string_view reason) {
    // Tested before Where, which walks the file's text to find the place; later faults skip that
    // work.
    if (!failed()) Fail(file.Where(value), reason);
}

void DataName::Fail(DataErrors& errors, std::string_view reason) const {
    // A name left empty by a failed read has no file or value and stays silent here, as that read
    // has already reported.
    if (file && value) errors.Fail(*file, *value, reason);
}

void DataErrors::Fail(std::string where, std::string_view reason) {
    if (failed()) return;
    // A non-empty first_ is what failed() tests. The separator guarantees that even if both texts
    // are empty.
    first_ = std::move(where);
    first_ += ": ";
    first_ += reason;
}

// Keeps pointers only: the file, the object and the errors must all outlive the record.
DataRecord::DataRecord(const DataFile& file, const DataValue& object, DataErrors& errors)
    : file_(&file), object_(&object), errors_(&errors) {}

// Does not mark the field, so one that is only tested with Has still counts as unknown in Finish.
bool DataRecord::Has(std::string_view field) const {
    return object_->Find(field) != nullptr;
}

const DataValue* DataRecord::Read(std::string_view field) {
    const DataValue* found = object_->Find(field);
    // Marked before any type check, so a field of the wrong type is not also taken for an unknown
    // one.
    if (found) MarkRead(*found);
    return found;
}

void DataRecord::MarkRead(const DataValue& member) {
    const DataValue* found = &member;
    // The member must belong to this object, as its place is its distance from the first member.
    // Place 3 sets bit 3 of the mask; place 66 sets entry 2 of readBeyond_.
    const auto place = static_cast<std::size_t>(found - object_->begin());
    if (place < kMaskBits) {
        readMask_ |= std::uint64_t{1} << place;
    } else {
        // An object of 70 members gets 6 flags. Later calls ask for the same size, so flags
        // already set survive.
        readBeyond_.resize(object_->size() - kMaskBits);
        readBeyond_[place - kMaskBits] = true;
    }
}

const DataValue* DataRecord::Field(std::string_view field, Type type, std::string_view kind) {
    const DataValue* found = Read(field);
    if (!found) {
        Fail("missing field \"" + std::string(field) + "\"");
        return nullptr;
    }
    // Fraction stands for any number here, so a whole 3 is accepted where a number is wanted;
    // every other type must match exactly.
    const bool matches = type == Type::Fraction ? DataIsNumber(*found) : found->type() == type;
    if (!matches) {
        Fail(*found, "\"" + std::string(field) + "\" should be " + std::string(kind) + ", not " +
                         std::string(DataTypeName(*found)));
        return nullptr;
    }
    return found;
}

const DataValue* DataRecord::Number(std::string_view field) {
    return Field(field, Type::Fraction, "a number");
}

// Whole numbers are stored as either Integer or Unsigned, and Field matches only one type, so this
// looks the member up itself.
int DataRecord::Int(std::string_view field) {
    const DataValue* found = object_->Find(field);
    if (found && found->IsWhole()) {
        MarkRead(*found);
        // Unsigned values are compared before the cast, so a huge one cannot wrap into range.
        // 2147483647 passes; 2147483648 is reported and read as 0.
        const bool fits =
            found->type() == Type::Unsigned
                ? found->Unsigned() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                : found->Integer() >= std::numeric_limits<int>::min() &&
                      found->Integer() <= std::numeric_limits<int>::max();
        if (fits)
            return static_cast<int>(found->type() == Type::Unsigned
                                        ? static_cast<std::int64_t>(found->Unsigned())
                                        : found->Integer());
        Fail(*found, "\"" + std::string(field) + "\" is out of range");
        return 0;
    }
    // Reached only when the field is missing or not whole, so Field is called for its report and
    // its mark.
    Field(field, Type::Integer, "a whole number");
    return 0;
}

float DataRecord::Float(std::string_view field) {
    const DataValue* value = Number(field);
    return value ? static_cast<float>(value->Number()) : 0.0f;
}

bool DataRecord::Bool(std::string_view field) {
    const DataValue* value = Field(field, Type::Boolean, "true or false");
    return value && value->Boolean();
}

std::string DataRecord::String(std::string_view field) {
    const DataValue* value = Field(field, Type::Text, "a text");
    return value ? std::string(value->Text()) : std::string();
}

// The result points at the value and its file, which lets a later check report the place; the file
// must still be there then. List entries arrive without a type check, hence the one here.
DataName DataRecord::NameOf(const DataValue& value, std::string_view field) {
    if (!value.IsText()) {
        Fail(value,
             "\"" + std::string(field) + "\" should hold names, not " + std::string(DataTypeName(value)));
        return {};
    }
    return {std::string(value.Text()), file_, &value};
}

DataName DataRecord::Name(std::string_view field) {
    const DataValue* value = Field(field, Type::Text, "a name");
    return value ? NameOf(*value, field) : DataName{};
}

bool DataRecord::NumbersOf(const DataValue& list, float* out, std::size_t count, std::string_view field) {
    // Everything is checked before anything is written, so on a fault the caller's zeros stay
    // whole: [1, "a"] read as a pair gives (0, 0), not (1, 0).
    const bool fits = list.size() == count && std::all_of(list.begin(), list.end(), &DataIsNumber);
    if (!fits) {
        Fail(list, "\"" + std::string(field) + "\" should be " + std::to_string(count) + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<float>(list[i].Number());
    return true;
}

platform::Vector2 DataRecord::Pair(std::string_view field) {
    const DataValue* value = Field(field, Type::List, "a list");
    float xy[2] = {0.0f, 0.0f};
    if (value) NumbersOf(*value, xy, 2, field);
    return {xy[0], xy[1]};
}

platform::Vector3 DataRecord::Point(std::string_view field) {
    const DataValue* value = Field(field, Type::List, "a list");
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    if (value) NumbersOf(*value, xyz, 3, field);
    return {xyz[0], xyz[1], xyz[2]};
}

std::vector<DataName> DataRecord::Names(std::string_view field) {
    std::vector<DataName> names;
    if (const DataValue* value = Field(field, Type::List, "a list")) {
        names.reserve(value->size());
        // A bad entry still adds an empty name, so positions in the result match those in the
        // list.
        for (const DataValue& entry : *value)
            names.push_back(NameOf(entry, field));
    }
    return names;
}

std::vector<platform::Vector3> DataRecord::Points(std::string_view field) {
    std::vector<platform::Vector3> points;
    if (const DataValue* value = Field(field, Type::List, "a list")) {
        points.reserve(value->size());
        for (const DataValue& entry : *value) {
            float xyz[3] = {0.0f, 0.0f, 0.0f};
            if (entry.IsList())
                NumbersOf(entry, xyz, 3, field);
            else
                Fail(entry, "\"" + std::string(field) + "\" should hold lists of 3 numbers");
            // Added after a fault too, as (0, 0, 0), to keep the positions.
            points.push_back({xyz[0], xyz[1], xyz[2]});
        }
    }
    return points;
}

std::vector<float> DataRecord::Floats(std::string_view field) {
    std::vector<float> numbers;
    if (const DataValue* value = Field(field, Type::List, "a list")) {
        numbers.resize(value->size());
        // The count is the list's own size, so only an entry that is no number can fail, and then
        // every element stays 0.
        NumbersOf(*value, numbers.data(), numbers.size(), field);
    }
    return numbers;
}

std::optional<DataRecord> DataRecord::Object(std::string_view field) {
    const DataValue* value = Field(field, Type::Object, "an object");
    if (!value) return std::nullopt;
    return DataRecord(*file_, *value, *errors_);
}

std::vector<DataRecord> DataRecord::Records(std::string_view field) {
    std::vector<DataRecord> records;
    const DataValue* value = Field(field, Type::List, "a list");
    if (!value) return records;
    records.reserve(value->size());
    for (const DataValue& entry : *value) {
        if (!entry.IsObject()) {
            Fail(entry, "\"" + std::string(field) + "\" should hold objects, not " +
                            std::string(DataTypeName(entry)));
            // Bad entries are left out, so after a fault the result can be shorter than the list
            // and its positions may shift.
            continue;
        }
        records.emplace_back(*file_, entry, *errors_);
    }
    return records;
}

std::vector<std::vector<DataName>> DataRecord::NameRows(std::string_view field) {
    std::vector<std::vector<DataName>> rows;
    const DataValue* value = Field(field, Type::List, "a list");
    if (!value) return rows;
    rows.reserve(value->size());
    for (const DataValue& row : *value) {
        if (!row.IsList()) {
            Fail(row, "\"" + std::string(field) + "\" should hold lists of names, not " +
                          std::string(DataTypeName(row)));
            continue;
        }
        // The reference holds because rows does not grow again until this row is filled.
        std::vector<DataName>& names = rows.emplace_back();
        names.reserve(row.size());
        for (const DataValue& entry : row)
            names.push_back(NameOf(entry, field));
    }
    return rows;
}

const DataValue& DataRecord::ValueOf(std::string_view field) const {
    const DataValue* found = object_->Find(field);
    // Falls back to the record itself so that a report has a place to point at. Looking a value up
    // here does not mark it as read.
    return found ? *found : *object_;
}

// A field no read asked for is misspelt; a field written twice would hide its first value.
void DataRecord::Finish() {
    const DataValue* members = object_->begin();
    for (std::size_t place = 0; place < object_->size(); ++place) {
        const DataValue& member = members[place];
        // readBeyond_ is empty until a member past the first 64 is read, so its size is checked
        // before it is indexed.
        const bool read = place < kMaskBits
                              ? (readMask_ >> place & 1u) != 0
                              : place - kMaskBits < readBeyond_.size() && readBeyond_[place - kMaskBits];
        // A read finds the first member of its name, so only a member no read found can be a repeat.
        if (read) continue;
        // With "hp" written twice and read once, place 0 is marked; place 1 is not, and Find
        // returns place 0, so it is a duplicate. If "hp" was never read, place 0 is reported
        // first, as unknown.
        if (object_->Find(member.key()) != &member) {
            Fail(member, "duplicate field \"" + std::string(member.key()) + "\"");
        } else {
            Fail(member, "unknown field \"" + std::string(member.key()) + "\"");
        }
        // One report is enough, since DataErrors would ignore the next.
        return;
    }
}

}  // namespace fern::content
