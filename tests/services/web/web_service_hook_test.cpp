/*
 * Follows the client that a hook publishes from its own object to the callers that fetch it
 * through a static accessor. The fixture supplies a first hook with a transport and a local
 * service that counts its answers. The tests then add further hooks, with and without a transport,
 * and watch which client is handed out.
 */
#include "services/web/web_service_hook.h"

#include <gtest/gtest.h>

#include "core/server_query_hook.h"
#include "platform/objects/engine.h"
#include "services/web/service_api.h"
#include "services/web/service_call_keys.h"
#include "services/web/www_transport.h"
#include "tests/support/service_call_fixture.h"

namespace fern::test {
namespace {

using services::ServiceApi;
using services::ServiceCallKeys;
using services::WebServiceHook;

class WebServiceHookTest : public ServiceCallTest {};

TEST_F(WebServiceHookTest, TheServerTimeReachesItsCallersThroughThePublishedClient) {
    ASSERT_EQ(WebServiceHook::Client(), transport());
    service().SetNow(1800000000);
    Heard<services::ServerTimeReply> heard;
    ServiceApi::GetServerTime(WebServiceHook::Client(), heard.Callback());
    ASSERT_TRUE(Await(heard));
    ASSERT_TRUE(heard.result && heard.result->unixTime) << heard.ErrorText();
    EXPECT_EQ(heard.result->unixTime->Value(), 1800000000);
    EXPECT_EQ(heard.result->text, "2027-01-15T08:00:00.000Z");

    // The hook's own request is sent the same way; its answer is dropped.
    core::ServerQueryHook::Request();
    core::ServerQueryHook::Request();
    // Three answers are one for the call above and two for the hook's requests, which are not
    // merged.
    ASSERT_TRUE(RunUntilWebAnswered([this] { return service().answered() == 3; }));
    EXPECT_EQ(Last().target, "/1/time");
    EXPECT_EQ(Last().method, "GET");
}

TEST_F(WebServiceHookTest, AHookWithoutAClientPublishesNoneAndTheLastHookToWakeWins) {
    platform::GameObject* bare = MakeObject("NoClient");
    bare->AddComponent<WebServiceHook>();
    EXPECT_EQ(WebServiceHook::Client(), nullptr);
    Heard<services::ServerTimeReply> heard;
    ServiceApi::GetServerTime(WebServiceHook::Client(), heard.Callback());
    // The missing client is reported within the call itself, before a frame has run.
    EXPECT_EQ(heard.calls, 1);
    EXPECT_EQ(heard.ErrorText(), ServiceCallKeys::MissingClientMessage);
    core::ServerQueryHook::Request();
    // A few frames give a wrongly sent request the chance to show up in the count.
    RunFrames(3);
    EXPECT_EQ(service().answered(), 0);

    platform::GameObject* second = MakeObject("SecondClient");
    // The transport is added before the hook, so the hook finds it on its object when it wakes.
    auto* other = second->AddComponent<services::WwwTransport>();
    second->AddComponent<WebServiceHook>();
    EXPECT_EQ(WebServiceHook::Client(), other);
    // A destroyed client is never handed out.
    platform::Destroy(second);
    // After the frame the result is null: the hook does not fall back to the fixture's earlier
    // client.
    RunFrames(1);
    EXPECT_EQ(WebServiceHook::Client(), nullptr);
}

}  // namespace
}  // namespace fern::test
