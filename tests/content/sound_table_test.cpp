#include "content/sound_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/objects/resources.h"

namespace fern::content {
namespace {

// The game's layers, whose headers name the clips their code plays.
constexpr const char* kSoundTableGameFolders[] = {"core", "widgets", "battle", "menus", "services"};

std::string SoundTableReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every file of the game's layers with the given extension, by its path from the repository root.
std::map<std::string, std::string> SoundTableSources(const std::string& extension) {
    std::map<std::string, std::string> sources;
    const std::filesystem::path root(FERN_SOURCE_DIR);
    for (const char* folder : kSoundTableGameFolders) {
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                sources[std::filesystem::relative(entry.path(), root).string()] =
                    SoundTableReadFile(entry.path());
    }
    return sources;
}

// Clips played but missing from the table were a warning at every drag of an item and every skill press.
TEST(SoundTableTest, EveryClipTheGameNamesIsInTheTable) {
    SoundTable::RegisterAll();
    const std::regex clipConstant(R"re(static constexpr std::string_view (\w+(Clip|Sound)) = "(\w+)";)re");
    int checked = 0;
    for (const auto& [path, text] : SoundTableSources(".h")) {
        for (std::sregex_iterator it(text.begin(), text.end(), clipConstant), end; it != end; ++it) {
            const std::string constant = (*it)[1];
            // Music is registered under its prefix and played through the music player.
            if (constant.find("Music") != std::string::npos) continue;
            ++checked;
            EXPECT_TRUE(platform::Resources::Has<platform::AudioClip>((*it)[3].str()))
                << path << ": " << constant << " = \"" << (*it)[3] << "\" is not in the sound table";
        }
    }
    EXPECT_GT(checked, 0) << "no clip constants were read";
}

// So that the test above sees every clip: the code plays clips by those constants, never by a literal.
TEST(SoundTableTest, TheCodePlaysNoClipByALiteralName) {
    // PlaySfx, LoopSfx and the units' Sfx all end so.
    for (const auto& [path, text] : SoundTableSources(".cpp"))
        EXPECT_EQ(text.find("Sfx(\""), std::string::npos) << path << " plays a clip by a literal name";
}

}  // namespace
}  // namespace fern::content
