/*
 * Drives HttpTransport, mostly against loopback servers, and checks what its completion receives.
 * Each case builds a fresh transport, fills in its public fields, calls Send with a
 * CompletionWaiter's receiver and then blocks in Wait until the result arrives or the wait gives
 * up. The tables separate replies, which count as replies whatever their status, from failures,
 * time-outs and aborts, and check that the completion was called once. The last test uses a queue
 * drained by the test thread to tell which thread ran the completion.
 */
#include "services/web/http_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/base/synchronization_context.h"
#include "tests/support/completion_waiter.h"
#include "tests/support/loopback_server.h"

namespace fern::test {
namespace {

using services::HttpResult;
using services::HttpResultKind;
using services::HttpTransport;

using Completed = CompletionWaiter<HttpResult>;

// A context that runs what is posted to it when the test thread says so.
class QueueContext : public platform::SynchronizationContext {
public:
    void Post(std::function<void()> work) override {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        ready_.notify_all();
    }
    // Waits up to ten seconds for one item, so a completion that is never posted fails the test
    // instead of hanging it; false means nothing came.
    bool RunOne() {
        std::unique_lock lock(mutex_);
        if (!ready_.wait_for(lock, std::chrono::seconds(10), [this] { return !queue_.empty(); }))
            return false;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        // The mutex is not recursive, so it is released before the work runs; work that posts
        // again would otherwise deadlock in Post.
        lock.unlock();
        work();
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
};

TEST(HttpTransport, RepliesOfAnyStatusCompleteAsRepliesWithTheirBody) {
    LoopbackServer server([](const ReceivedRequest& r) {
        return RawAnswer{r.method == "GET" ? LoopbackServer::Reply(404, "Not Found", "\xEF\xBB\xBFmissing")
                                           : LoopbackServer::Reply(200, "OK", r.body)};
    });
    struct Case {
        const char* method;
        std::optional<services::ServiceUtil::Bytes> bytes;
        std::optional<std::string> text;
        int status;
        const char* reply;
        const char* sent;
    };
    // The POST row sets both bodies, and the bytes win: "by" is sent, not "text". The PUT row has
    // no bytes, so its text is sent. The GET reply starts with a UTF-8 byte order mark, which must
    // be gone from text().
    const Case cases[] = {
        {"GET", std::nullopt, std::string("ignored"), 404, "missing", ""},
        {"POST", services::ServiceUtil::Bytes{'b', 'y'}, std::string("text"), 200, "by", "by"},
        {"PUT", std::nullopt, std::string("text"), 200, "text", "text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        HttpTransport transport;
        transport.method = c.method;
        transport.uri = server.Url("/r");
        transport.contentType = "application/json";
        transport.headers = {{"X-Probe", "3"}};
        transport.bodyBytes = c.bytes;
        transport.bodyText = c.text;
        Completed completed;
        transport.Send(completed.Receiver());
        std::optional<HttpResult> result = completed.Wait();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, HttpResultKind::Replied);
        EXPECT_EQ(result->statusCode, c.status);
        EXPECT_EQ(result->text(), c.reply);
        const ReceivedRequest received = server.received().back();
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(received.body, c.sent);
        EXPECT_EQ(received.Header("X-Probe"), "3");
        EXPECT_EQ(completed.calls(), 1);
    }
}

TEST(HttpTransport, FailuresTimeOutsAndAbortsCompleteOnceWithTheirKind) {
    LoopbackServer silent([](const ReceivedRequest&) { return RawAnswer{"", 0, true}; });
    struct Case {
        const char* name;
        std::string uri;
        int timeoutMs;
        bool abort;
        HttpResultKind kind;
    };
    // The time-out row allows 200 ms against a server that does not answer and ends as Aborted,
    // while an abort through the handle ends as Cancelled. The two kinds are easy to swap.
    const Case cases[] = {
        {"unreachable", "http://127.0.0.1:" + std::to_string(RefusingPort()) + "/", 5000, false,
         HttpResultKind::Failed},
        {"not http", "mailto:someone@example.org", 5000, false, HttpResultKind::Failed},
        {"time-out", silent.Url("/"), 200, false, HttpResultKind::Aborted},
        {"aborted through the handle", silent.Url("/"), 5000, true, HttpResultKind::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpTransport transport;
        transport.uri = c.uri;
        transport.timeoutMilliseconds = c.timeoutMs;
        Completed completed;
        auto handle = transport.Send(completed.Receiver());
        if (c.abort) handle->Abort();
        std::optional<HttpResult> result = completed.Wait();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, c.kind);
        EXPECT_NE(result->message, "");
        EXPECT_EQ(result->exception.has_value(), c.kind == HttpResultKind::Failed);
        // The result has been delivered by now, so this late Abort must have no effect; the count
        // after it would show a second completion.
        handle->Abort();
        EXPECT_EQ(completed.calls(), 1);
    }
}

TEST(HttpTransport, TheCompletionRunsInTheCallersContextWhenAskedAndThereIsOne) {
    LoopbackServer server(
        [](const ReceivedRequest&) { return RawAnswer{LoopbackServer::Reply(200, "OK", "{}")}; });
    for (const bool withContext : {true, false}) {
        SCOPED_TRACE(withContext ? "a context" : "no context");
        QueueContext context;
        platform::SynchronizationContext::SetCurrent(withContext ? &context : nullptr);
        HttpTransport transport;
        transport.uri = server.Url("/");
        transport.useSynchronizationContext = true;
        Completed completed;
        transport.Send(completed.Receiver());
        if (withContext) {
            ASSERT_TRUE(context.RunOne());
        }
        ASSERT_TRUE(completed.Wait());
        // RunOne runs the posted completion on this thread, so the ids match only when a context
        // was set. Without one, the completion must come from another thread even though
        // useSynchronizationContext is true.
        EXPECT_EQ(completed.thread() == std::this_thread::get_id(), withContext);
        platform::SynchronizationContext::SetCurrent(nullptr);
    }
}

}  // namespace
}  // namespace fern::test
