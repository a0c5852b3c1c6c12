/*
 * Sends requests through the transport to a loopback server and compares what arrived on the wire
 * with what was asked for. A handler copies each answer into a local record while the fixture
 * steps frames until it has been called. Further tests cover the parsing of status lines and the
 * silence expected once the client is destroyed or switched off.
 */
#include "services/web/www_transport.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/objects/engine.h"
#include "platform/web/web_request.h"
#include "services/web/service_api.h"
#include "services/web/service_call_keys.h"
#include "tests/support/loopback_server.h"
#include "tests/support/service_call_fixture.h"

namespace fern::test {
namespace {

using services::ServiceBytes;
using services::ServiceCallKeys;
using services::ServiceException;
using services::ServiceHeaders;
using services::ServiceResponse;
using services::WwwTransport;

class WwwTransportTest : public ServiceCallTest {
protected:
    // What the transport's reply handler heard.
    struct Reply {
        // Counted rather than flagged, so that a second call of the handler would be noticed.
        int calls = 0;
        std::optional<std::string> text;
        std::optional<ServiceResponse> response;
        std::optional<ServiceException> error;
    };
    // The handler keeps a reference, so the record must outlive the request; the tests await the
    // answer before leaving its scope.
    services::ServiceReplyHandler Handler(Reply& reply) {
        return [&reply](std::optional<std::string> text, ServiceResponse response,
                        std::optional<ServiceException> error) {
            ++reply.calls;
            reply.text = std::move(text);
            reply.response = std::move(response);
            reply.error = std::move(error);
        };
    }
    bool Await(const Reply& reply) {
        return RunUntilWebAnswered([&reply] { return reply.calls > 0; });
    }
};

TEST_F(WwwTransportTest, TheWireCarriesGetOrPostAndTheRealMethodInItsHeader) {
    LoopbackServer server(
        [](const ReceivedRequest&) { return RawAnswer{LoopbackServer::Reply(201, "Created", "{}")}; });
    // The wire knows two methods: POST when there is a body and the method is not GET, otherwise
    // GET. So PUT with a body travels as POST, DELETE without one as GET, GET loses its body, and
    // POST without a body becomes GET. The method asked for travels in the override header.
    struct Case {
        const char* method;
        bool body;
        const char* wire;
        const char* sent;
    };
    const Case cases[] = {
        {"DELETE", false, "GET", ""},
        {"PUT", true, "POST", "{\"a\":1}"},
        {"GET", true, "GET", ""},
        {"POST", false, "GET", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The server's list grows over all cases, so the request of this case is recognised by the
        // list being one longer.
        const std::size_t before = server.received().size();
        Reply reply;
        std::optional<ServiceBytes> body;
        if (c.body) body = ServiceBytes{'{', '"', 'a', '"', ':', '1', '}'};
        transport()->StartCoroutine(transport()->SendRaw(server.Url("/x"), c.method, "application/json", body,
                                                         ServiceHeaders{{"X-Probe", "1"}}, Handler(reply)));
        ASSERT_TRUE(Await(reply));
        EXPECT_EQ(reply.calls, 1);
        ASSERT_EQ(server.received().size(), before + 1);
        // Taken as a copy, because received() returns a temporary list and a reference into it
        // would dangle after this line.
        const ReceivedRequest received = server.received().back();
        EXPECT_EQ(received.method, c.wire);
        EXPECT_EQ(received.body, c.sent);
        EXPECT_EQ(received.Header(ServiceCallKeys::MethodOverrideHeader), c.method);
        EXPECT_EQ(received.Header("Content-Type"), "application/json");
        EXPECT_EQ(received.Header("X-Probe"), "1");
        ASSERT_TRUE(reply.response);
        EXPECT_EQ(reply.response->code()->Value(), 201);
        EXPECT_FALSE(reply.error);
    }
}

TEST_F(WwwTransportTest, AContentTypeAlreadyAmongTheHeadersIsReplacedWithOneLogLine) {
    LoopbackServer server(
        [](const ReceivedRequest&) { return RawAnswer{LoopbackServer::Reply(200, "OK", "{}")}; });
    Reply reply;
    transport()->StartCoroutine(
        transport()->SendRaw(server.Url("/x"), "POST", "application/json", ServiceBytes{'{', '}'},
                             ServiceHeaders{{"Content-Type", "text/plain"}}, Handler(reply)));
    ASSERT_TRUE(Await(reply));
    EXPECT_EQ(server.received().back().Header("Content-Type"), "application/json");
    // The caller's text/plain must give way to the content type argument, and exactly one line may
    // report it.
    int replaced = 0;
    for (const std::string& line : lines())
        replaced += line.find(ServiceCallKeys::HeaderReplacedPrefix) != std::string::npos;
    EXPECT_EQ(replaced, 1);
}

TEST_F(WwwTransportTest, StatusLinesAreReadToTheirNumberOrNotAtAll) {
    // The number must follow an HTTP version and have three digits: 2000 is refused rather than
    // cut to 200, and a 200 after another word is not read. The reason phrase may be absent.
    struct Case {
        const char* line;
        std::optional<int> status;
    };
    const Case cases[] = {
        {"HTTP/1.1 404 Not Found", 404},     {"HTTP/2 200", 200}, {"HTTP/1.0 302 Found", 302},
        {"HTTP/1.1 abc", std::nullopt},      {"", std::nullopt},  {"garbage 200", std::nullopt},
        {"HTTP/1.1 2000 Big", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(WwwTransport::StatusOf(c.line), c.status);
    }
}

TEST_F(WwwTransportTest, AClientDestroyedOrDeactivatedWhileARequestRunsCallsNothing) {
    // A silent answer keeps the connection open until the server stops, so the request is surely
    // still running when the client goes away.
    LoopbackServer server([](const ReceivedRequest&) { return RawAnswer{"", 0, true}; });
    UseBaseUrl(server.Url("/1/"));
    // Deactivation comes first because it can be undone for the next round, while destruction
    // leaves no transport to use.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        Heard<services::ServerTimeReply> heard;
        services::ServiceApi::GetServerTime(transport(), heard.Callback());
        const std::size_t before = server.received().size();
        RunUntilWebAnswered([&] { return server.received().size() > before; }, 400);
        if (destroy) {
            platform::Destroy(transport()->gameObject());
        } else {
            transport()->gameObject()->SetActive(false);
        }
        // Extra frames let a late callback arrive, if there were one, before the count of 0 is
        // checked.
        RunFrames(5);
        EXPECT_EQ(heard.calls, 0);
        EXPECT_EQ(platform::WebRequests::runningCount(), 0u);
        if (!destroy) transport()->gameObject()->SetActive(true);
    }
}

}  // namespace
}  // namespace fern::test
