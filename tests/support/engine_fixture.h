#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace fern::test {

// A headless engine as a fresh process would have it: statics reset, in-memory preferences (or an on-disk
// store after UseDiskPrefs), a temporary data folder, random seeded with 1, the log captured.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return data_->path(); }
    LogCapture& log() { return log_; }

    // Preferences in a SQLite file in the data folder, so a restart reads back what was written.
    void UseDiskPrefs();
    // A new engine and fresh statics on the same data folder, as when the game is started again.
    void RestartEngine();

    void Step(float frameTime = 1.0f / 60.0f) { engine_->Step(frameTime); }
    void RunFrames(int frames, float frameTime = 1.0f / 60.0f);
    // Steps until the condition holds; false when it did not within the bound.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000,
                  float frameTime = 1.0f / 60.0f);
    // As RunUntil, for answers of web requests, which come off the main thread in wall time: between two
    // frames it waits up to a few milliseconds for one (at most maxFrames frames, so about 10 s by default).
    bool RunUntilWebAnswered(const std::function<bool()>& condition, int maxFrames = 2000);
    // Runs game time forward by at least `seconds` in frames of `frameTime`.
    void RunSeconds(float seconds, float frameTime = 1.0f / 60.0f);

    platform::GameObject* MakeObject(std::string name, platform::GameObject* parent = nullptr);
    template <class T, class... Args>
    T* MakeComponent(std::string name, Args&&... args) {
        return MakeObject(std::move(name))->AddComponent<T>(std::forward<Args>(args)...);
    }

private:
    void StartEngine();

    std::unique_ptr<TempFolder> data_;
    std::unique_ptr<platform::Engine> engine_;
    LogCapture log_;
    bool diskPrefs_ = false;
};

}  // namespace fern::test
