/*
 * Exercises ServiceApi end to end: calls go through the service client to a local service or a
 * scripted loopback server, and a Heard object records the result, the error and the number of
 * callbacks. Requests that reach the network are answered later, so tests wait with Await and may
 * then run extra frames to expose a second callback; requests refused up front are answered before
 * the call returns and send nothing. The client, the base address and ServiceUser::current are
 * shared state that some cases change. Further tests cover path escaping, secrets in the log and
 * the shortening of logged replies.
 */
#include "services/web/service_api.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/json/json.h"
#include "platform/json/json_node.h"
#include "platform/web/web_request.h"
#include "services/web/service_call_keys.h"
#include "services/web/service_call_log.h"
#include "services/web/service_dictionary.h"
#include "services/web/service_user.h"
#include "tests/support/loopback_server.h"
#include "tests/support/service_call_fixture.h"

namespace fern::test {
namespace {

using platform::JsonNode;
using services::FieldDictionary;
using services::FieldValue;
using services::ServiceApi;
using services::ServiceCallKeys;
using services::ServiceDictionary;
using services::ServiceUser;

std::shared_ptr<ServiceDictionary> Data(std::vector<std::pair<std::string, FieldValue>> pairs) {
    return std::make_shared<ServiceDictionary>(std::move(pairs));
}

// Gives an empty string when the node is absent, is no object, lacks the key or holds something
// other than text, so callers can test one condition instead of four.
std::string TextOf(const std::optional<JsonNode>& node, std::string_view key) {
    if (!node || !node->AsObject()) return {};
    const JsonNode* value = node->AsObject()->Find(key);
    return value && value->AsText() ? *value->AsText() : std::string();
}

class ServiceApiTest : public ServiceCallTest {};

TEST_F(ServiceApiTest, EveryRequestKindReachesTheServiceAsSentAndItsReplyIsReadBack) {
    services::ServiceClient* client = transport();
    auto user = std::make_shared<ServiceUser>();
    user->SetUserName(std::string("ada"));
    user->SetPassword(std::string("pa ss&word"));
    Heard<JsonNode> signUp;
    // Sign-up comes first because its reply supplies the user id and session token that the later
    // user steps need.
    ServiceApi::PostCollectionTyped<JsonNode>(client, user, signUp.Callback());
    ASSERT_TRUE(Await(signUp));
    ASSERT_FALSE(signUp.error) << signUp.ErrorText();
    const std::string userId = TextOf(signUp.result, "objectId");
    const std::string token = TextOf(signUp.result, "sessionToken");

    Heard<JsonNode> created;
    ServiceApi::CreateObject<JsonNode>(client, "Scores",
                                       Data({{"name", FieldValue("ada")}, {"points", FieldValue::Of(7)}}),
                                       created.Callback());
    ASSERT_TRUE(Await(created));
    // The id is assigned by the service, so the paths expected for get, update and delete are
    // built from this reply.
    const std::string scoreId = TextOf(created.result, "objectId");
    ASSERT_FALSE(scoreId.empty()) << created.ErrorText();

    std::string keyed = "photo.png";
    {
        // The inner block closes the stream, which flushes the bytes to the file before the upload
        // step reads it.
        std::ofstream file(dataDir() / keyed, std::ios::binary);
        file << "PNG-BYTES";
    }
    // The function step passes this by address, so it is declared out here, where it outlives the
    // sends.
    auto args = FieldDictionary();
    args.Set("x", FieldValue::Of(1));

    // One request and what the service should see of it. method is what the request means to the
    // service and wireMethod the HTTP verb that carried it; they differ where PUT or DISCARD
    // travels as POST and where DELETE travels as GET. A null replyKey skips the check for a key
    // in the reply.
    struct Step {
        const char* name;
        std::function<void(Heard<JsonNode>&)> send;
        const char* method;
        const char* wireMethod;
        std::string target;
        std::string body;
        const char* replyKey;
    };
    // The JSON {"name":"ada"} percent-encoded: the braces become %7B and %7D, the quotes %22 and
    // the colon %3A.
    const std::string where = "where=%7B%22name%22%3A%22ada%22%7D";
    // The order matters: the steps share one user and one Scores object, so get, find and update
    // come before delete, and the user's update and sign-in before delete user. In the sign-in
    // target the password "pa ss&word" becomes pa%20ss%26word; a bare & would end the parameter
    // early.
    const Step steps[] = {
        {"get", [&](auto& h) { ServiceApi::GetObject<JsonNode>(client, "Scores", scoreId, h.Callback()); },
         "GET", "GET", "/1/records/Scores/" + scoreId, "", "name"},
        {"find",
         [&](auto& h) {
             // The lambda is called on the spot because Set fills a dictionary in place, while the
             // nested value is needed within one expression.
             ServiceApi::FindObjects<JsonNode>(client, "Scores", Data({{"where", FieldValue::Dictionary([] {
                                                                            FieldDictionary d;
                                                                            d.Set("name", FieldValue("ada"));
                                                                            return d;
                                                                        }())}}),
                                               h.Callback());
         },
         "GET", "GET", "/1/records/Scores?" + where, "", "results"},
        {"update",
         [&](auto& h) {
             ServiceApi::UpdateObject<JsonNode>(client, "Scores", scoreId,
                                                Data({{"points", FieldValue::Of(9)}}), h.Callback());
         },
         "PUT", "POST", "/1/records/Scores/" + scoreId, R"({"points":9})", "updatedAt"},
        {"update user",
         [&](auto& h) {
             ServiceApi::UpdateUser<JsonNode>(client, userId, Data({{"email", FieldValue("a@b.example")}}),
                                              token, h.Callback());
         },
         "PUT", "POST", "/1/users/" + userId, R"({"email":"a@b.example"})", "updatedAt"},
        {"sign in",
         [&](auto& h) {
             // This call delivers a ServiceUser rather than a JsonNode, so the user name is
             // wrapped to fit the common Heard<JsonNode>; an absent user is passed on as no
             // result.
             ServiceApi::GetUserWithFields(
                 client, "ada", "pa ss&word", [&h](std::optional<ServiceUser> u, auto e) {
                     h.Callback()(u ? std::optional<JsonNode>(JsonNode(*u->userName())) : std::nullopt,
                                  std::move(e));
                 });
         },
         "GET", "GET", "/1/login?username=ada&password=pa%20ss%26word", "", nullptr},
        {"user field A",
         [&](auto& h) { ServiceApi::PostUserFieldA<JsonNode>(client, "a@b.example", h.Callback()); }, "POST",
         "POST", "/1/users/reset-password", R"({"email":"a@b.example"})", nullptr},
        {"user field B",
         [&](auto& h) { ServiceApi::PostUserFieldB<JsonNode>(client, "a@b.example", h.Callback()); }, "POST",
         "POST", "/1/users/verify-email", R"({"email":"a@b.example"})", nullptr},
        {"upload",
         [&](auto& h) {
             ServiceApi::PostReference<JsonNode>(client, (dataDir() / keyed).string(), h.Callback());
         },
         "POST", "POST", "", "PNG-BYTES", "url"},
        {"keyed", [&](auto& h) { ServiceApi::SendKeyedRequest<JsonNode>(client, "x y.png", h.Callback()); },
         "DISCARD", "POST", "/1/files/x%20y.png", R"({"name":"x y.png"})", "code"},
        {"fixed A",
         [&](auto& h) {
             ServiceApi::PostFixedA<JsonNode>(client, Data({{"a", FieldValue("1")}}), h.Callback());
         },
         "POST", "POST", "/1/push", R"({"a":"1"})", "result"},
        {"fixed B",
         [&](auto& h) {
             ServiceApi::PostFixedB<JsonNode>(client, Data({{"b", FieldValue("2")}}), h.Callback());
         },
         "POST", "POST", "/1/events", R"({"b":"2"})", "result"},
        {"fixed C",
         [&](auto& h) {
             ServiceApi::PostFixedC<JsonNode>(client, Data({{"c", FieldValue("3")}}), h.Callback());
         },
         "POST", "POST", "/1/actions", R"({"c":"3"})", "result"},
        {"function", [&](auto& h) { ServiceApi::PostNamed<JsonNode>(client, "echo", &args, h.Callback()); },
         "POST", "POST", "/1/functions/echo", R"({"x":1})", "result"},
        {"function without arguments",
         [&](auto& h) { ServiceApi::PostNamed<JsonNode>(client, "echo", h.Callback()); }, "POST", "POST",
         "/1/functions/echo", "{}", "result"},
        {"server time",
         [&](auto& h) {
             // An absent time becomes no result, so a reply without it fails the result check in
             // the loop.
             ServiceApi::GetServerTime(client, [&h](std::optional<services::ServerTimeReply> r, auto e) {
                 h.Callback()(r && r->unixTime
                                  ? std::optional<JsonNode>(JsonNode(std::int64_t{r->unixTime->Value()}))
                                  : std::nullopt,
                              std::move(e));
             });
         },
         "GET", "GET", "/1/time", "", nullptr},
        {"delete",
         [&](auto& h) { ServiceApi::DeleteObject<JsonNode>(client, "Scores", scoreId, h.Callback()); },
         "DELETE", "GET", "/1/records/Scores/" + scoreId, "", nullptr},
        {"delete user",
         [&](auto& h) { ServiceApi::DeleteUser<JsonNode>(client, userId, token, h.Callback()); }, "DELETE",
         "GET", "/1/users/" + userId, "", nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Heard<JsonNode> heard;
        step.send(heard);
        // The callback must not run inside send: a request that goes out is answered later.
        EXPECT_EQ(heard.calls, 0);
        ASSERT_TRUE(Await(heard));
        // Two more frames give a wrongly repeated callback the chance to show before the count is
        // checked.
        RunFrames(2);
        EXPECT_EQ(heard.calls, 1);
        const app::LocalService::Received last = Last();
        EXPECT_EQ(last.method, step.method);
        EXPECT_EQ(last.wireMethod, step.wireMethod);
        if (!step.target.empty()) {
            EXPECT_EQ(last.target, step.target);
        }
        EXPECT_EQ(last.body, step.body);
        EXPECT_EQ(last.headers.at(std::string(ServiceCallKeys::AppIdHeader)), kAppId);
        EXPECT_EQ(last.headers.at(std::string(ServiceCallKeys::AppKeyHeader)), kAppKey);
        EXPECT_EQ(last.headers.at(std::string(ServiceCallKeys::ContentTypeHeader)), "application/json");
        // The step's name decides this: "update user" and "delete user" end in "user" and must
        // carry the session token, while the others must not, even those that run after the
        // sign-in. Renaming a step, or adding one whose name ends that way, changes what is
        // expected.
        const bool userCall = std::string_view(step.name).ends_with("user");
        EXPECT_EQ(last.headers.count(std::string(ServiceCallKeys::SessionTokenHeader)), userCall ? 1u : 0u);
        EXPECT_EQ(last.headers.count(std::string(ServiceCallKeys::ExtraHeader)), 0u);
        if (std::string(step.name) == "keyed") {
            // The file was never uploaded under that name: the service's own error reaches the callback.
            EXPECT_EQ(last.status, 404);
            EXPECT_TRUE(heard.error);
            continue;
        }
        EXPECT_FALSE(heard.error) << heard.ErrorText();
        ASSERT_TRUE(heard.result);
        if (step.replyKey) {
            EXPECT_TRUE(heard.result->AsObject()->Has(step.replyKey)) << platform::Json::Write(*heard.result);
        }
    }
    // Deleting the user on the service does not clear the current user held here.
    EXPECT_TRUE(ServiceUser::current);
}

TEST_F(ServiceApiTest, EachFailedExchangeReachesTheCallbackOnceWithItsError) {
    // Short enough that the slow row, delayed by 2000 ms, runs past it, and that the silent row
    // ends quickly.
    platform::WebRequests::SetTimeoutSeconds(0.3f);
    struct Case {
        const char* name;
        RawAnswer answer;
        const char* errorPart;
    };
    // The expected part shows where the error text comes from. A 4xx or 5xx gives its status line
    // and body; a 302 gives the record's own error and code (7), or else the status as the code
    // (302); a 200 whose body is not a JSON object is refused as such. The cut-short row promises
    // 50 bytes and sends 5. "imed out" matches with a capital or a small t.
    const Case cases[] = {
        {"401",
         {LoopbackServer::Reply(401, "Unauthorized", R"({"code":119,"error":"unauthorized"})")},
         R"(401 Unauthorized: {"code":119,"error":"unauthorized"})"},
        {"404",
         {LoopbackServer::Reply(404, "Not Found", R"({"code":101,"error":"object not found"})")},
         R"(404 Not Found: {"code":101)"},
        {"500",
         {LoopbackServer::Reply(500, "Internal Server Error", "boom")},
         "500 Internal Server Error: boom"},
        {"302 with a record",
         {LoopbackServer::Reply(302, "Found", R"({"code":7,"error":"moved"})")},
         "moved (code 7)"},
        {"302 without one", {LoopbackServer::Reply(302, "Found", R"({"x":1})")}, "(code 302)"},
        {"not JSON", {LoopbackServer::Reply(200, "OK", "<html>")}, "not the JSON"},
        {"a list for an object", {LoopbackServer::Reply(200, "OK", "[1]")}, "not the JSON"},
        {"empty", {LoopbackServer::Reply(200, "OK", "")}, "not the JSON"},
        {"cut short",
         {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\nConnection: close\r\n\r\n{\"a\":"},
         "transfer closed"},
        {"closed early", {""}, "Empty reply"},
        {"slow past the time-out", {LoopbackServer::Reply(200, "OK", "{}"), 2000}, "imed out"},
        {"silent", {"", 0, true}, "imed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server([&c](const ReceivedRequest&) { return c.answer; });
        UseBaseUrl(server.Url("/1/"));
        Heard<JsonNode> heard;
        ServiceApi::GetObject<JsonNode>(transport(), "Scores", "1", heard.Callback());
        ASSERT_TRUE(Await(heard));
        RunFrames(3);
        EXPECT_EQ(heard.calls, 1);
        EXPECT_FALSE(heard.result);
        ASSERT_TRUE(heard.error);
        EXPECT_NE(heard.ErrorText().find(c.errorPart), std::string::npos) << heard.ErrorText();
    }
    UseBaseUrl("http://127.0.0.1:" + std::to_string(RefusingPort()) + "/1/");
    Heard<services::ServerTimeReply> refused;
    ServiceApi::GetServerTime(transport(), refused.Callback());
    ASSERT_TRUE(Await(refused));
    EXPECT_EQ(refused.calls, 1);
    // The wording for a refused connection is left open; only some text has to arrive.
    EXPECT_NE(refused.ErrorText(), "");
}

TEST_F(ServiceApiTest, RequestsThatCannotBeMadeAnswerOnceAndSendNothing) {
    auto user = std::make_shared<ServiceUser>();
    struct Case {
        const char* name;
        std::function<void(Heard<JsonNode>&)> send;
        std::string_view errorPart;
    };
    const Case cases[] = {
        {"delete user without token",
         [&](auto& h) { ServiceApi::DeleteUser<JsonNode>(transport(), "id", std::string(), h.Callback()); },
         ServiceCallKeys::MissingTokenMessage},
        {"update user without token",
         [&](auto& h) {
             ServiceApi::UpdateUser<JsonNode>(transport(), "id", Data({}), std::nullopt, h.Callback());
         },
         ServiceCallKeys::MissingTokenMessage},
        {"sign-up without password",
         [&](auto& h) { ServiceApi::PostCollectionTyped<JsonNode>(transport(), user, h.Callback()); },
         ServiceCallKeys::SignUpFieldsMessage},
        {"no client", [&](auto& h) { ServiceApi::GetObject<JsonNode>(nullptr, "Scores", "1", h.Callback()); },
         ServiceCallKeys::MissingClientMessage},
        {"a marked collection the service does not reserve",
         [&](auto& h) { ServiceApi::GetObject<JsonNode>(transport(), "_Secret", "1", h.Callback()); },
         ServiceCallKeys::BadCollectionMessage},
        {"a file that is not there",
         [&](auto& h) {
             ServiceApi::PostReference<JsonNode>(transport(), (dataDir() / "missing.png").string(),
                                                 h.Callback());
         },
         ""},
        {"no application key",
         [&](auto& h) {
             // The key is not put back afterwards, so a row that needs it belongs above this one.
             transport()->SetAppKey(std::nullopt);
             ServiceApi::GetServerTime(transport(),
                                       [&h](auto, auto e) { h.Callback()(std::nullopt, std::move(e)); });
         },
         ServiceCallKeys::MissingCredentialsMessage},
        {"an address that is not http",
         [&](auto& h) {
             // The scheme alone rules this address out. The base address stays changed for any row
             // added below.
             UseBaseUrl("file:///etc/");
             ServiceApi::GetObject<JsonNode>(transport(), "Scores", "1", h.Callback());
         },
         ServiceCallKeys::BadAddressMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heard<JsonNode> heard;
        c.send(heard);
        // Answered inside the call, once, and nothing left to send.
        EXPECT_EQ(heard.calls, 1);
        ASSERT_TRUE(heard.error);
        EXPECT_NE(heard.ErrorText().find(c.errorPart), std::string::npos) << heard.ErrorText();
        // These frames would let a request queued by mistake go out, or a second callback arrive,
        // before the count is taken again.
        RunFrames(3);
        EXPECT_EQ(heard.calls, 1);
    }
    // Checked after the rows have had their frames, so a request sent late by one of them would
    // still count.
    EXPECT_TRUE(service().received().empty());
}

TEST_F(ServiceApiTest, CollectionsAndIdsAreEscapedIntoOnePathSegmentEach) {
    Heard<JsonNode> heard;
    // Unescaped, the slashes would split the collection into several path segments, and the id
    // would start a query and a fragment. The slash becomes %2F, the question mark %3F, the equals
    // sign %3D and the hash %23; the dots stay as they are.
    ServiceApi::GetObject<JsonNode>(transport(), "a/../users", "x?y=1#z", heard.Callback());
    ASSERT_TRUE(Await(heard));
    EXPECT_EQ(Last().target, "/1/records/a%2F..%2Fusers/x%3Fy%3D1%23z");
    EXPECT_EQ(Last().status, 404);
    EXPECT_NE(heard.ErrorText().find("object not found"), std::string::npos);

    Heard<JsonNode> plain;
    // Without a leading underscore, User is an ordinary collection: the path stays under records
    // instead of going to /1/users.
    ServiceApi::GetObject<JsonNode>(transport(), "User", "1", plain.Callback());
    ASSERT_TRUE(Await(plain));
    EXPECT_EQ(Last().target, "/1/records/User/1");
}

TEST_F(ServiceApiTest, NoLogLineShowsThePasswordTheKeyOrTheSessionToken) {
    auto user = std::make_shared<ServiceUser>();
    user->SetUserName(std::string("bo"));
    user->SetPassword(std::string("hunter2-secret"));
    Heard<JsonNode> signUp;
    ServiceApi::PostCollectionTyped<JsonNode>(transport(), user, signUp.Callback());
    ASSERT_TRUE(Await(signUp));
    Heard<ServiceUser> signIn;
    ServiceApi::GetUserWithFields(transport(), "bo", "hunter2-secret", signIn.Callback());
    ASSERT_TRUE(Await(signIn));
    ASSERT_TRUE(signIn.result);
    const std::string token = signIn.result->sessionToken().value_or("none");
    EXPECT_EQ(ServiceUser::current->userName(), "bo");
    // Shows that replies were logged at all; on an empty log the loop below would pass without
    // checking anything.
    EXPECT_TRUE(LogShows("Reply: "));
    for (const std::string& line : lines()) {
        // Looking for just the first part of the password also catches a log line that shows it
        // cut short.
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find(kAppKey), std::string::npos) << line;
    }

    // A failed sign-in leaves nobody signed in.
    Heard<ServiceUser> wrong;
    ServiceApi::GetUserWithFields(transport(), "bo", "wrong", wrong.Callback());
    ASSERT_TRUE(Await(wrong));
    EXPECT_TRUE(wrong.error);
    // The sign-in above had made "bo" current, so a rejected one clears the old user rather than
    // leaving it in place.
    EXPECT_FALSE(ServiceUser::current);
}

TEST(ServiceCallLog, LongRepliesAreShortenedAfterTheirSecretsAreMasked) {
    // 401 is one over the longest reply shown whole: its first and last 200 characters are kept
    // around the separator, and only the middle one is lost. At 400 nothing is cut.
    const std::string long401(401, 'a');
    EXPECT_EQ(
        services::ServiceCallLog::ShownReply(long401),
        std::string(200, 'a') + std::string(ServiceCallKeys::ReplyLogSeparator) + std::string(200, 'a'));
    EXPECT_EQ(services::ServiceCallLog::ShownReply(std::string(400, 'b')), std::string(400, 'b'));
    EXPECT_EQ(services::ServiceCallLog::ShownReply(std::nullopt), "");
    // The token sits across the cut: masked first, so no part of it shows.
    const std::string reply =
        R"({"pad":")" + std::string(186, 'p') + R"(","sessionToken":"tok-0123456789abcdef"})";
    const std::string shown = services::ServiceCallLog::ShownReply(reply);
    EXPECT_EQ(shown.find("tok-"), std::string::npos);
    EXPECT_EQ(shown.find("0123"), std::string::npos);
}

}  // namespace
}  // namespace fern::test
