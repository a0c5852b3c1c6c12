/*
 * Writes a single log line when the behaviour starts, with the scene, language, platform and
 * screen size. Enum values are logged by name, and the size as width, an x and height, such as
 * 1136x640.
 */
#include "content/boot_report.h"

#include <string>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/scene_manager.h"

namespace fern::content {

using platform::Application;

void BootReport::Start() {
    platform::Log::Info("Boot: scene " + platform::SceneManager::GetActiveSceneName() + ", language " +
                        std::string(platform::EnumName(Application::systemLanguage())) + ", platform " +
                        std::string(platform::EnumName(Application::platform())) + ", screen " +
                        std::to_string(platform::Screen::width()) + "x" +
                        std::to_string(platform::Screen::height()));
}

}  // namespace fern::content
