#pragma once

#include <optional>
#include <vector>

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/field_writer.h"
#include "services/web/service_keys.h"
#include "services/web/service_value.h"

namespace fern::services {

// The reply to a find: the records found and, when asked for, their count. A reply without results leaves
// the list absent (not empty).
template <class T>
class ServiceFindReply : public FieldWriter {
public:
    void ReadFrom(const FieldReader& reader) {
        count = reader.GetInt32(ServiceKeys::CountKey);
        results = reader.GetTypedList<T>(ServiceKeys::ResultsKey);
    }

    void WriteTo(FieldBag& bag, bool) const override {
        bag.Put(ServiceKeys::CountKey, count);
        if (!results) return;
        FieldList items;
        items.reserve(results->size());
        for (const T& item : *results)
            items.push_back(FieldBag::ValueOf(item));
        bag.Put(ServiceKeys::ResultsKey, FieldValue::List(std::move(items)));
    }

    std::optional<ServiceValue<int>> count;
    std::optional<std::vector<T>> results;
};

}  // namespace fern::services
