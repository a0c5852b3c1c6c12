/*
 * Checks the queue that carries service answers into the frame loop. Services::Post stores a
 * callback, and the next frame runs the stored ones in order before any Update. A callback posted
 * during delivery waits for the following frame, one that throws does not stop the rest, and an
 * engine restart empties the queue.
 */
#include "platform/services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/log.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// Points at the fixture's lines from SetUp to TearDown and is null otherwise. Being global, it can
// be reached by Asker and by lambdas without captures.
std::vector<std::string>* journal = nullptr;

// Asks for an answer in its first Update and notes what it sees in each Update.
class Asker : public Behaviour {
public:
    void Update() override {
        // The number is written before it is raised, so the first call notes "Update 0" and then
        // finds updates_ equal to 1, which is why it posts just once.
        journal->push_back("Update " + std::to_string(updates_++));
        if (updates_ == 1) Services::Post([] { journal->push_back("answer"); });
    }

private:
    int updates_ = 0;
};

class ServicesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &lines;
    }
    void TearDown() override {
        journal = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> lines;
};

TEST_F(ServicesTest, AnswerArrivesAtTheNextFrameBeforeUpdate) {
    MakeComponent<Asker>("asker");
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"Update 0"}));
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"Update 0", "answer", "Update 1"}));
}

TEST_F(ServicesTest, AnswersArriveInOrderAndOneQueuedDuringDeliveryWaitsAFrame) {
    Services::Post([] { journal->push_back("first"); });
    Services::Post([] {
        journal->push_back("second");
        Services::Post([] { journal->push_back("follow-up"); });
    });
    EXPECT_TRUE(lines.empty());
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));
    // The follow-up is counted as pending but not yet run.
    EXPECT_EQ(Services::pendingCount(), 1u);
    Step();
    EXPECT_EQ(lines.back(), "follow-up");
}

TEST_F(ServicesTest, FaultInOneAnswerIsLoggedAndTheOthersStillArrive) {
    Services::Post([] { throw std::runtime_error("plugin fault"); });
    Services::Post([] { journal->push_back("after"); });
    Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log().Contains("plugin fault"));
}

TEST_F(ServicesTest, ResetDropsAnswersStillQueued) {
    Services::Post([] { journal->push_back("stale"); });
    // The callback is still queued at the restart, and the step afterwards must not run it.
    RestartEngine();
    Step();
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace fern::platform
