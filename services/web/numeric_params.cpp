/*
 * Sets the defaults of a numeric request and writes its fields into a bag. Both payload
 * constructors run the default one first and then override, so kind 0, scale 100 and step 1 hold
 * unless replaced.
 */
#include "services/web/numeric_params.h"

#include <utility>

#include "services/web/field_bag.h"
#include "services/web/service_keys.h"

namespace fern::services {

NumericParams::NumericParams()
    : kind(ServiceValue<int>(0)), scale(ServiceValue<int>(100)), step(ServiceValue<int>(1)) {}

NumericParams::NumericParams(FieldValue payload, double x) : NumericParams() {
    data = std::move(payload);
    first = ServiceValue<double>(x);
}

NumericParams::NumericParams(FieldValue payload, double a, double b) : NumericParams() {
    data = std::move(payload);
    // The form with two numbers replaces kind 0 by 4; the form with one number keeps 0.
    kind = ServiceValue<int>(4);
    first = ServiceValue<double>(a);
    second = ServiceValue<double>(b);
}

void NumericParams::WriteTo(FieldBag& bag, bool) const {
    bag.Put(ServiceKeys::NumericKindKey, kind);
    bag.Put(ServiceKeys::NumericFirstKey, first);
    bag.Put(ServiceKeys::NumericSecondKey, second);
    bag.Put(ServiceKeys::NumericThirdKey, third);
    bag.Put(ServiceKeys::NumericFourthKey, fourth);
    bag.Put(ServiceKeys::NumericScaleKey, scale);
    bag.Put(ServiceKeys::NumericStepKey, step);
    // Tested first because it is dereferenced here; without a payload no data entry is put.
    if (data) bag.Put(ServiceKeys::NumericDataKey, *data);
}

}  // namespace fern::services
