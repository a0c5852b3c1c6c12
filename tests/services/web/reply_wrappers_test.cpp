/*
 * Feeds small JSON texts to reply and request types and checks what they hold and what they write
 * back. Read parses a text, lets a default-built record fill itself from a FieldReader and returns
 * it. The cases centre on awkward shapes: JSON packed inside a string, results of the wrong type,
 * absent lists, and types whose written keys differ from those they read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/web/field_reader.h"
#include "services/web/numeric_params.h"
#include "services/web/record_c.h"
#include "services/web/service_access_list.h"
#include "services/web/service_find_reply.h"
#include "services/web/service_function_reply.h"
#include "services/web/service_serializer.h"
#include "services/web/status_reply.h"
#include "services/web/targeted_request.h"
#include "services/web/two_key_text_record.h"
#include "tests/services/web/web_data_fixture.h"

namespace fern::services {
namespace {

class ReplyWrappersTest : public test::WebDataTest {
protected:
    template <class T>
    static T Read(std::string_view text) {
        std::optional<platform::JsonNode> parsed = ServiceSerializer::Deserialize(text);
        // A function that returns a value cannot use ASSERT, so after text that does not parse the
        // failure is noted and the read goes on with a null object.
        EXPECT_TRUE(parsed) << text;
        T record;
        record.ReadFrom(FieldReader(parsed ? parsed->SharedObject() : nullptr));
        return record;
    }
};

TEST_F(ReplyWrappersTest, FunctionReplyTellsAnErrorRecordFromAResult) {
    // The value under "result" is a string that itself holds JSON, so it is parsed a second time.
    // The code and error in it make it an error record: result stays unset and the message becomes
    // "Invalid reply: boom".
    auto failed = Read<ServiceFunctionReply<RecordC>>(R"({"result":"{\"code\":141,\"error\":\"boom\"}"})");
    EXPECT_FALSE(failed.result);
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->message(), "Invalid reply: boom");

    auto record = Read<ServiceFunctionReply<RecordC>>(R"({"result":"{\"number\":4,\"text\":\"t\"}"})");
    ASSERT_TRUE(record.result);
    EXPECT_EQ(record.result->numberField, ServiceValue<int>(4));
    EXPECT_FALSE(record.error);

    // A list result is never taken for an error record.
    auto list = Read<ServiceFunctionReply<std::vector<platform::JsonNode>>>(R"({"result":"[{\"code\":1}]"})");
    ASSERT_TRUE(list.result);
    EXPECT_EQ(list.result->size(), 1u);
    EXPECT_FALSE(list.error);
}

TEST_F(ReplyWrappersTest, FunctionReplyOfTheWrongShapeIsAnErrorNotACrash) {
    // Text that is no JSON, a list and a bare number are all unfit for a RecordC; each must leave
    // result unset and error set.
    for (const char* text : {R"({"result":"not json"})", R"({"result":"[1,2]"})", R"({"result":"7"})"}) {
        SCOPED_TRACE(text);
        auto reply = Read<ServiceFunctionReply<RecordC>>(text);
        EXPECT_FALSE(reply.result);
        EXPECT_TRUE(reply.error);
    }
}

TEST_F(ReplyWrappersTest, FindReplyWithoutResultsKeepsTheListAbsent) {
    auto reply = Read<ServiceFindReply<RecordC>>(R"({"count":12})");
    EXPECT_EQ(reply.count, ServiceValue<int>(12));
    // The list is absent, not empty, so a caller can tell a reply with only a count from one that
    // found nothing.
    EXPECT_FALSE(reply.results);
    EXPECT_EQ(Count("No list under 'results'"), 1);
}

TEST_F(ReplyWrappersTest, RecordsThatReadAndWriteUnderDifferentKeys) {
    auto twoKey = Read<TwoKeyTextRecord>(R"({"readText":"x"})");
    EXPECT_EQ(ServiceSerializer::Serialize(twoKey), R"({"writeText":"x"})");
    auto status = Read<StatusReply>(R"({"status":true,"message":"ok"})");
    EXPECT_EQ(ServiceSerializer::Serialize(status), R"({"message":"ok","success":true})");
    // With a code present the message is built from code and detail, 7 and "late" giving "7:
    // late.", and success is false although status is true.
    auto built = Read<StatusReply>(R"({"status":true,"code":7,"detail":"late"})");
    EXPECT_EQ(ServiceSerializer::Serialize(built), R"({"message":"7: late.","success":false})");
    EXPECT_EQ(ServiceSerializer::Serialize(Read<StatusReply>(R"({"message":"x"})")), "{}");
}

TEST_F(ReplyWrappersTest, AccessListJoinsFlagsOfOneKey) {
    ServiceAccessList access;
    access.AllowRead("u1").AllowWrite("u1").AllowRoleRead("mods");
    EXPECT_EQ(ServiceSerializer::SerializePlain(access.ToJson()),
              R"({"u1":{"read":true,"write":true},"role:mods":{"read":true}})");
    EXPECT_FALSE(ServiceAccessList(platform::JsonNode(std::string("x"))).entries());
}

TEST_F(ReplyWrappersTest, PayloadsWriteTheirFields) {
    EXPECT_EQ(ServiceSerializer::Serialize(NumericParams(FieldValue("d"), 1.5, 2.0)),
              R"({"kind":4,"a":1.5,"b":2.0,"scale":100,"step":1,"data":"d"})");
    // Unset a, b and data are left out, while kind, scale and step are written even for a
    // default-built object.
    EXPECT_EQ(ServiceSerializer::Serialize(NumericParams()), R"({"kind":0,"scale":100,"step":1})");
    TargetedRequest request;
    request.WhereChannel("news").WhereDeviceType("ios");
    request.data.Set("alert", FieldValue("hi"));
    request.expiryInterval = ServiceValue<int>(60);
    EXPECT_EQ(
        ServiceSerializer::Serialize(request),
        R"({"where":{"channels":"news","deviceType":"ios"},"data":{"alert":"hi"},"expiration_interval":60})");
}

}  // namespace
}  // namespace fern::services
