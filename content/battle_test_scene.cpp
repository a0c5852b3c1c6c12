/*
 * Builds a small battle in code, with its positions taken from the practiceField record: ReadField
 * fills the Field members through a name table, and Places hands them to the helpers that place
 * objects. Build runs the helpers in a fixed order: camera, effects and aim line, then heroes,
 * roster, companion spot and enemies, with the HUD last if asked for. Two flags override other
 * options: formation leaves heroes and heroKinds unused, and stages leaves enemies, freeSlots and
 * enemyPrefab unused.
 */
#include "content/battle_test_scene.h"

#include <algorithm>
#include <string>

#include "battle/companions/character_preview.h"
#include "battle/heroes/hero_unit.h"
#include "battle/units/battle_names.h"
#include "battle/units/enemy_manager.h"
#include "battle/units/hero_roster.h"
#include "content/battle_hud_content.h"
#include "content/battle_rig.h"
#include "content/content_data.h"
#include "content/drill_wave.h"
#include "content/hero_prefabs.h"
#include "content/layout_fields.h"
#include "content/stage_clear_rig.h"
#include "content/stage_layouts.h"
#include "content/unit_prefabs.h"
#include "core/hero_type.h"
#include "platform/base/enum_names.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/render/camera.h"

namespace fern::content {

using battle::BattleNames;
using platform::GameObject;
using platform::Resources;
using platform::Vector3;

namespace {

constexpr int kMaxHeroes = 4;

using Field = BattleTestScene::Field;

// Pairs a name in the record with the float it fills, so a new position needs both a Field member
// and an entry here.
constexpr LayoutField<Field> kFieldFields[] = {
    {.name = "fieldY", .number = &Field::fieldY},   {.name = "heroX", .number = &Field::heroX},
    {.name = "enemyX", .number = &Field::enemyX},   {.name = "spacing", .number = &Field::spacing},
    {.name = "cameraZ", .number = &Field::cameraZ},
};

// Looks the data up again at every call, so a scene is built from the content that is current at
// that moment.
const Field& Places() {
    return ContentData::Current().practiceField;
}

void AddTestCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(std::string(platform::kMainCameraTag));
    camera->transform()->SetPosition({0.0f, 0.0f, Places().cameraZ});
    camera->AddComponent<platform::Camera>();
}

// Heroes line up from heroX towards smaller x, one spacing apart: with heroX -2 and spacing 1.5,
// three stand at -2, -3.5 and -5. A count above four is cut to four, and zero or less adds none.
// Kinds are numbered from 1, hence the i + 1.
void AddHeroes(int count, bool heroKinds) {
    for (int i = 0; i < std::min(count, kMaxHeroes); ++i) {
        const Field& places = Places();
        const Vector3 at{places.heroX - places.spacing * static_cast<float>(i), places.fieldY, 0.0f};
        const auto kind = static_cast<core::HeroType>(i + 1);
        GameObject* prefab =
            Resources::LoadPrefab(heroKinds ? HeroPrefabs::Name(kind) : UnitPrefabs::drillHero);
        GameObject* hero = platform::Instantiate(prefab, at, platform::Quaternion::identity());
        hero->SetName(std::string(platform::EnumName(kind)));
        hero->GetComponent<battle::HeroUnit>()->heroType = static_cast<core::HeroType>(i + 1);
    }
}

// The drag's line, resting at its default size until a hero is dragged.
// Where the companion chosen for battle stands; with none chosen it stays empty.
void AddCompanionSpot() {
    GameObject* spot = GameObject::Create("CompanionSpot");
    // One spacing from the first hero on the side away from the others: with heroX -2 and spacing
    // 1.5 that is x -0.5.
    spot->transform()->SetPosition({Places().heroX + Places().spacing, Places().fieldY, 0.0f});
    spot->AddComponent<battle::CharacterPreview>();
}

constexpr int kAnyStage = 2;
constexpr int kTokenStagesOnly = 1;

// Slots run the opposite way to the heroes: with enemyX 2 and spacing 1.5, slots 0, 1 and 2 stand
// at 2, 3.5 and 5.
Vector3 SlotAt(int index) {
    const Field& places = Places();
    return {places.enemyX + places.spacing * static_cast<float>(index), places.fieldY, 0.0f};
}

// The wave fills the first slots; the manager summons into any of them, as a stage's spawner hands it its
// layout's slots.
void AddEnemies(int count, int freeSlots, std::string_view prefab) {
    GameObject* manager = GameObject::Create(std::string(BattleNames::enemyManagerObject));
    auto* enemies = manager->AddComponent<battle::EnemyManager>();
    enemies->modeFilter = kAnyStage;
    auto* wave = GameObject::Create("Wave")->AddComponent<DrillWave>();
    wave->prefabName = std::string(prefab);
    for (int i = 0; i < count + freeSlots; ++i) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i));
        slot->transform()->SetParent(manager->transform(), false);
        slot->transform()->SetPosition(SlotAt(i));
        // The wave gets the first count slots and the manager gets them all: with count 1 and
        // freeSlots 2, the wave holds Slot0 and the manager Slot0 to Slot2.
        if (i < count) wave->slots.emplace_back(slot->transform());
        enemies->slots.emplace_back(slot->transform());
    }
}

void AddStageManagers() {
    const std::string_view drill = UnitPrefabs::drillEnemy;
    GameObject* ordinary = GameObject::Create(std::string(BattleNames::enemyManagerObject));
    ordinary->AddComponent<battle::EnemyManager>();
    // Layouts are added in stage order, stage 0 first. Within a wave, a name's position is its
    // slot, so the empty name in stage 1's second wave keeps slot 0 free while the two enemies
    // take slots 1 and 2.
    StageLayouts::Add(ordinary->transform(), {.slots = {SlotAt(0)}, .waves = {{drill}}});
    StageLayouts::Add(ordinary->transform(), {.slots = {SlotAt(0), SlotAt(1), SlotAt(2)},
                                              .waves = {{drill, drill}, {"", drill, drill}, {drill}}});
    GameObject* token = GameObject::Create(std::string(BattleNames::tokenEnemyManagerObject));
    token->AddComponent<battle::EnemyManager>()->modeFilter = kTokenStagesOnly;
    StageLayouts::Add(token->transform(), {.slots = {SlotAt(0)}, .waves = {{drill}}});
}

}  // namespace

void BattleTestScene::Build(Layout layout) {
    AddTestCamera();
    BattleRig::AddEffectSpawner();
    BattleRig::AddAimLine();
    // As the party formation places them in its awake: the heroes hear each phase before the roster.
    if (layout.formation) {
        BattleHudContent::AddFormation();
    } else {
        AddHeroes(layout.heroes, layout.heroKinds);
    }
    GameObject::Create(std::string(BattleNames::rosterObject))->AddComponent<battle::HeroRoster>();
    AddCompanionSpot();
    if (layout.stages) {
        AddStageManagers();
        StageClearRig::AddBanner();
        StageClearRig::AddPopup();
    } else {
        AddEnemies(layout.enemies, layout.freeSlots, layout.enemyPrefab);
    }
    if (layout.hud) BattleHudContent::AddHud();
}

void BattleTestScene::ReadField(DataRecord& record, ContentData& data) {
    ReadLayoutRecord(record, data.practiceField, "practiceField", kFieldFields);
}

void BattleTestScene::CheckField(ContentData& data, DataErrors& errors) {
    CheckLayoutRecord(data.practiceField.read, "practiceField", data, errors);
}

}  // namespace fern::content
