/*
 * Exercises HttpRequest over real loopback connections and checks both ends of the exchange. A
 * LoopbackServer answers through the handler it is given and records what it received, while an
 * OutcomeBox supplies the receiver and holds the test thread until an outcome comes. The cases
 * cover a full exchange with a body, the ways a request can end without a response, and the
 * address check in Create.
 */
#include "platform/web/http_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "tests/support/completion_waiter.h"
#include "tests/support/loopback_server.h"

namespace fern::test {
namespace {

using platform::HttpOutcome;
using platform::HttpRequest;
using platform::HttpStatus;

using OutcomeBox = CompletionWaiter<HttpOutcome>;

TEST(HttpRequest, PutWritesItsBodyThroughTheRequestStreamAndAnswersOnAWorkerThread) {
    LoopbackServer server([](const ReceivedRequest&) {
        // An error status is used on purpose: a 404 still has to count as Replied and carry its
        // response, unlike the failures in the next test.
        return RawAnswer{LoopbackServer::Reply(404, "Not Found", "{\"missing\":true}")};
    });
    std::shared_ptr<HttpRequest> request = HttpRequest::Create(server.Url("/things/7"));
    ASSERT_TRUE(request);
    request->SetMethod("PUT");
    request->SetContentType("application/json");
    request->SetHeader("X-Probe", "two");
    OutcomeBox box;
    // The body is assigned inside the callback and the response is asked for only after that, so
    // the body is in place before the exchange goes on. The lambda borrows request and box, so
    // both must outlive it.
    request->BeginGetRequestStream([&] {
        request->EndGetRequestStream() = "{\"a\":2}";
        request->BeginGetResponse(box.Receiver());
    });
    std::optional<HttpOutcome> outcome = box.Wait();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->status, HttpStatus::Replied);
    ASSERT_TRUE(outcome->response);
    EXPECT_EQ(outcome->response->statusCode, 404);
    EXPECT_EQ(outcome->response->statusDescription, "Not Found");
    EXPECT_EQ(outcome->response->body, "{\"missing\":true}");
    // The receiver runs on another thread than the caller's, so code in a receiver must not touch
    // state that belongs to the calling thread without guarding it.
    EXPECT_NE(box.thread(), std::this_thread::get_id());
    const std::vector<ReceivedRequest> received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "PUT");
    EXPECT_EQ(received[0].target, "/things/7");
    EXPECT_EQ(received[0].body, "{\"a\":2}");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].Header("X-Probe"), "two");
}

TEST(HttpRequest, FailuresTimeOutsAndAbortsEachEndTheRequestOnce) {
    LoopbackServer silent([](const ReceivedRequest&) { return RawAnswer{"", 0, true}; });
    struct Case {
        const char* name;
        std::string url;
        long timeoutMs;
        bool abort;
        HttpStatus status;
    };
    // Only the time-out row has a short limit. The other two get 5000 ms, so a TimedOut status
    // there would mean that the refusal or the abort was missed.
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(RefusingPort()) + "/", 5000, false,
         HttpStatus::Failed},
        {"time-out", silent.Url("/"), 200, false, HttpStatus::TimedOut},
        {"abort", silent.Url("/"), 5000, true, HttpStatus::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<HttpRequest> request = HttpRequest::Create(c.url);
        request->SetTimeoutMilliseconds(c.timeoutMs);
        OutcomeBox box;
        request->BeginGetResponse(box.Receiver());
        if (c.abort) request->Abort();
        std::optional<HttpOutcome> outcome = box.Wait();
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->status, c.status);
        EXPECT_FALSE(outcome->response);
        EXPECT_NE(outcome->message, "");
        // Aborting a finished request must not produce a second outcome. The short sleep gives a
        // stray call time to arrive before the calls are counted.
        request->Abort();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(box.calls(), 1);
    }
}

TEST(HttpRequest, AddressesOtherThanHttpAndHttpsAreRefused) {
    std::string error;
    EXPECT_FALSE(HttpRequest::Create("ftp://127.0.0.1/", &error));
    EXPECT_NE(error.find("ftp://"), std::string::npos);
    // The upper-case scheme shows that the check ignores case.
    EXPECT_TRUE(HttpRequest::Create("HTTPS://127.0.0.1/"));
}

}  // namespace
}  // namespace fern::test
