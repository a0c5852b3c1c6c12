/*
 * Builds, steps and tears down a headless engine for each test. A start resets the statics, points
 * saves and preferences at the test's own folder, seeds the random generator and only then creates
 * the engine. The waiting helpers all advance by stepping that engine, each under a fixed bound. A
 * restart goes through the same start again but keeps the folder, which is what lets stored data
 * survive.
 */
#include "tests/support/engine_fixture.h"

#include "content/content_registry.h"
#include "platform/base/application.h"
#include "platform/base/random.h"
#include "platform/base/statics.h"
#include "platform/persistence/memory_prefs_store.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/save_files.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "platform/time/time.h"
#include "platform/web/web_request.h"

namespace fern::test {

void EngineTest::SetUp() {
    data_ = std::make_unique<TempFolder>();
    // The log is captured before the content is registered, so lines from the registration are
    // kept too.
    log_.Install();
    content::ContentRegistry::RegisterAll();
    StartEngine();
}

void EngineTest::TearDown() {
    // The engine goes first, while its folder and log still exist. The memory store then replaces
    // a disk store, so the database is let go before its folder is removed.
    engine_.reset();
    platform::ResetStatics();
    platform::PlayerPrefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    log_.Remove();
    data_.reset();
}

void EngineTest::StartEngine() {
    platform::ResetStatics();
    platform::Application::SetPersistentDataPath(data_->path().string());
    platform::SaveFiles::SetRoot(data_->path());
    if (diskPrefs_) {
        platform::PlayerPrefs::Use(platform::SqlitePrefsStore::Open(data_->path() / "prefs.sqlite"));
    } else {
        platform::PlayerPrefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    }
    platform::Random::InitState(1);
    engine_ = std::make_unique<platform::Engine>();
}

void EngineTest::UseDiskPrefs() {
    // The flag makes a later restart open the same file; the line after it switches the running
    // engine's preferences at once.
    diskPrefs_ = true;
    platform::PlayerPrefs::Use(platform::SqlitePrefsStore::Open(data_->path() / "prefs.sqlite"));
}

void EngineTest::RestartEngine() {
    engine_.reset();
    // The old store is closed before the new one opens the same file.
    platform::PlayerPrefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    StartEngine();
}

void EngineTest::RunFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i)
        engine_->Step(frameTime);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, int maxFrames, float frameTime) {
    // The condition is tested before each step and once after the last, so one that already holds
    // costs no frame, and a bound of 3 means up to three steps and four tests.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        engine_->Step(frameTime);
    }
    return condition();
}

bool EngineTest::RunUntilWebAnswered(const std::function<bool()>& condition, int maxFrames) {
    constexpr int kWaitMs = 5;
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        // Waiting comes before the step, so an answer that arrives meanwhile can be handled in
        // that very frame.
        platform::WebRequests::WaitForAnswer(kWaitMs);
        engine_->Step(1.0f / 60.0f);
    }
    return condition();
}

void EngineTest::RunSeconds(float seconds, float frameTime) {
    // The end is kept in double precision and compared with the exact clock; the last frame may
    // carry time beyond it.
    const double end = platform::Time::timeExact() + static_cast<double>(seconds);
    // Bounded, so a frozen clock fails the test instead of hanging it.
    for (int i = 0; i < 1000000 && platform::Time::timeExact() < end; ++i)
        engine_->Step(frameTime);
}

platform::GameObject* EngineTest::MakeObject(std::string name, platform::GameObject* parent) {
    platform::GameObject* object = platform::GameObject::Create(std::move(name));
    if (parent) object->transform()->SetParent(parent->transform(), false);
    return object;
}

}  // namespace fern::test
