/*
 * Drives two facades that queue web requests and checks what they queue, then what a service
 * receives when those requests are sent. The first group of tests needs no transport: it reads the
 * queue or the serialized batch directly. The second group seeds a local service through
 * ServiceApi, replays the facade's queued requests one by one and compares method, target and body
 * as received. ServiceUser::current is state shared across calls: a signed-in user's session token
 * ends up in batch entries, so whether a test sets it changes the expected text.
 */
#include "services/web/service_facade.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/statics.h"
#include "platform/json/json.h"
#include "platform/json/json_node.h"
#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_call_keys.h"
#include "services/web/service_dictionary.h"
#include "services/web/service_facade_b.h"
#include "services/web/service_record.h"
#include "services/web/service_serializer.h"
#include "services/web/service_user.h"
#include "tests/support/service_call_fixture.h"

namespace fern::test {
namespace {

using platform::JsonNode;
using services::FieldDictionary;
using services::FieldValue;
using services::ServiceApi;
using services::ServiceCallKeys;
using services::ServiceDictionary;
using services::ServiceException;
using services::ServiceFacade;
using services::ServiceFacadeB;
using services::ServiceRecord;
using services::ServiceRequestKind;
using services::ServiceSerializer;
using services::ServiceUser;

// The value is stored as text, never as a number: Data("limit", "1") holds the text "1", which the
// find request later shows as limit=1 in its target.
std::shared_ptr<ServiceDictionary> Data(std::string key, std::string value) {
    return std::make_shared<ServiceDictionary>(
        std::vector<std::pair<std::string, FieldValue>>{{std::move(key), FieldValue(std::move(value))}});
}

class ServiceFacadeTest : public ::testing::Test {
protected:
    // The batch test expects entries without a sessionToken at first, so it must start with no
    // current user left over from another test.
    void SetUp() override { platform::ResetStatics(); }
    void TearDown() override { platform::ResetStatics(); }
};

// Compares the whole serialized text, so key order inside an entry matters as much as the order of
// the entries.
TEST_F(ServiceFacadeTest, TheBatchHoldsEachQueuedRequestInOrderWithItsPathAndBody) {
    // An empty batch still writes its "requests" list, as an empty array rather than a missing
    // key.
    ServiceFacadeB empty;
    EXPECT_EQ(ServiceSerializer::Serialize(empty), R"({"requests":[]})");

    ServiceFacadeB facade;
    // The id "x/1" contains a slash, which must be written as %2F; unescaped, it would split into
    // two path segments and address something else. The delete entry has no body key at all.
    facade.CreateObject("Scores", Data("a", "1"))
        .UpdateObject("Scores", "x/1", Data("b", "2"))
        .DeleteObject("Scores", "x1");
    EXPECT_EQ(ServiceSerializer::Serialize(facade),
              R"({"requests":[{"method":"POST","path":"/1/records/Scores","body":{"a":"1"}},)"
              R"({"method":"PUT","path":"/1/records/Scores/x%2F1","body":{"b":"2"}},)"
              R"({"method":"DELETE","path":"/1/records/Scores/x1"}]})");

    // The current user is set before the next batch is built, and its token then appears inside
    // the entry, between method and path.
    ServiceUser::current = std::make_shared<ServiceUser>();
    ServiceUser::current->SetSessionToken(std::string("tok"));
    ServiceFacadeB signedIn;
    signedIn.DeleteObject("Scores", "x1");
    EXPECT_EQ(ServiceSerializer::Serialize(signedIn),
              R"({"requests":[{"method":"DELETE","sessionToken":"tok","path":"/1/records/Scores/x1"}]})");
}

// Seven calls are queued and the eighth is refused, because deleting a user needs a session token
// and nullopt gives none.
TEST_F(ServiceFacadeTest, EveryOperationIsQueuedAndNothingIsSent) {
    ServiceFacade facade;
    auto user = std::make_shared<ServiceUser>();
    user->SetUserName(std::string("u"));
    user->SetPassword(std::string("p"));
    facade.PostFixedA(Data("a", "1"))
        .CreateObject("Scores", Data("a", "1"))
        .DeleteUser("u1", std::string("tok"))
        .GetUserWithFields("u", "p")
        .PostCollectionTyped(user)
        .SendKeyedRequest("f.png")
        .FindTyped<platform::JsonNode>("Scores", Data("where", "{}"));
    // A request that cannot be made is not queued either.
    facade.DeleteUser("u1", std::nullopt);
    const auto& queued = facade.client().requests();
    // The size must be asserted first: the loop below indexes kinds, which has exactly seven
    // entries, by position in the queue.
    ASSERT_EQ(queued.size(), 7u);
    // A kind names the request made, not the facade method called. DeleteUser is queued as
    // DeleteObject, GetUserWithFields as LogIn and PostCollectionTyped with a user as SignUp.
    const ServiceRequestKind kinds[] = {ServiceRequestKind::FixedA,       ServiceRequestKind::CreateObject,
                                        ServiceRequestKind::DeleteObject, ServiceRequestKind::LogIn,
                                        ServiceRequestKind::SignUp,       ServiceRequestKind::KeyedRequest,
                                        ServiceRequestKind::FindObjects};
    for (std::size_t i = 0; i < queued.size(); ++i)
        EXPECT_EQ(queued[i]->kind(), kinds[i]) << i;
    // Index 2 is the DeleteUser call, third in the chain; the token passed to it travels on the
    // request itself.
    EXPECT_EQ(queued[2]->sessionToken(), "tok");
}

// A user type of the game's own: one field more, read back from the service.
class GuildUser : public ServiceUser {
public:
    std::string_view TypeName() const override { return "GuildUser"; }
    // The base class reads its own fields first; without that call the user name, object id and
    // session token would be lost from a typed reply.
    void ReadFrom(const services::FieldReader& reader) override {
        ServiceUser::ReadFrom(reader);
        guild = reader.GetText("guild");
    }
    // The base fields go in first, so guild is written last. The sign-up body expected further
    // down, {"username":"bo","password":"pw2","guild":"owls"}, depends on this order.
    void WriteTo(services::FieldBag& bag, bool withMeta) const override {
        ServiceUser::WriteTo(bag, withMeta);
        bag.Put("guild", guild);
    }
    std::optional<std::string> guild;
};

// A facade whose handlers note what they heard, by handler.
class HeardFacade : public ServiceFacade {
public:
    // One entry per handler call, in call order, so a vector of these shows both which handler ran
    // and when.
    struct Note {
        std::string handler;
        std::string error;
        bool typedGuildUser = false;
    };
    std::vector<Note> notes;

protected:
    // Each override passes on a label of its own, so a refusal delivered to the wrong handler
    // shows up as a wrong name in the notes.
    void OnCreated(Result, Error e) override { Add("created", e); }
    void OnDeleted(Result, Error e) override { Add("deleted", e); }
    void OnUpdated(Result, Error e) override { Add("updated", e); }
    void OnUserResult(Result, Error e) override { Add("user", e); }
    void OnTypedResult(std::any result, Error e) override {
        Add("typed", e);
        // Add has to run first, since back() is the note it has just appended. An empty std::any
        // reports the type void, so a refused call leaves the flag false.
        notes.back().typedGuildUser = result.type() == typeid(GuildUser);
    }

private:
    void Add(std::string handler, const Error& e) {
        // A missing error is kept as empty text, which lets the test compare plain strings.
        notes.push_back({std::move(handler), e ? e->message() : std::string()});
    }
};

// Builds the user for sign-ups, with the guild preset to "owls" so that a round trip through the
// service can be recognised.
std::shared_ptr<GuildUser> NewUser(std::string name, std::string password) {
    auto user = std::make_shared<GuildUser>();
    user->SetUserName(std::move(name));
    // An empty password leaves the field unset instead of storing an empty text. The refusal test
    // uses NewUser("ada", "") to get a sign-up with a missing field.
    if (!password.empty()) user->SetPassword(std::move(password));
    user->guild = "owls";
    return user;
}

// Returns empty text for an absent node, a node that is no object, a missing key or a value that
// is not text, so callers need only one check for emptiness.
std::string TextOf(const std::optional<JsonNode>& node, std::string_view key) {
    if (!node || !node->AsObject()) return {};
    const JsonNode* value = node->AsObject()->Find(key);
    return value && value->AsText() ? *value->AsText() : std::string();
}

// Pairs the facade's queue with the fixture's transport and local service: the facade only
// collects requests, and Replay does the sending.
class ServiceFacadeServiceTest : public ServiceCallTest {
protected:
    // Sends one request as the facade queued it and waits for the service's answer.
    Heard<JsonNode> Replay(const std::shared_ptr<services::ServiceRequest>& request) {
        Heard<JsonNode> heard;
        ServiceApi::Send<JsonNode>(transport(), request, heard.Callback());
        // The wait comes before the return because the callback reports into the local heard. A
        // timeout is recorded as a failure but does not stop the caller, which must still check
        // the result.
        EXPECT_TRUE(Await(heard));
        return heard;
    }
};

TEST_F(ServiceFacadeServiceTest, TheTypedReadingOperationsQueueRequestsTheServiceAnswers) {
    Heard<JsonNode> signUp;
    // The sign-up and the record creation go straight through ServiceApi, so that the later
    // sign-in and fetches have something to find. They also account for the two requests counted
    // before the replay.
    ServiceApi::PostCollectionTyped<JsonNode>(transport(), NewUser("ada", "pw"), signUp.Callback());
    ASSERT_TRUE(Await(signUp));
    Heard<JsonNode> created;
    ServiceApi::CreateObject<JsonNode>(transport(), "Scores", Data("name", "ada"), created.Callback());
    ASSERT_TRUE(Await(created));
    ServiceRecord score("Scores");
    score.SetObjectId(TextOf(created.result, "objectId"));
    // Stops here if the service gave no id, because the optional is dereferenced below to build
    // requests and expected targets.
    ASSERT_TRUE(score.objectId() && !score.objectId()->empty()) << created.ErrorText();
    FieldDictionary args;
    args.Set("x", FieldValue::Of(1));

    ServiceFacade facade;
    // The calls stand in the same order as the rows of expected; the two are matched by index, so
    // a call added here needs a row at the same place.
    facade.FetchTyped<JsonNode>(score)
        .GetTyped<JsonNode>("Scores", *score.objectId())
        .FindTyped<JsonNode>("Scores", Data("limit", "1"))
        .PostNamedTyped<JsonNode>("echo", &args)
        .PostNamedTyped<JsonNode>("echo")
        .PostCollectionTyped<GuildUser>(NewUser("bo", "pw2"))
        .GetUserWithFields<GuildUser>("ada", "pw");
    // One row per queued request: what the service must receive, and a key that must be present in
    // its JSON reply.
    struct Expected {
        const char* name;
        const char* method;
        std::string target;
        std::string body;
        const char* replyKey;
    };
    // Fetching by record and getting by name and id must give the same target. A function called
    // without arguments still posts "{}", not an empty body.
    const Expected expected[] = {
        {"fetch", "GET", "/1/records/Scores/" + *score.objectId(), "", "name"},
        {"get", "GET", "/1/records/Scores/" + *score.objectId(), "", "name"},
        {"find", "GET", "/1/records/Scores?limit=1", "", "results"},
        {"function", "POST", "/1/functions/echo", R"({"x":1})", "result"},
        {"function without arguments", "POST", "/1/functions/echo", "{}", "result"},
        {"sign up", "POST", "/1/users", R"({"username":"bo","password":"pw2","guild":"owls"})",
         "sessionToken"},
        {"sign in", "GET", "/1/login?username=ada&password=pw", "", "sessionToken"},
    };
    const auto& queued = facade.client().requests();
    ASSERT_EQ(queued.size(), std::size(expected));
    // Checked before the loop, since each replay adds a received request. Two is the number of
    // seed requests sent above.
    EXPECT_TRUE(service().received().size() == 2u) << "the facade sent nothing itself";
    for (std::size_t i = 0; i < queued.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const Heard<JsonNode> heard = Replay(queued[i]);
        EXPECT_FALSE(heard.error) << heard.ErrorText();
        // Last() must be read after Replay has waited; earlier it would still show the previous
        // request.
        const app::LocalService::Received last = Last();
        EXPECT_EQ(last.method, expected[i].method);
        EXPECT_EQ(last.target, expected[i].target);
        EXPECT_EQ(last.body, expected[i].body);
        ASSERT_TRUE(heard.result);
        EXPECT_TRUE(heard.result->AsObject() && heard.result->AsObject()->Has(expected[i].replyKey))
            << platform::Json::Write(*heard.result);
    }
}

// Covers both outcomes of a sign-in: success replaces the current user with the typed result, and
// failure leaves no current user.
TEST_F(ServiceFacadeServiceTest, ASignInReadAsTheGamesUserTypeMakesThatTheCurrentUser) {
    Heard<JsonNode> signUp;
    ServiceApi::PostCollectionTyped<JsonNode>(transport(), NewUser("ada", "pw"), signUp.Callback());
    ASSERT_TRUE(Await(signUp));
    Heard<GuildUser> signIn;
    ServiceApi::GetUserWithFields<GuildUser>(transport(), "ada", "pw", signIn.Callback());
    ASSERT_TRUE(Await(signIn));
    ASSERT_TRUE(signIn.result) << signIn.ErrorText();
    EXPECT_EQ(signIn.result->guild, "owls");
    // The cast succeeds only if the stored object really is a GuildUser. A plain ServiceUser would
    // give null and would have lost the guild field.
    const auto* current = dynamic_cast<const GuildUser*>(ServiceUser::current.get());
    ASSERT_TRUE(current);
    EXPECT_EQ(current->guild, "owls");
    EXPECT_EQ(current->sessionToken(), signIn.result->sessionToken());

    Heard<GuildUser> wrong;
    ServiceApi::GetUserWithFields<GuildUser>(transport(), "ada", "nope", wrong.Callback());
    ASSERT_TRUE(Await(wrong));
    // A refused sign-in must report exactly once, with an error.
    EXPECT_EQ(wrong.calls, 1);
    EXPECT_TRUE(wrong.error);
    // The user signed in a moment ago is gone too: a failed attempt clears the current user
    // instead of keeping the old one.
    EXPECT_FALSE(ServiceUser::current);
}

TEST_F(ServiceFacadeServiceTest, AUserUpdatedThroughARecordPointerTravelsWithItsSessionToken) {
    Heard<GuildUser> signUp;
    ServiceApi::PostCollectionTyped<GuildUser>(transport(), NewUser("ada", "pw"), signUp.Callback());
    ASSERT_TRUE(Await(signUp));
    ASSERT_TRUE(signUp.result) << signUp.ErrorText();
    // Works on a copy of the sign-up result, which already carries the object id and session token
    // the update needs.
    auto user = std::make_shared<GuildUser>(*signUp.result);
    user->guild = "larks";
    // The pointer's static type is now the general record type. The update must still recognise a
    // user from the object itself, or it would use a record path and leave out the token.
    std::shared_ptr<const services::ServiceObject> asRecord = user;

    Heard<JsonNode> updated;
    ServiceApi::UpdateTyped<JsonNode>(transport(), asRecord, updated.Callback());
    ASSERT_TRUE(Await(updated));
    EXPECT_FALSE(updated.error) << updated.ErrorText();
    const app::LocalService::Received last = Last();
    EXPECT_EQ(last.target, "/1/users/" + user->objectId().value_or(""));
    // at() throws if the header is absent, so a missing token fails the test as surely as a wrong
    // one.
    EXPECT_EQ(last.headers.at(std::string(ServiceCallKeys::SessionTokenHeader)), user->sessionToken());

    // The batch facade's typed update takes the same path: without a token it is refused, not queued.
    user->SetSessionToken(std::nullopt);
    ServiceFacadeB batch;
    // asRecord points to the same object as user, so the token cleared through user is missing
    // here as well.
    batch.UpdateTyped(asRecord);
    EXPECT_TRUE(batch.client().requests().empty());
}

// Makes seven calls, of which six are refused and one is queued, and checks that each refusal is
// reported by the handler belonging to that operation.
TEST_F(ServiceFacadeServiceTest, ARequestThatCannotBeMadeReachesItsOwnHandlerAtOnce) {
    HeardFacade facade;
    const std::string missingToken(ServiceCallKeys::MissingTokenMessage);
    const std::string signUpFields(ServiceCallKeys::SignUpFieldsMessage);
    // Has a name and a password but no session token, so a sign-up would be possible while
    // deleting or updating is not.
    auto anonymous = NewUser("ada", "pw");
    // An empty token, as passed to UpdateUser, is refused just like an absent one. The two
    // sign-ups fail for the lack of a password instead.
    facade.DeleteUser("u1", std::nullopt)
        .DeleteTyped(*anonymous)
        .UpdateUser("u1", Data("a", "1"), std::string())
        .UpdateTyped(std::shared_ptr<const ServiceUser>(anonymous))
        .PostCollectionTyped(NewUser("ada", ""))
        .PostCollectionTyped<GuildUser>(NewUser("ada", ""))
        .GetUserWithFields<GuildUser>("ada", "pw");
    // The same faulty sign-up appears twice because the result type picks the handler: the plain
    // call reports to "user", the one asking for GuildUser to "typed".
    const HeardFacade::Note expected[] = {
        {"deleted", missingToken}, {"deleted", missingToken}, {"updated", missingToken},
        {"updated", missingToken}, {"user", signUpFields},    {"typed", signUpFields},
    };
    // No frame has run yet, so the six notes prove that the handlers were called during the calls
    // themselves.
    ASSERT_EQ(facade.notes.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(facade.notes[i].handler, expected[i].handler);
        EXPECT_EQ(facade.notes[i].error, expected[i].error);
    }
    // Only the sign-in could be made; it waits in the queue, and nothing went out.
    ASSERT_EQ(facade.client().requests().size(), 1u);
    EXPECT_EQ(facade.client().requests()[0]->kind(), ServiceRequestKind::LogIn);
    // Running some frames gives a wrongly sent request or a second report the chance to appear
    // before the final checks.
    RunFrames(3);
    EXPECT_TRUE(service().received().empty());
    EXPECT_EQ(facade.notes.size(), std::size(expected));
}

// The batch is itself never sent by its facade; it is handed over as the body of another request.
TEST_F(ServiceFacadeServiceTest, TheBatchTravelsAsThePayloadOfARequestOfTheOwnersChoice) {
    // The current user's token is expected in all three entries of the batch.
    ServiceUser::current = NewUser("ada", "pw");
    ServiceUser::current->SetSessionToken(std::string("tok"));
    // This record has no object id, so CreateTyped posts to the class path. The stored one has the
    // id "r1", which UpdateTyped appends to the path of a PUT.
    auto fresh = std::make_shared<ServiceRecord>("Scores");
    fresh->Put("points", FieldValue::Of(3));
    auto stored = std::make_shared<ServiceRecord>("Scores");
    stored->SetObjectId(std::string("r1"));
    stored->Put("points", FieldValue::Of(4));
    auto batch = std::make_shared<ServiceFacadeB>();
    batch->CreateTyped(fresh).DeleteObject("Scores", "x1").UpdateTyped(stored);

    Heard<JsonNode> sent;
    // The batch is passed as a shared pointer, like any other payload, and its serialized form
    // becomes the request body.
    ServiceApi::PostFixedA<JsonNode>(transport(), batch, sent.Callback());
    ASSERT_TRUE(Await(sent));
    EXPECT_FALSE(sent.error) << sent.ErrorText();
    EXPECT_EQ(
        Last().body,
        R"({"requests":[{"method":"POST","sessionToken":"tok","path":"/1/records/Scores",)"
        R"("body":{"points":3}},{"method":"DELETE","sessionToken":"tok","path":"/1/records/Scores/x1"},)"
        R"({"method":"PUT","sessionToken":"tok","path":"/1/records/Scores/r1","body":{"points":4}}]})");
}

}  // namespace
}  // namespace fern::test
