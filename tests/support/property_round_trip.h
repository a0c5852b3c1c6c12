#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/objects/component.h"
#include "platform/objects/property_value.h"

namespace fern::test {

struct PropertyCase {
    platform::Component* component;
    const char* property;
    platform::PropertyValue value;
};

// Writes each named property and reads back exactly what was written, as the tween kit relies on.
inline void ExpectPropertiesRoundTrip(std::initializer_list<PropertyCase> cases) {
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.property);
        ASSERT_TRUE(c.component->WriteProperty(c.property, c.value));
        platform::PropertyValue read;
        ASSERT_TRUE(c.component->ReadProperty(c.property, read));
        EXPECT_EQ(read, c.value);
    }
}

}  // namespace fern::test
