#include "content/content_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "content/data_file.h"
#include "content/data_record.h"
#include "content/data_value.h"
#include "content/field_count.h"
#include "platform/base/ordered_work.h"

namespace fern::content {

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
    {.type = "battleHud", .read = &BattleHudContent::ReadLayout, .check = &BattleHudContent::CheckLayout},
    {.type = "stageClear", .read = &StageClearRig::ReadLayout, .check = &StageClearRig::CheckLayout},
    {.type = "practiceField", .read = &BattleTestScene::ReadField, .check = &BattleTestScene::CheckField},
    {.type = "effects", .read = &EffectPrefabs::ReadLook, .check = &EffectPrefabs::CheckLook},
    {.type = "pickups", .read = &PickupPrefabs::ReadLook, .check = &PickupPrefabs::CheckLook},
    {.type = "unitPopups", .read = &UnitPopupsContent::ReadLayout, .check = &UnitPopupsContent::CheckLayout},
    {.type = "companion", .read = &CompanionPrefabs::Read, .check = &CompanionPrefabs::Check},
    {.type = "companionText", .read = &CompanionTextTable::Read, .check = &CompanionTextTable::Check},
    {.type = "enemy", .read = &EnemyPrefabs::Read, .check = &EnemyPrefabs::Check},
    {.type = "gearAttachment", .read = &HeroGearLook::Read, .check = nullptr},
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

// The whole file in one read, into a text of its size: a file descriptor, not a stream, which would buffer
// what is read in one go anyway. Opened without waiting, so that a pipe of the name is refused rather than
// waited on.
bool ContentReadText(const std::filesystem::path& path, std::string& text) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return false;
    struct stat status {};
    bool whole = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    if (whole) {
        const auto size = static_cast<std::size_t>(status.st_size);
        // Read on to the file's end, a byte past its size at the most: a byte more means the file grew since
        // its size was taken.
        text.resize(size + 1);
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t got = ::read(file, text.data() + done, text.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        whole = done == size;
        text.resize(size);
    }
    ::close(file);
    return whole;
}

// The id as the duplicate check compares it: a text or a whole number.
std::string ContentIdOf(const DataValue& id) {
    if (id.IsText()) return std::string(id.Text());
    return id.type() == DataValue::Type::Unsigned ? std::to_string(id.Unsigned())
                                                  : std::to_string(id.Integer());
}

template <class T>
void Append(std::vector<T>& to, std::vector<T>& from) {
    if (to.empty()) {
        to = std::move(from);
        return;
    }
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// A type with one record only: a part that read it brings it.
template <class Layout>
void Adopt(Layout& to, Layout& from) {
    if (from.read) to = std::move(from);
}

template <class Owner, class... Lists>
void AppendEach(Owner& to, Owner& from, Lists... lists) {
    (Append(to.*lists, from.*lists), ...);
}

// The types with one record only.
constexpr auto kOneRecordTypes =
    std::make_tuple(&ContentData::battleHud, &ContentData::stageClear, &ContentData::practiceField,
                    &ContentData::effects, &ContentData::pickups, &ContentData::unitPopups);

// True when both hold the record of a type that has one only.
bool BothRead(const ContentData& a, const ContentData& b) {
    return std::apply([&](auto... type) { return (((a.*type).read && (b.*type).read) || ...); },
                      kOneRecordTypes);
}

// Appends the records of a part that loaded on its own to those loaded before, member by member.
void MergeContent(ContentData& to, ContentData& from) {
    static_assert(FieldCount::Of<ContentData>() == 26, "a new member of ContentData is merged here");
    static_assert(FieldCount::Of<HomeLayout::Records>() == 6,
                  "a new member of the home's records is merged here");
    static_assert(FieldCount::Of<StageMapLayout::Records>() == 4,
                  "a new member of the map's records is merged here");
    static_assert(FieldCount::Of<RewardLayout::Records>() == 2, "a new member of the rewards is merged here");
    using C = ContentData;
    AppendEach(to, from, &C::enemies, &C::heroes, &C::items, &C::layouts, &C::stages, &C::skeletons,
               &C::sounds, &C::music, &C::sprites, &C::battleItems, &C::texts, &C::companions,
               &C::companionTexts, &C::skills, &C::gearAttachments, &C::tutorials);
    using Home = HomeLayout::Records;
    AppendEach(to.home, from.home, &Home::buttons, &Home::tabs, &Home::currencyLabels, &Home::currencyIcons,
               &Home::screens, &Home::notices);
    using Map = StageMapLayout::Records;
    AppendEach(to.map, from.map, &Map::rows, &Map::stages, &Map::parts, &Map::widgets);
    AppendEach(to.rewards, from.rewards, &RewardLayout::Records::shops, &RewardLayout::Records::gifts);
    std::apply([&](auto... type) { (Adopt(to.*type, from.*type), ...); }, kOneRecordTypes);
}

// A record's type and id, as views of the type table and of the file's tree, which outlive the load.
struct ContentIdKey {
    const ContentDataKind* kind;
    const DataValue* id;

    bool operator==(const ContentIdKey& other) const {
        if (kind != other.kind || id->type() != other.id->type()) return false;
        switch (id->type()) {
            case DataValue::Type::Text:
                return id->Text() == other.id->Text();
            case DataValue::Type::Unsigned:
                return id->Unsigned() == other.id->Unsigned();
            default:
                return id->Integer() == other.id->Integer();
        }
    }
};

std::size_t ContentIdHashOf(const ContentIdKey& key) {
    const std::size_t value =
        key.id->IsText() ? std::hash<std::string_view>{}(key.id->Text())
                         : std::hash<std::uint64_t>{}(key.id->type() == DataValue::Type::Unsigned
                                                          ? key.id->Unsigned()
                                                          : static_cast<std::uint64_t>(key.id->Integer()));
    return value ^ (std::hash<const void*>{}(key.kind) << 1);
}

// Every record's type and id seen so far, in an open table: a few hundred records, and no allocation for
// each as a node-based map would make.
class ContentIdTable {
public:
    struct Slot {
        ContentIdKey key{nullptr, nullptr};
        const DataFile* file = nullptr;
    };

    explicit ContentIdTable(std::size_t slots = 1024) : slots_(slots) {}

    // The slot of the record first seen with that key, or none when it is new (and kept from now on).
    const Slot* Add(const ContentIdKey& key, const DataFile& file) {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        Slot& slot = SlotOf(key);
        if (slot.file) return &slot;
        slot = {key, &file};
        ++used_;
        return nullptr;
    }

    bool Has(const ContentIdKey& key) { return SlotOf(key).file != nullptr; }

private:
    Slot& SlotOf(const ContentIdKey& key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = ContentIdHashOf(key) & mask;; at = (at + 1) & mask)
            if (!slots_[at].file || slots_[at].key == key) return slots_[at];
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.size() * 2));
        for (const Slot& slot : old)
            if (slot.file) SlotOf(slot.key) = slot;
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

// The records of one file, loaded into data of their own on the thread that parsed it; the loader of the
// whole folder then takes them over in file order.
struct ContentPart {
    ContentData data;
    // The type and id of every record, in the file's order.
    std::vector<ContentIdKey> ids;
};

class ContentLoader {
public:
    // `idSlots`: room for the ids of that many records before the table grows.
    explicit ContentLoader(ContentData& data, std::size_t idSlots = 1024) : data_(data), seen_(idSlots) {}

    void LoadFile(const DataFile& file) {
        const DataValue& root = file.root();
        if (!root.IsList()) {
            errors_.Fail(file, root, "a data file holds a list of records");
            return;
        }
        for (const DataValue& object : root) {
            if (errors_.failed()) return;
            LoadRecord(file, object);
        }
    }

    DataErrors& errors() { return errors_; }

    // The keys of the records loaded so far, in their order.
    std::vector<ContentIdKey> TakeIds() { return std::move(ids_); }

    // A part can be taken as it stands when none of its records clashes with those loaded before: a loaded
    // id, or a second record of a type that has one only. Otherwise its file is loaded again here, record by
    // record, which reports the clash as a load of one file after the other does.
    bool CanTake(const ContentPart& part) {
        for (const ContentIdKey& key : part.ids)
            if (seen_.Has(key)) return false;
        return !BothRead(part.data, data_);
    }

    void Take(ContentPart& part, const DataFile& file) {
        for (const ContentIdKey& key : part.ids)
            seen_.Add(key, file);
        MergeContent(data_, part.data);
    }

private:
    void LoadRecord(const DataFile& file, const DataValue& object) {
        if (!object.IsObject()) {
            errors_.Fail(file, object, "a record is an object");
            return;
        }
        DataRecord record(file, object, errors_);
        const std::string type = record.String("type");
        if (errors_.failed()) return;
        const ContentDataKind* kind = ContentKindOf(type);
        if (!kind) {
            record.Fail(record.ValueOf("type"), "unknown type \"" + type + "\"");
            return;
        }
        if (!NewId(file, record, object, *kind)) return;
        kind->read(record, data_);
        record.Finish();
    }

    // Leaves the id for the record's reader to read.
    bool NewId(const DataFile& file, DataRecord& record, const DataValue& object,
               const ContentDataKind& kind) {
        const DataValue* id = object.Find("id");
        if (!id || !(id->IsText() || id->IsWhole())) {
            record.String("id");
            return false;
        }
        if (const ContentIdTable::Slot* first = seen_.Add(ContentIdKey{&kind, id}, file)) {
            errors_.Fail(file, *id,
                         "duplicate " + std::string(kind.type) + " \"" + ContentIdOf(*id) + "\" (first at " +
                             first->file->Where(*first->key.id) + ")");
            return false;
        }
        ids_.push_back(ContentIdKey{&kind, id});
        return true;
    }

    ContentData& data_;
    DataErrors errors_;
    ContentIdTable seen_;
    std::vector<ContentIdKey> ids_;
};

// The threads that parse the data files at boot, the caller's among them: a few files each.
constexpr unsigned kParseThreads = 4;

// Room in a part's id table: more than any one file holds, and it grows beyond.
constexpr std::size_t kPartIdSlots = 256;

// On the heap, so the file stays where it is from its parse on: the records point to it.
struct ParsedDataFile {
    std::unique_ptr<DataFile> file;
    std::string error;
    // None when a record of the file does not load by itself: the file is loaded again in its turn, where
    // its fault is reported.
    std::unique_ptr<ContentPart> part;
};

ParsedDataFile ParseDataFile(std::filesystem::path path) {
    ParsedDataFile parsed;
    std::string text;
    if (!ContentReadText(path, text)) {
        parsed.error = path.string() + ":1:1: cannot read the file";
        return parsed;
    }
    std::optional<DataFile> file = DataFile::Parse(path.string(), std::move(text), parsed.error);
    if (!file) return parsed;
    parsed.file = std::make_unique<DataFile>(std::move(*file));
    auto part = std::make_unique<ContentPart>();
    ContentLoader loader(part->data, kPartIdSlots);
    loader.LoadFile(*parsed.file);
    if (loader.errors().failed()) return parsed;
    part->ids = loader.TakeIds();
    parsed.part = std::move(part);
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
    auto data = std::make_unique<ContentData>();
    data->folder = folder.string();
    ContentLoader loader(*data);
    // The records keep pointing to their files until the checks are done.
    std::vector<std::unique_ptr<DataFile>> files;
    files.reserve(paths.size());
    // The files are parsed, and their records loaded, side by side; the loads are taken over in file order,
    // so the records, and the first error reported, are those of one file after the other.
    std::optional<std::string> failure;
    platform::OrderedWork<ParsedDataFile>::Run(
        paths.size(), kParseThreads, [&paths](std::size_t index) { return ParseDataFile(paths[index]); },
        [&](std::size_t, ParsedDataFile& parsed) {
            if (!parsed.file) {
                failure = std::move(parsed.error);
                return false;
            }
            const DataFile& file = *files.emplace_back(std::move(parsed.file));
            if (parsed.part && loader.CanTake(*parsed.part))
                loader.Take(*parsed.part, file);
            else
                loader.LoadFile(file);
            if (loader.errors().failed()) failure = loader.errors().first();
            return !failure;
        });
    if (failure) return {nullptr, std::move(*failure)};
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
