/*
 * Checks that web records keep their content when written as JSON text and read back, and that the
 * text has the exact form expected. A round trip writes a record with its meta fields, parses the
 * text, builds a new record of the same type and writes that one too, so two texts are compared
 * rather than two objects. Other checks compare fixed strings, where key order counts as well.
 * Serialize and SerializeWithMeta are set side by side to show which fields, such as the object id
 * and the session token, stay out of the plain form.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "services/web/field_reader.h"
#include "services/web/id_reply.h"
#include "services/web/record_c.h"
#include "services/web/reserved_record_a.h"
#include "services/web/reserved_record_b.h"
#include "services/web/service_date.h"
#include "services/web/service_dictionary.h"
#include "services/web/service_file_record.h"
#include "services/web/service_find_reply.h"
#include "services/web/service_geo_point.h"
#include "services/web/service_keys.h"
#include "services/web/service_pointer.h"
#include "services/web/service_record.h"
#include "services/web/service_response.h"
#include "services/web/service_serializer.h"
#include "services/web/service_user.h"
#include "services/web/single_text_reply.h"
#include "services/web/tagged_text_record.h"
#include "tests/services/web/web_data_fixture.h"

namespace fern::services {
namespace {

class RecordRoundTripTest : public test::WebDataTest {
protected:
    // The record's JSON text, and the text of a new record read back from it.
    template <class T>
    static std::pair<std::string, std::string> RoundTrip(const T& record) {
        std::string text = ServiceSerializer::SerializeWithMeta(record);
        std::optional<platform::JsonNode> parsed = ServiceSerializer::Deserialize(text);
        EXPECT_TRUE(parsed && parsed->AsObject()) << text;
        std::optional<T> again = FieldReader::ConvertTo<T>(parsed ? &*parsed : nullptr);
        EXPECT_TRUE(again) << text;
        // When no record could be built, the second text is an empty string, which does not match
        // a written record, so the caller's comparison fails as well.
        return {text, again ? ServiceSerializer::SerializeWithMeta(*again) : std::string()};
    }

    // Captures a copy of the record and hides its type, so rows of unrelated types can share one
    // array and run later under their own trace.
    template <class T>
    static std::function<std::pair<std::string, std::string>()> Case(T record) {
        return [record] { return RoundTrip(record); };
    }
};

ServiceRecord SampleRecord() {
    ServiceRecord record("Scores");
    record.SetObjectId("r1");
    record.SetMetaTextA("2026-01-01T00:00:00.000Z");
    ServiceAccessList access;
    access.AllowRead("*").AllowRoleWrite("admins");
    record.SetAccess(access);
    // Covers bytes outside ASCII, a newline and a quote; the last two must be escaped in JSON,
    // while the UTF-8 bytes pass through unchanged.
    record.Put("text", FieldValue("t\xC3\xBC\n\""));
    record.Put("int", FieldValue::Of(-7));
    // 2^50 is 1125899906842624, far beyond 32 bits, so a value narrowed to int on the way would
    // show up.
    record.Put("long", FieldValue::Of(std::int64_t{1} << 50));
    record.Put("double", FieldValue::Of(0.1));
    // A double with no fraction must still be written as 3.0; written as 3 it would look the same
    // as an integer.
    record.Put("whole", FieldValue::Of(3.0));
    record.Put("flag", FieldValue::Of(false));
    record.Put("list", FieldValue::List({FieldValue::Of(1), FieldValue("a"), FieldValue::List({})}));
    record.Put("when", FieldValue::Writer(ServiceDate("2026-05-06T07:08:09.010Z")));
    record.Put("where", FieldValue::Writer(ServiceGeoPoint(51.5, -0.12)));
    return record;
}

TEST_F(RecordRoundTripTest, EveryRecordKindAndTaggedValueSurvivesJsonText) {
    ServiceUser user;
    user.SetObjectId("u1");
    user.SetUserName("ann");
    user.SetPassword("pw");
    user.SetContactText("ann@example.com");
    user.SetSessionToken("r:t");
    ReservedRecordA device;
    device.badge = ServiceValue<int>(3);
    device.channels = std::vector<std::string>{"news", ""};
    device.deviceType = "ios";
    device.timeZone = "UTC";
    ReservedRecordB role;
    role.name = "admins";
    role.users = ServicePointer<ServiceUser>::To(std::make_shared<ServiceUser>(user));
    RecordC small("Other");
    small.numberField = ServiceValue<int>(5);
    small.textField = "x";
    small.flagField = ServiceFlag(true);
    TaggedTextRecord tagged(std::string("f1"), std::string("https://files.example/f1"),
                            std::string("f1.png"));
    tagged.extraText = "extra";
    IdReply id;
    id.objectId = "new";
    id.metaTextA = "2026-01-01T00:00:00.000Z";
    SingleTextReply single;
    single.text = "https://files.example/x";
    ServiceFindReply<RecordC> found;
    found.count = ServiceValue<int>(1);
    found.results = std::vector<RecordC>{small};
    ServiceDictionary dictionary({{"a", FieldValue::Of(1)}, {"b", FieldValue::Writer(ServiceDate("d"))}});
    struct Row {
        const char* kind;
        std::function<std::pair<std::string, std::string>()> roundTrip;
    } rows[] = {
        {"ServiceRecord", Case(SampleRecord())},
        {"ServiceUser", Case(user)},
        {"ReservedRecordA", Case(device)},
        {"ReservedRecordB", Case(role)},
        {"RecordC", Case(small)},
        {"TaggedTextRecord", Case(tagged)},
        {"IdReply", Case(id)},
        {"SingleTextReply", Case(single)},
        {"ServiceFindReply", Case(found)},
        {"ServiceResponse", Case(ServiceResponse(404, "gone"))},
        {"ServiceDictionary", Case(dictionary)},
        {"ServiceDate",
         Case(ServiceDate::FromDateTime(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} +
                                        std::chrono::milliseconds(3723004)))},
        {"ServiceGeoPoint", Case(ServiceGeoPoint(90.0, -180.0))},
        {"ServiceFileRecord", Case(ServiceFileRecord(std::string("f"), std::nullopt, std::string("n")))},
        {"ServicePointer", Case(ServicePointer<ServiceUser>::To(std::make_shared<ServiceUser>(user)))},
    };
    // Equal texts cannot reveal a field that is never written at all, since it would be missing
    // from both; the fixed strings below cover that for some of the kinds.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        auto [text, again] = row.roundTrip();
        EXPECT_EQ(again, text);
    }
    // The id and metaTextA set by SampleRecord are absent because this is the form without meta.
    // Access comes first, under ACL, and the fields follow in the order they were put. Raw
    // literals do not process escapes, so the two UTF-8 bytes stand in an ordinary literal between
    // them.
    EXPECT_EQ(ServiceSerializer::Serialize(SampleRecord()),
              R"({"ACL":{"*":{"read":true},"role:admins":{"write":true}},"text":"t)"
              "\xC3\xBC"
              R"(\n\"","int":-7,)"
              R"("long":1125899906842624,"double":0.1,"whole":3.0,"flag":false,"list":[1,"a",[]],)"
              R"("when":{"__type":"Date","iso":"2026-05-06T07:08:09.010Z"},)"
              R"("where":{"__type":"GeoPoint","latitude":51.5,"longitude":-0.12}})");
    // 3723004 ms is 1 h (3600000) + 2 min (120000) + 3 s (3000) + 4 ms, hence 01:02:03.004 on 4
    // March.
    EXPECT_EQ(
        ServiceSerializer::Serialize(ServiceDate::FromDateTime(
            std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::milliseconds(3723004))),
        R"({"__type":"Date","iso":"2026-03-04T01:02:03.004Z"})");
    // The user pointed to has a name and a password, yet only the type, class and id are written.
    EXPECT_EQ(
        ServiceSerializer::Serialize(ServicePointer<ServiceUser>::To(std::make_shared<ServiceUser>(user))),
        R"({"__type":"Pointer","className":"_User","objectId":"u1"})");
}

TEST_F(RecordRoundTripTest, SessionTokenTravelsOnlyWithMeta) {
    ServiceUser user;
    user.SetObjectId("u1");
    user.SetUserName("ann");
    user.SetSessionToken("r:t");
    EXPECT_EQ(ServiceSerializer::Serialize(user), R"({"username":"ann"})");
    EXPECT_EQ(ServiceSerializer::SerializeWithMeta(user),
              R"({"objectId":"u1","sessionToken":"r:t","username":"ann"})");
}

TEST_F(RecordRoundTripTest, RecordWritesOnlyAccessAndOperationsWithoutMeta) {
    RecordC record;
    record.SetObjectId("c1");
    // The id counts as meta, so a record with nothing but an id is an empty object here.
    EXPECT_EQ(ServiceSerializer::Serialize(record), "{}");
    record.Increment("score");
    // A second Increment on the same key takes the place of the first: the amount written is 5,
    // and one duplicate-key line is logged.
    record.Increment("score", 5);
    record.DeleteField("old");
    record.ListOperationA("tags", FieldValue("t"));
    EXPECT_EQ(Count(ServiceKeys::DuplicateKeyLog), 1);
    EXPECT_EQ(ServiceSerializer::Serialize(record),
              R"({"score":{"__op":"Increment","amount":5},"old":{"__op":"Delete"},)"
              R"("tags":{"__op":"Add","objects":["t"]}})");
    EXPECT_EQ(record.CollectionName(), "RecordC");
}

TEST_F(RecordRoundTripTest, PointerReadFromTheServiceKeepsItsIdAndClass) {
    std::optional<platform::JsonNode> parsed =
        ServiceSerializer::Deserialize(R"({"__type":"Pointer","className":"_User","objectId":"u9"})");
    std::optional<ServicePointer<ServiceUser>> pointer =
        FieldReader::ConvertTo<ServicePointer<ServiceUser>>(&*parsed);
    ASSERT_TRUE(pointer);
    // The text carries only a class and an id, so there is no user object behind the pointer;
    // ObjectId must still answer, and writing must work from those two alone.
    EXPECT_FALSE(pointer->target());
    EXPECT_EQ(pointer->ObjectId(), "u9");
    EXPECT_EQ(ServiceSerializer::Serialize(*pointer),
              R"({"__type":"Pointer","className":"_User","objectId":"u9"})");
}

}  // namespace
}  // namespace fern::services
