/*
 * Parses replies whose payload sits two levels deep, under "result" inside "result", and checks
 * that each gives either the inner object or an error explaining the failure.
 */
#include "services/web/service_result.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/json/json_node.h"
#include "services/web/service_call_keys.h"

namespace fern::test {
namespace {

using platform::JsonNode;
using services::ServiceCallKeys;
using services::ServiceNestedResult;
using services::ServiceResponse;

TEST(ServiceResult, ANestedReplyGivesItsInnerObjectOrSaysWhyNot) {
    struct Case {
        const char* reply;
        bool result;
        std::string errorPart;
    };
    // Two kinds of failure are told apart. If an outer "result" exists but holds no inner object,
    // a fixed message is used; if it is missing or the text is not JSON, the message quotes the
    // reply.
    const Case cases[] = {
        {R"({"result":{"result":{"a":1}}})", true, ""},
        {R"({"result":{"result":3}})", false, std::string(ServiceCallKeys::NestedReplyMessage)},
        {R"({"result":[1]})", false, std::string(ServiceCallKeys::NestedReplyMessage)},
        {R"({"other":1})", false, "Invalid reply: {\"other\":1}"},
        {"not json", false, "Invalid reply: not json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The response has status 200 and no error, so any error found afterwards comes from
        // parsing.
        ServiceNestedResult<JsonNode> parsed(ServiceResponse(200, std::nullopt));
        parsed.Parse(std::string(c.reply));
        EXPECT_EQ(parsed.result().has_value(), c.result);
        // Result and error exclude each other: exactly one of them is set after Parse.
        EXPECT_EQ(parsed.error().has_value(), !c.result);
        if (parsed.error()) {
            EXPECT_NE(parsed.error()->message().find(c.errorPart), std::string::npos)
                << parsed.error()->message();
        }
    }
}

}  // namespace
}  // namespace fern::test
