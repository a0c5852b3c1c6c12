#pragma once

#include <optional>

#include "services/web/field_value.h"
#include "services/web/field_writer.h"
#include "services/web/service_value.h"

namespace fern::services {

// The parameters of a numeric server request: a kind, any data, four numbers and two integers.
class NumericParams : public FieldWriter {
public:
    NumericParams();
    NumericParams(FieldValue payload, double x);
    NumericParams(FieldValue payload, double a, double b);

    void WriteTo(FieldBag& bag, bool withMeta) const override;

    std::optional<ServiceValue<int>> kind;
    std::optional<FieldValue> data;
    std::optional<ServiceValue<double>> first;
    std::optional<ServiceValue<double>> second;
    std::optional<ServiceValue<double>> third;
    std::optional<ServiceValue<double>> fourth;
    std::optional<ServiceValue<int>> scale;
    std::optional<ServiceValue<int>> step;
};

}  // namespace fern::services
