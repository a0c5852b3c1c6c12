#include "content/boot_report.h"

#include <string>

#include "platform/application.h"
#include "platform/log.h"
#include "platform/scene_manager.h"

namespace fern::content {

using platform::Application;

void BootReport::Start() {
    platform::Log::Info("Boot: scene " + platform::SceneManager::GetActiveSceneName() + ", language " +
                        std::string(platform::SystemLanguageName(Application::systemLanguage())) +
                        ", platform " + std::string(platform::RuntimePlatformName(Application::platform())) +
                        ", screen " + std::to_string(platform::Screen::width()) + "x" +
                        std::to_string(platform::Screen::height()));
}

}  // namespace fern::content
