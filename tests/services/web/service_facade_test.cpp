#include "services/web/service_facade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/statics.h"
#include "services/web/service_dictionary.h"
#include "services/web/service_facade_b.h"
#include "services/web/service_record.h"
#include "services/web/service_serializer.h"
#include "services/web/service_user.h"

namespace fern::test {
namespace {

using services::FieldValue;
using services::ServiceDictionary;
using services::ServiceFacade;
using services::ServiceFacadeB;
using services::ServiceRequestKind;
using services::ServiceSerializer;
using services::ServiceUser;

class ServiceFacadeTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetStatics(); }
    void TearDown() override { platform::ResetStatics(); }

    static std::shared_ptr<ServiceDictionary> Data(std::string key, std::string value) {
        return std::make_shared<ServiceDictionary>(
            std::vector<std::pair<std::string, FieldValue>>{{std::move(key), FieldValue(std::move(value))}});
    }
};

TEST_F(ServiceFacadeTest, TheBatchHoldsEachQueuedRequestInOrderWithItsPathAndBody) {
    ServiceFacadeB empty;
    EXPECT_EQ(ServiceSerializer::Serialize(empty), R"({"requests":[]})");

    ServiceFacadeB facade;
    facade.CreateObject("Scores", Data("a", "1"))
        .UpdateObject("Scores", "x/1", Data("b", "2"))
        .DeleteObject("Scores", "x1");
    EXPECT_EQ(ServiceSerializer::Serialize(facade),
              R"({"requests":[{"method":"POST","path":"/1/records/Scores","body":{"a":"1"}},)"
              R"({"method":"PUT","path":"/1/records/Scores/x%2F1","body":{"b":"2"}},)"
              R"({"method":"DELETE","path":"/1/records/Scores/x1"}]})");

    ServiceUser::current = std::make_shared<ServiceUser>();
    ServiceUser::current->SetSessionToken(std::string("tok"));
    ServiceFacadeB signedIn;
    signedIn.DeleteObject("Scores", "x1");
    EXPECT_EQ(ServiceSerializer::Serialize(signedIn),
              R"({"requests":[{"method":"DELETE","sessionToken":"tok","path":"/1/records/Scores/x1"}]})");
}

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
    ASSERT_EQ(queued.size(), 7u);
    const ServiceRequestKind kinds[] = {ServiceRequestKind::FixedA,       ServiceRequestKind::CreateObject,
                                        ServiceRequestKind::DeleteObject, ServiceRequestKind::LogIn,
                                        ServiceRequestKind::SignUp,       ServiceRequestKind::KeyedRequest,
                                        ServiceRequestKind::FindObjects};
    for (std::size_t i = 0; i < queued.size(); ++i)
        EXPECT_EQ(queued[i]->kind(), kinds[i]) << i;
    EXPECT_EQ(queued[2]->sessionToken(), "tok");
}

}  // namespace
}  // namespace fern::test
