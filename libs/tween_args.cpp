#include "libs/tween_args.h"

#include <algorithm>

namespace fern::libs {

namespace {

const std::vector<TweenArgs::Entry>& NoEntries() {
    static const std::vector<TweenArgs::Entry> none;
    return none;
}

}  // namespace

TweenArgs::TweenArgs() : table_(std::make_shared<Table>()) {}

TweenArgs TweenArgs::Copy() const {
    TweenArgs copy;
    if (table_) copy.table_->entries = table_->entries;
    return copy;
}

int TweenArgs::Count() const {
    return table_ ? static_cast<int>(table_->entries.size()) : 0;
}

const std::vector<TweenArgs::Entry>& TweenArgs::entries() const {
    return table_ ? table_->entries : NoEntries();
}

const TweenValue* TweenArgs::Find(std::string_view key) const {
    if (!table_) return nullptr;
    for (const Entry& entry : table_->entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

void TweenArgs::Set(std::string_view key, TweenValue value) {
    std::vector<Entry>& all = Mutable();
    for (Entry& entry : all) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    all.emplace_back(std::string(key), std::move(value));
    ++table_->shapeVersion;
}

void TweenArgs::Add(std::string key, TweenValue value) {
    if (Has(key)) throw TweenArgError("Tween arguments: the key '" + key + "' is given twice");
    Mutable().emplace_back(std::move(key), std::move(value));
    ++table_->shapeVersion;
}

void TweenArgs::Remove(std::string_view key) {
    if (!table_) return;
    auto& all = table_->entries;
    const auto gone =
        std::remove_if(all.begin(), all.end(), [key](const Entry& e) { return e.first == key; });
    if (gone == all.end()) return;
    all.erase(gone, all.end());
    ++table_->shapeVersion;
}

void TweenArgs::Reserve(std::size_t count) {
    Mutable().reserve(count);
}

void TweenArgs::Clear() {
    if (!table_) return;
    table_->entries.clear();
    ++table_->shapeVersion;
}

void TweenArgs::Fail(std::string_view key, std::string_view wanted, const TweenValue* found) {
    std::string text = "Tween arguments: '" + std::string(key) + "' ";
    if (found) {
        text +=
            "holds a " + std::string(found->KindName()) + " where a " + std::string(wanted) + " is needed";
    } else {
        text += "is missing (a " + std::string(wanted) + " is needed)";
    }
    throw TweenArgError(text);
}

std::vector<TweenArgs::Entry>& TweenArgs::Mutable() {
    if (!table_) table_ = std::make_shared<Table>();
    return table_->entries;
}

}  // namespace fern::libs
