/*
 * Exercises the client's value types at the edges of what they accept: coordinates, file size,
 * reference names and record entries. Each refusal is checked from several sides: the result, the
 * value that must have stayed as it was, and the log line or error that reports it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "services/web/service_geo_point.h"
#include "services/web/service_keys.h"
#include "services/web/service_record.h"
#include "services/web/service_reference.h"
#include "tests/services/web/web_data_fixture.h"

namespace fern::services {
namespace {

class ServiceValuesTest : public test::WebDataTest {};

TEST_F(ServiceValuesTest, GeoPointRefusesOutOfRangeCoordinatesBeforeStoringThem) {
    ServiceGeoPoint point(90.0, -180.0);
    EXPECT_EQ(point.latitude(), ServiceValue<double>(90.0));
    EXPECT_EQ(point.longitude(), ServiceValue<double>(-180.0));
    EXPECT_EQ(Count(ServiceKeys::GeoRangeLog), 0);
    // NaN is among the cases because each ordered comparison with it is false, so a check that
    // only asks for values beyond a limit would let it through.
    struct Case {
        bool latitude;
        double value;
    } cases[] = {{true, 90.5}, {true, -91.0}, {false, 180.01}, {false, -200.0}, {true, std::nan("")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Cleared for each case, so the count of 1 below belongs to this refusal alone.
        ClearLines();
        EXPECT_FALSE(c.latitude ? point.SetLatitude(c.value) : point.SetLongitude(c.value));
        EXPECT_EQ(point.latitude(), ServiceValue<double>(90.0));
        EXPECT_EQ(point.longitude(), ServiceValue<double>(-180.0));
        EXPECT_EQ(Count(ServiceKeys::GeoRangeLog), 1);
    }
}

TEST_F(ServiceValuesTest, FileOfExactlyTenMebibytesIsAcceptedAndOneByteMoreRefused) {
    std::optional<ServiceException> error;
    ServiceReference fits(ServiceReference::Bytes(ServiceReference::maxBytes, 1));
    EXPECT_TRUE(fits.GetBytes(error));
    EXPECT_FALSE(error);
    // The limit is 10 * 1024 * 1024 = 10485760 bytes, so this stream holds the 10485761 named in
    // the message.
    auto stream = std::make_shared<std::istringstream>(std::string(ServiceReference::maxBytes + 1, 'x'));
    ServiceReference tooLarge("big.bin", stream);
    EXPECT_FALSE(tooLarge.GetBytes(error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), "The file is larger than 10 MiB: 10485761 bytes.");
    // Emptied first, or the error of the large file would satisfy the last check.
    error.reset();
    EXPECT_FALSE(ServiceReference(std::string("/no/such/file")).GetBytes(error));
    EXPECT_TRUE(error);
}

TEST_F(ServiceValuesTest, ReferenceTextDropsTheReservedMarker) {
    EXPECT_EQ(ServiceReference(std::string("a_b_c.png")).ToString(), "abc.png");
    EXPECT_EQ(ServiceReference(ServiceReference::Bytes{1}).ToString(), ServiceKeys::EmptyReferenceText);
}

TEST_F(ServiceValuesTest, RecordRefusesASecondValueOfOneName) {
    ServiceRecord record("Things");
    EXPECT_TRUE(record.Put("a", FieldValue::Of(1)));
    EXPECT_FALSE(record.Put("a", FieldValue::Of(2)));
    // The first value stays: the refused second one must not overwrite it.
    EXPECT_EQ(record.Find("a")->As<ServiceValue<int>>()->Value(), 1);
    EXPECT_EQ(Count(ServiceKeys::DuplicateRecordValueLog), 1);
}

}  // namespace
}  // namespace fern::services
