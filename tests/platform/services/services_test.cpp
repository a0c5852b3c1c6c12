#include "platform/services/services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/objects/behaviour.h"
#include "platform/services/analytics.h"
#include "platform/services/chartboost_service.h"
#include "platform/services/local_notification_service.h"
#include "platform/services/native_services.h"
#include "platform/services/social.h"
#include "platform/services/store_kit.h"
#include "platform/services/unity_ads_service.h"
#include "platform/services/vungle_service.h"
#include "tests/support/message_journal.h"

namespace fern::platform {
namespace {

using test::Note;

// Asks for an answer in its first Update and notes what it sees in each Update.
class Asker : public Behaviour {
public:
    void Update() override {
        Note("Update " + std::to_string(updates_++));
        // The line above has already raised the counter, so it is 1 only during the first Update.
        if (updates_ == 1) Services::Post([] { Note("answer"); });
    }

private:
    int updates_ = 0;
};

using ServicesTest = test::JournalTest;

TEST_F(ServicesTest, AnswerArrivesAtTheNextFrameBeforeUpdate) {
    MakeComponent<Asker>("asker");
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"Update 0"}));
    Step();
    // The answer posted in the first Update appears only now, ahead of the second Update.
    EXPECT_EQ(lines, (std::vector<std::string>{"Update 0", "answer", "Update 1"}));
}

TEST_F(ServicesTest, AnswersArriveInOrderAndOneQueuedDuringDeliveryWaitsAFrame) {
    Services::Post([] { Note("first"); });
    Services::Post([] {
        Note("second");
        // Posted while the queue is being delivered, so it must wait for the next frame. Without
        // that rule, an answer that keeps posting another could hold up a frame forever.
        Services::Post([] { Note("follow-up"); });
    });
    EXPECT_TRUE(lines.empty());
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));
    // The follow-up is the one answer still waiting.
    EXPECT_EQ(Services::pendingCount(), 1u);
    Step();
    EXPECT_EQ(lines.back(), "follow-up");
}

TEST_F(ServicesTest, FaultInOneAnswerIsLoggedAndTheOthersStillArrive) {
    // The throwing answer is queued first, so the test fails if an exception stops the rest of the
    // delivery.
    Services::Post([] { throw std::runtime_error("plugin fault"); });
    Services::Post([] { Note("after"); });
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log().Contains("plugin fault"));
}

TEST_F(ServicesTest, ResetDropsAnswersStillQueued) {
    Services::Post([] { Note("stale"); });
    // The callback belongs to the engine run before the restart and must not run in the new one.
    RestartEngine();
    Step();
    EXPECT_TRUE(lines.empty());
}

TEST(ServiceStandInsTest, StaticsResetPutsEveryStandInBackToAFreshProcess) {
    // Gives a known start whatever ran earlier in this process, as no fixture does it here.
    ResetStatics();
    // Each service with settings gets one changed, and each service gets a call that leaves a
    // record. Both are needed, since a reset could restore the settings and forget the records, or
    // the reverse.
    UnityAdsService::config().ready = false;
    UnityAdsService::IsReady("rewardedVideo");
    VungleService::config().adAvailable = false;
    VungleService::IsAdAvailable();
    ChartboostService::config().hasFill = false;
    ChartboostService::HasRewardedVideo(ChartboostLocation::Default);
    Analytics::config().enabled = false;
    Analytics::Transaction("gems", Decimal(199, 2), "USD");
    Social::config().signInSucceeds = false;
    Social::ShowLeaderboardUI();
    StoreKit::config().restoreSucceeds = false;
    AppleExtensions{}.RestoreTransactions({});
    LocalNotificationService::config().permissionGranted = false;
    LocalNotificationService::CancelAll();
    NativeServices::OpenWebPage("https://example.invalid");

    ResetStatics();

    EXPECT_TRUE(UnityAdsService::config().ready);
    EXPECT_TRUE(UnityAdsService::requests().empty());
    EXPECT_TRUE(VungleService::config().adAvailable);
    EXPECT_TRUE(VungleService::requests().empty());
    EXPECT_TRUE(ChartboostService::config().hasFill);
    EXPECT_TRUE(ChartboostService::requests().empty());
    EXPECT_TRUE(Analytics::config().enabled);
    EXPECT_TRUE(Analytics::transactions().empty());
    EXPECT_TRUE(Social::config().signInSucceeds);
    EXPECT_TRUE(Social::requests().empty());
    EXPECT_TRUE(StoreKit::config().restoreSucceeds);
    EXPECT_TRUE(StoreKit::requests().empty());
    EXPECT_TRUE(LocalNotificationService::config().permissionGranted);
    EXPECT_TRUE(LocalNotificationService::requests().empty());
    EXPECT_TRUE(NativeServices::requests().empty());
    // Covers answers that the calls above may have left in the queue.
    EXPECT_EQ(Services::pendingCount(), 0u);
}

}  // namespace
}  // namespace fern::platform
