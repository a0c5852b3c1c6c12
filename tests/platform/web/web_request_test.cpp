/*
 * Exercises WebRequest from the engine's side, where a request is started by its constructor and
 * then polled through isDone while the fixture runs the engine. The fixture builds each request
 * with the same probe header and waits for it, and a LoopbackServer plays the remote end. Failures
 * are read from error() once the request is done, so the tests finish a request before they look
 * at its results.
 */
#include "platform/web/web_request.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/application.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

namespace fern::test {
namespace {

using platform::WebRequest;
using platform::WebRequests;

// The pointers from the view cannot convert to bytes, so the braces pick the iterator-range
// constructor and copy the characters. No terminator is added: {"x":1} becomes seven bytes.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class WebRequestTest : public EngineTest {
protected:
    // Leaving out post gives a GET, and passing bytes gives a POST, as the first test checks at
    // the server.
    std::unique_ptr<WebRequest> Request(const std::string& url,
                                        std::optional<std::vector<std::uint8_t>> post = std::nullopt) {
        return std::make_unique<WebRequest>(url, std::move(post),
                                            std::map<std::string, std::string>{{"X-Probe", "one"}});
    }
    // Callers assert the result, so a request that never completes stops the test before its text
    // or error is read.
    bool Finish(const WebRequest& request) {
        return RunUntilWebAnswered([&] { return request.isDone(); });
    }
};

TEST_F(WebRequestTest, GetWithoutPostDataAndPostWithItReachTheServerAsSent) {
    LoopbackServer server([](const ReceivedRequest& r) {
        return RawAnswer{LoopbackServer::Reply(200, "OK", "{\"echo\":\"" + r.method + "\"}")};
    });
    auto get = Request(server.Url("/a?b=c"));
    auto post = Request(server.Url("/p"), Bytes("{\"x\":1}"));
    // An answer never arrives inside the call that asked.
    EXPECT_FALSE(get->isDone());
    ASSERT_TRUE(Finish(*get));
    ASSERT_TRUE(Finish(*post));

    EXPECT_EQ(get->error(), "");
    EXPECT_EQ(get->text(), "{\"echo\":\"GET\"}");
    EXPECT_EQ(post->text(), "{\"echo\":\"POST\"}");
    // The status line is kept among the response headers under a key of its own, so code that
    // walks the headers will meet it too.
    EXPECT_EQ(get->responseHeaders().at(std::string(WebRequest::kStatusLineEntry)), "HTTP/1.1 200 OK");
    EXPECT_EQ(get->responseHeaders().at("Content-Type"), "application/json");
    std::vector<ReceivedRequest> received = server.received();
    ASSERT_EQ(received.size(), 2u);
    // Both requests were started before either was waited for, so the order in which the server
    // received them is not fixed. The checks go by method instead of by index.
    for (const ReceivedRequest& r : received) {
        SCOPED_TRACE(r.method);
        EXPECT_EQ(r.Header("X-Probe"), "one");
        if (r.method == "GET") {
            EXPECT_EQ(r.target, "/a?b=c");
            EXPECT_EQ(r.body, "");
        } else {
            EXPECT_EQ(r.method, "POST");
            EXPECT_EQ(r.body, "{\"x\":1}");
        }
    }
}

TEST_F(WebRequestTest, EveryFailureEndsTheRequestOnceWithAnErrorText) {
    // The limit is shortened before any request is made, so the silent case ends after about 0.3
    // seconds.
    WebRequests::SetTimeoutSeconds(0.3f);
    struct Case {
        const char* name;
        RawAnswer answer;
        const char* errorPart;
        const char* text;
    };
    // An empty errorPart is found in every string, so those rows ask only for some error, and an
    // empty text skips the body check. "imed out" matches with either a capital or a small t. The
    // cut short row promises 100 bytes and sends 5, which must count as a failure despite its 200
    // status.
    const Case cases[] = {
        {"404", {LoopbackServer::Reply(404, "Not Found", "{\"e\":1}")}, "404 Not Found", "{\"e\":1}"},
        {"500",
         {LoopbackServer::Reply(500, "Internal Server Error", "oops")},
         "500 Internal Server Error",
         "oops"},
        {"silent", {"", 0, true}, "imed out", ""},
        {"cut short", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nshort"}, "", ""},
        {"closed early", {""}, "", ""},
        {"broken status line", {"HTTP/1.1 abc\r\n\r\n"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server([&c](const ReceivedRequest&) { return c.answer; });
        auto request = Request(server.Url("/"));
        ASSERT_TRUE(Finish(*request));
        EXPECT_NE(request->error(), "");
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
        // The body of an error reply stays readable: the 404 row has both an error and the text
        // {"e":1}.
        if (*c.text) {
            EXPECT_EQ(request->text(), c.text);
        }
    }
}

TEST_F(WebRequestTest, RefusedConnectionAndOfflineDeviceFailWithoutAReply) {
    auto refused = Request("http://127.0.0.1:" + std::to_string(RefusingPort()) + "/");
    ASSERT_TRUE(Finish(*refused));
    EXPECT_NE(refused->error(), "");

    LoopbackServer server(
        [](const ReceivedRequest&) { return RawAnswer{LoopbackServer::Reply(200, "OK", "{}")}; });
    // The device is put offline before the request is made. The failure still comes later and not
    // from the constructor, hence the isDone check, and the server must see no request at all.
    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    auto offline = Request(server.Url("/"));
    EXPECT_FALSE(offline->isDone());
    ASSERT_TRUE(Finish(*offline));
    EXPECT_NE(offline->error().find("offline"), std::string::npos);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAddressesAreFetched) {
    // A refused scheme does not throw. It ends like any other failure, with an error and no text.
    auto file = Request("file:///etc/hostname");
    ASSERT_TRUE(Finish(*file));
    EXPECT_NE(file->error(), "");
    EXPECT_EQ(file->text(), "");
}

TEST_F(WebRequestTest, ARequestDestroyedWhileItRunsIsAbortedAndNeverDelivered) {
    LoopbackServer server([](const ReceivedRequest&) { return RawAnswer{"", 0, true}; });
    auto request = Request(server.Url("/"));
    // Waiting until the server has the request makes sure that the reset below hits one in flight
    // and not one that has yet to connect.
    RunUntilWebAnswered([&] { return !server.received().empty(); });
    request.reset();
    EXPECT_EQ(WebRequests::runningCount(), 0u);
    // The extra frames give a late answer the chance to reach the destroyed request, which must
    // not happen.
    RunFrames(3);
}

}  // namespace
}  // namespace fern::test
