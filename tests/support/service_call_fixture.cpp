/*
 * Starts a local service, points the web client at it and puts the transport and its hook on one
 * scene object, so that calls run over HTTP while the engine steps. The client's log lines gather
 * in a list guarded by a mutex, and readers get a copy of it.
 */
#include "tests/support/service_call_fixture.h"

#include "services/web/service_common.h"
#include "services/web/service_logger.h"
#include "services/web/web_service_hook.h"

namespace fern::test {

void ServiceCallTest::SetUp() {
    EngineTest::SetUp();
    service_ = std::make_unique<app::LocalService>();
    ASSERT_TRUE(service_->Start());
    service_->SetNow(1767225600);
    services::ServiceCommon::SetBaseUrl(service_->BaseUrl());
    services::ServiceLogger::SetHandler([this](const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
    platform::GameObject* object = MakeObject("WebService");
    transport_ = object->AddComponent<services::WwwTransport>();
    transport_->SetAppId(std::string(kAppId));
    transport_->SetAppKey(std::string(kAppKey));
    object->AddComponent<services::WebServiceHook>();
}

void ServiceCallTest::TearDown() {
    // The engine goes down first, while the service its components talk to still exists.
    EngineTest::TearDown();
    service_.reset();
}

void ServiceCallTest::UseBaseUrl(const std::string& url) {
    services::ServiceCommon::SetBaseUrl(url);
}

app::LocalService::Received ServiceCallTest::Last() {
    std::vector<app::LocalService::Received> received = service_->received();
    // With no request received yet this gives a default record, since back() on an empty vector is
    // undefined.
    return received.empty() ? app::LocalService::Received{} : received.back();
}

std::vector<std::string> ServiceCallTest::lines() {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool ServiceCallTest::LogShows(std::string_view fragment) {
    // Searches the copy from lines(), which takes the lock itself; locking here as well would lock
    // the mutex twice.
    for (const std::string& line : lines())
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace fern::test
