#include "content/content_data.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "content/data_file.h"
#include "content/data_record.h"

namespace fern::content {

using nlohmann::json;

namespace {

// A type of record: how one is read into the data, and the check of the references it makes once every
// file is in.
struct ContentDataKind {
    std::string_view type;
    void (*read)(DataRecord&, ContentData&);
    void (*check)(ContentData&, DataErrors&);
};

constexpr ContentDataKind kContentDataKinds[] = {
    {.type = "battleItem", .read = &BattleHudContent::ReadItem, .check = &BattleHudContent::CheckItems},
    {.type = "companion", .read = &CompanionPrefabs::Read, .check = &CompanionPrefabs::Check},
    {.type = "companionText", .read = &CompanionTextTable::Read, .check = &CompanionTextTable::Check},
    {.type = "enemy", .read = &EnemyPrefabs::Read, .check = &EnemyPrefabs::Check},
    {.type = "hero", .read = &HeroPrefabs::Read, .check = &HeroPrefabs::Check},
    {.type = "item", .read = &EquipmentItems::Read, .check = &EquipmentItems::Check},
    {.type = "layout", .read = &StageTable::ReadSlotLayout, .check = nullptr},
    {.type = "music", .read = &SoundTable::ReadMusic, .check = nullptr},
    {.type = "skeleton", .read = &SkeletonTable::Read, .check = nullptr},
    {.type = "skill", .read = &SkillTextTable::Read, .check = &SkillTextTable::Check},
    {.type = "sound", .read = &SoundTable::Read, .check = &SoundTable::Check},
    {.type = "sprite", .read = &SpriteTable::Read, .check = &SpriteTable::Check},
    {.type = "stage", .read = &StageTable::Read, .check = &StageTable::Check},
    {.type = "text", .read = &TextTable::Read, .check = &TextTable::Check},
    {.type = "tutorial", .read = &TutorialContent::Read, .check = &TutorialContent::Check},
    {.type = "homeButton", .read = &HomeLayout::ReadButton, .check = nullptr},
    {.type = "homeTab", .read = &HomeLayout::ReadTab, .check = nullptr},
    {.type = "currencyLabel", .read = &HomeLayout::ReadCurrencyLabel, .check = nullptr},
    {.type = "currencyIcon", .read = &HomeLayout::ReadCurrencyIcon, .check = nullptr},
    {.type = "homeScreen", .read = &HomeLayout::ReadScreen, .check = nullptr},
    {.type = "notice", .read = &HomeLayout::ReadNotice, .check = &HomeLayout::Check},
    {.type = "mapRow", .read = &StageMapLayout::ReadRow, .check = nullptr},
    {.type = "mapStage", .read = &StageMapLayout::ReadStage, .check = nullptr},
    {.type = "mapPart", .read = &StageMapLayout::ReadPart, .check = &StageMapLayout::Check},
    {.type = "mapWidget", .read = &StageMapLayout::ReadWidget, .check = nullptr},
    {.type = "rewardShop", .read = &RewardLayout::ReadShop, .check = nullptr},
    {.type = "gift", .read = &RewardLayout::ReadGift, .check = &RewardLayout::Check},
};

const ContentDataKind* ContentKindOf(std::string_view type) {
    for (const ContentDataKind& kind : kContentDataKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

std::unique_ptr<ContentData>& ContentInUse() {
    static std::unique_ptr<ContentData> data;
    return data;
}

bool ContentReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = std::move(bytes).str();
    return !in.bad();
}

// The id as the duplicate check compares it: a text or a whole number.
std::string ContentIdOf(const json& id) {
    return id.is_string() ? id.get<std::string>() : id.dump();
}

class ContentLoader {
public:
    explicit ContentLoader(ContentData& data) : data_(data) {}

    void LoadFile(const DataFile& file) {
        const json& root = file.root();
        if (!root.is_array()) {
            errors_.Fail(file, root, "a data file holds a list of records");
            return;
        }
        for (const json& object : root) {
            if (errors_.failed()) return;
            LoadRecord(file, object);
        }
    }

    DataErrors& errors() { return errors_; }

private:
    void LoadRecord(const DataFile& file, const json& object) {
        if (!object.is_object()) {
            errors_.Fail(file, object, "a record is an object");
            return;
        }
        DataRecord record(file, object, errors_);
        const std::string type = record.String("type");
        if (errors_.failed()) return;
        const ContentDataKind* kind = ContentKindOf(type);
        if (!kind) {
            record.Fail(object.at("type"), "unknown type \"" + type + "\"");
            return;
        }
        if (!NewId(file, record, object, type)) return;
        kind->read(record, data_);
        record.Finish();
    }

    // Marks the id as read for the record's reader.
    bool NewId(const DataFile& file, DataRecord& record, const json& object, const std::string& type) {
        const auto id = object.find("id");
        if (id == object.end() || !(id->is_string() || id->is_number_integer())) {
            record.String("id");
            return false;
        }
        const auto [first, added] = seen_.try_emplace({type, ContentIdOf(*id)}, &file, &*id);
        if (!added) {
            errors_.Fail(file, *id,
                         "duplicate " + type + " \"" + ContentIdOf(*id) + "\" (first at " +
                             first->second.first->Where(*first->second.second) + ")");
            return false;
        }
        return true;
    }

    ContentData& data_;
    DataErrors errors_;
    std::map<std::pair<std::string, std::string>, std::pair<const DataFile*, const json*>> seen_;
};

struct ParsedDataFile {
    std::optional<DataFile> file;
    std::string error;
};

ParsedDataFile ParseDataFile(std::filesystem::path path) {
    ParsedDataFile parsed;
    std::string text;
    if (!ContentReadText(path, text)) {
        parsed.error = path.string() + ":1:1: cannot read the file";
        return parsed;
    }
    parsed.file = DataFile::Parse(path.string(), std::move(text), parsed.error);
    return parsed;
}

std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (std::filesystem::directory_iterator it(folder, failure), end; !failure && it != end;
         it.increment(failure))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (failure) error = folder.string() + ": cannot read the content folder: " + failure.message();
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

ContentData::ReadResult ContentData::Read(const std::filesystem::path& folder) {
    std::string error;
    const std::vector<std::filesystem::path> paths = ContentFiles(folder, error);
    if (!error.empty()) return {nullptr, error};
    // The records keep pointing into their files' trees until the checks are done.
    std::vector<DataFile> files;
    files.reserve(paths.size());
    auto data = std::make_unique<ContentData>();
    data->folder = folder.string();
    ContentLoader loader(*data);
    for (const std::filesystem::path& path : paths) {
        ParsedDataFile parsed = ParseDataFile(path);
        if (!parsed.file) return {nullptr, parsed.error};
        files.push_back(std::move(*parsed.file));
        loader.LoadFile(files.back());
        if (loader.errors().failed()) return {nullptr, loader.errors().first()};
    }
    for (const ContentDataKind& kind : kContentDataKinds)
        if (kind.check && !loader.errors().failed()) kind.check(*data, loader.errors());
    if (loader.errors().failed()) return {nullptr, loader.errors().first()};
    return {std::move(data), {}};
}

bool ContentData::Use(const std::filesystem::path& folder, std::string& error) {
    ReadResult read = Read(folder);
    if (!read.data) {
        error = std::move(read.error);
        return false;
    }
    ContentInUse() = std::move(read.data);
    return true;
}

const ContentData& ContentData::Current() {
    if (!ContentInUse()) {
        std::string error;
        if (!Use(DefaultFolder(), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(2);
        }
    }
    return *ContentInUse();
}

std::filesystem::path ContentData::DefaultFolder() {
    std::error_code failure;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (!failure) {
        std::filesystem::path installed = binary.parent_path() / "content" / "data";
        if (std::filesystem::is_directory(installed, failure)) return installed;
    }
    return FERN_CONTENT_DIR;
}

const EnemyPrefabs::Record* ContentData::FindEnemy(std::string_view id) const {
    const auto found =
        std::find_if(enemies.begin(), enemies.end(), [id](const auto& enemy) { return enemy.id == id; });
    return found == enemies.end() ? nullptr : &*found;
}

const EquipmentItems::Record* ContentData::FindItem(std::string_view id) const {
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const auto& item) { return item.id.name == id; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace fern::content
