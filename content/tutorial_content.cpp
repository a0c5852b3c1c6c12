/*
 * Turns the tutorial records of the data files into live objects in the battle or home scene. Read
 * stores the records and Check holds them against kTutorialKinds, the table that says which scene
 * a tutorial belongs to, how many parts it takes and which function wires it. AddTutorials then
 * resolves the named scene objects, makes the hints and the owner, and calls that function. Parts
 * are known by their position in the record's lists, so the order in the data files matters, and
 * the scene's own objects have to exist before the tutorials are added.
 */
#include "content/tutorial_content.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "content/content_data.h"
#include "content/menu_builder.h"
#include "menus/tutorials/battle_item_tutorial.h"
#include "menus/tutorials/early_stage_hint.h"
#include "menus/tutorials/equip_tutorial.h"
#include "menus/tutorials/first_battle_tutorial.h"
#include "menus/tutorials/first_stage_hints.h"
#include "menus/tutorials/inventory_tutorial_pointer.h"
#include "menus/tutorials/level_hint.h"
#include "menus/tutorials/rate_prompt.h"
#include "menus/tutorials/recruit_tutorial.h"
#include "menus/tutorials/recruit_tutorial_hint.h"
#include "menus/tutorials/skill_tutorial.h"
#include "menus/tutorials/stage_prompt_panel.h"
#include "menus/tutorials/stat_point_tutorial.h"
#include "menus/tutorials/tutorial_pointer.h"
#include "menus/tutorials/tutorial_trigger.h"
#include "platform/base/log.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/selectable.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::content {

using platform::GameObject;
using platform::Ref;

namespace {

enum class TutorialScene { Home, Battle };

// What one tutorial's record wires: the made hints and the scene objects, each in field order.
struct TutorialParts {
    // Takes the tutorial's component, added by its wiring function.
    GameObject* owner = nullptr;
    const TutorialContent::Record* record = nullptr;
    std::vector<Ref<GameObject>> controls;
    std::vector<Ref<GameObject>> hints;
    std::vector<Ref<GameObject>> objects;

    // An index past the end gives an empty Ref, the same as a name that was not found, so the
    // wiring functions can ask for parts without checking the lists first.
    Ref<GameObject> Hint(std::size_t i) const { return i < hints.size() ? hints[i] : Ref<GameObject>{}; }
    Ref<GameObject> Object(std::size_t i) const {
        return i < objects.size() ? objects[i] : Ref<GameObject>{};
    }
    platform::Behaviour* BehaviourOf(std::size_t i) const {
        GameObject* object = Object(i).get();
        // An object missing from the scene leaves the component field null.
        if (!object) return nullptr;
        // A control's touch component when it has one, else its first behaviour.
        if (auto* touch = object->GetComponent<platform::Selectable>()) return touch;
        return object->GetComponent<platform::Behaviour>();
    }
};

template <class T>
T* AddSteps(TutorialParts& parts) {
    // Shared start of the wiring functions whose component takes controls. The list is copied
    // whole, empty entries included, so the component's indexes match those of the record.
    T* tutorial = parts.owner->AddComponent<T>();
    tutorial->controls = parts.controls;
    return tutorial;
}

void WireFirstBattle(TutorialParts& parts) {
    auto* tutorial = AddSteps<ui::FirstBattleTutorial>(parts);
    tutorial->infoHint = parts.Hint(0);
    tutorial->dragHint = parts.Hint(1);
    tutorial->preAttackHint = parts.Hint(2);
    tutorial->postAttackHint = parts.Hint(3);
    // The field takes a transform and not the object, so the hint has to be looked at before it is
    // followed.
    if (GameObject* hand = parts.Hint(4).get()) tutorial->dragHand = hand->transform();
    // The hint before the first attack is up from the start; the one after it comes with the attack.
    if (GameObject* before = parts.Hint(2).get()) before->SetActive(true);
}

void WireFirstStageHints(TutorialParts& parts) {
    auto* hints = AddSteps<ui::FirstStageHints>(parts);
    hints->firstHint = parts.Hint(0);
    hints->firstArrow = parts.Hint(1);
    hints->secondArrow = parts.Hint(2);
}

void WireBattleItem(TutorialParts& parts) {
    auto* tutorial = AddSteps<ui::BattleItemTutorial>(parts);
    tutorial->introHint = parts.Hint(0);
    tutorial->bagArrow = parts.Hint(1);
    tutorial->hand = parts.Hint(2);
    tutorial->skillHint = parts.Hint(3);
    tutorial->attackHint = parts.Hint(4);
    tutorial->skillTarget = parts.Object(0);
    // AddTutorials makes each hint inactive, so one that must be up from the start is switched on
    // here.
    if (GameObject* skill = parts.Hint(3).get()) skill->SetActive(true);
}

void WireTrigger(TutorialParts& parts) {
    auto* trigger = AddSteps<ui::TutorialTrigger>(parts);
    trigger->hintObject = parts.Hint(0);
    trigger->hand = parts.Hint(1);
}

void WireLevelHint(TutorialParts& parts) {
    AddSteps<ui::LevelHint>(parts)->hintObject = parts.Hint(0);
}

void WireStagePrompt(TutorialParts& parts) {
    auto* prompt = AddSteps<ui::StagePromptPanel>(parts);
    prompt->promptWindow = parts.Hint(0);
    prompt->promptHighlight = parts.Hint(1);
    // Objects 0 and 1 are the locked ones and 2 is the closed one; swapping them in the data would
    // swap their roles without an error.
    prompt->lockedComponentA = parts.BehaviourOf(0);
    prompt->lockedComponentB = parts.BehaviourOf(1);
    prompt->closedComponent = parts.BehaviourOf(2);
}

void WireEquip(TutorialParts& parts) {
    auto* tutorial = AddSteps<ui::EquipTutorial>(parts);
    tutorial->firstHint = parts.Hint(0);
    tutorial->firstArrow = parts.Hint(1);
    tutorial->secondArrow = parts.Hint(2);
    tutorial->thirdArrow = parts.Hint(3);
    tutorial->hiddenObject = parts.Object(0);
}

void WireInventoryPointer(TutorialParts& parts) {
    auto* pointer = AddSteps<ui::InventoryTutorialPointer>(parts);
    pointer->pointerHint = parts.Hint(0);
    pointer->dragFrom = parts.Object(0);
    pointer->dragTo = parts.Object(1);
    pointer->blockedObject = parts.Object(2);
}

void WireStatPoint(TutorialParts& parts) {
    auto* tutorial = AddSteps<ui::StatPointTutorial>(parts);
    tutorial->panel = parts.Hint(0);
    // The first hint is the panel and the other five are the steps, so step 0 is hint 1 of the
    // record. This needs at least one hint, which Check ensures by asking for exactly six.
    tutorial->hints.assign(parts.hints.begin() + 1, parts.hints.end());
}

void WireSkill(TutorialParts& parts) {
    auto* tutorial = AddSteps<ui::SkillTutorial>(parts);
    tutorial->hint1 = parts.Hint(0);
    tutorial->hint2 = parts.Hint(1);
    tutorial->hint3 = parts.Hint(2);
    tutorial->hint4 = parts.Hint(3);
    tutorial->hint5 = parts.Hint(4);
    tutorial->hint6 = parts.Hint(5);
    tutorial->hint7 = parts.Hint(6);
    tutorial->lockedComponent = parts.BehaviourOf(0);
}

void WireRecruit(TutorialParts& parts) {
    auto* tutorial = AddSteps<ui::RecruitTutorial>(parts);
    tutorial->panel = parts.Hint(0);
    // Split as in WireStatPoint: of the seven hints one is the panel and six are steps.
    tutorial->hints.assign(parts.hints.begin() + 1, parts.hints.end());
}

void WireRecruitHint(TutorialParts& parts) {
    auto* hint = AddSteps<ui::RecruitTutorialHint>(parts);
    hint->hintObject = parts.Hint(0);
    if (GameObject* target = parts.Object(0).get()) hint->moveTarget = target->transform();
    hint->colliderObject = parts.Object(1);
}

void WireEarlyStageHint(TutorialParts& parts) {
    // The hint was made under the shared hints object; it moves under the owner here, keeping its
    // local placement.
    AddSteps<ui::EarlyStageHint>(parts);
    // Its tapping hint is a child of its own, found by name.
    if (GameObject* child = parts.Hint(0).get())
        child->transform()->SetParent(parts.owner->transform(), false);
}

void WireTutorialPointer(TutorialParts& parts) {
    auto* pointer = AddSteps<ui::TutorialPointer>(parts);
    // Stage is 0 when the record does not give one.
    pointer->stageNumber = parts.record->stage;
    // The pointer's picture shows only while it points.
    parts.owner->AddComponent<platform::Image>()->SetEnabled(false);
}

void WireRatePrompt(TutorialParts& parts) {
    // Added directly and not through AddSteps, as the prompt is given no controls.
    auto* prompt = parts.owner->AddComponent<ui::RatePrompt>();
    prompt->panel = parts.Hint(0);
    if (GameObject* shade = parts.Hint(1).get()) prompt->backdrop = shade->AddComponent<platform::Image>();
}

// Each tutorial: where it lives, how many controls its steps index (the highest index used, plus one),
// how many hints and scene objects it takes, and how it is wired.
struct TutorialKind {
    std::string_view id;
    TutorialScene scene;
    std::size_t controlsUsed;
    std::size_t hints;
    std::size_t objects;
    void (*wire)(TutorialParts&);
};

// The counts have to follow the wiring functions. EquipTutorial, for example, reads hints 0 to 3
// and object 0, hence 4 and 1, and its 12 controls mean that index 11 is the highest its steps
// use. A new row also makes a record of that id compulsory, since Check looks for one for each
// row.
constexpr TutorialKind kTutorialKinds[] = {
    {"FirstBattleTutorial", TutorialScene::Battle, 0, 5, 0, &WireFirstBattle},
    {"FirstStageHints", TutorialScene::Battle, 0, 3, 0, &WireFirstStageHints},
    {"BattleItemTutorial", TutorialScene::Battle, 0, 5, 1, &WireBattleItem},
    {"TutorialTrigger", TutorialScene::Battle, 0, 2, 0, &WireTrigger},
    {"LevelHint", TutorialScene::Battle, 0, 1, 0, &WireLevelHint},
    {"StagePromptPanel", TutorialScene::Battle, 0, 2, 3, &WireStagePrompt},
    {"EquipTutorial", TutorialScene::Home, 12, 4, 1, &WireEquip},
    {"InventoryTutorialPointer", TutorialScene::Home, 0, 1, 3, &WireInventoryPointer},
    {"StatPointTutorial", TutorialScene::Home, 18, 6, 0, &WireStatPoint},
    {"SkillTutorial", TutorialScene::Home, 19, 7, 1, &WireSkill},
    {"RecruitTutorial", TutorialScene::Home, 21, 7, 0, &WireRecruit},
    {"RecruitTutorialHint", TutorialScene::Home, 0, 1, 2, &WireRecruitHint},
    {"EarlyStageHint", TutorialScene::Home, 0, 1, 0, &WireEarlyStageHint},
    {"TutorialPointer", TutorialScene::Home, 0, 0, 0, &WireTutorialPointer},
    {"RatePrompt", TutorialScene::Home, 0, 2, 0, &WireRatePrompt},
};

// Null for an unknown id: Check reports it, while AddTutorials passes over the record.
const TutorialKind* KindNamed(std::string_view id) {
    for (const TutorialKind& kind : kTutorialKinds)
        if (kind.id == id) return &kind;
    return nullptr;
}

std::vector<std::string> TextsOf(DataRecord& record, std::string_view field) {
    std::vector<std::string> texts;
    for (const DataName& name : record.Names(field))
        texts.push_back(name.name);
    return texts;
}

std::vector<Ref<GameObject>> Resolve(const std::string& tutorial, const std::vector<std::string>& names,
                                     std::string_view list) {
    // Gives one entry for each name, so positions survive a gap. From "A", "" and "C", with no "C"
    // in the scene, come three entries of which only the first is set. The empty name is a
    // deliberate gap and stays silent; the missing one is logged.
    std::vector<Ref<GameObject>> found;
    for (const std::string& name : names) {
        GameObject* object = name.empty() ? nullptr : TutorialContent::FindInScene(name);
        if (!name.empty() && !object)
            platform::Log::Warning(tutorial + ": the scene has no " + std::string(list) + " \"" + name +
                                   "\"; skipped");
        found.emplace_back(object);
    }
    return found;
}

// Home tutorials are canvas widgets, under the home canvas; battle ones are world objects.
GameObject* MakePart(const std::string& name, GameObject* parent, TutorialScene scene) {
    // Both ways put the part under the given parent, which must not be null.
    if (scene == TutorialScene::Home) return MenuBuilder::Widget(name, parent);
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

GameObject* OwnerParent(const TutorialContent::Record& record, GameObject* root) {
    // Lets a record put its owner under an object of the scene. A parent that cannot be found
    // costs a warning and the special place, not the tutorial.
    if (record.parent.empty()) return root;
    if (GameObject* parent = TutorialContent::FindInScene(record.parent)) return parent;
    platform::Log::Warning(record.id.name + ": the scene has no parent \"" + record.parent +
                           "\"; placed with the others");
    return root;
}

void AddTutorials(TutorialScene scene, GameObject* container) {
    const ContentData& data = ContentData::Current();
    // With a container the root is a widget on that canvas; without one it is a world object at
    // the top of the scene.
    GameObject* root =
        container ? MenuBuilder::Widget("Tutorials", container) : GameObject::Create("Tutorials");
    for (const TutorialContent::Record& record : data.tutorials) {
        const TutorialKind* kind = KindNamed(record.id.name);
        // Both scenes share one list of records, so each call picks out its own.
        if (!kind || kind->scene != scene) continue;
        TutorialParts parts;
        parts.record = &record;
        // Names are looked up before this record's hints and owner are made. The search takes the
        // newest object first, so a hint named like a control would otherwise be found in its
        // place. Parts of earlier records are already there and can be found.
        parts.controls = Resolve(record.id.name, record.controls, "control");
        parts.objects = Resolve(record.id.name, record.objects, "object");
        // Hints get a parent of their own, such as "EquipTutorialHints", apart from the owner.
        // They stay under the root even when the record places the owner elsewhere, and do not go
        // dark with it.
        GameObject* hintRoot = MakePart(record.id.name + "Hints", root, scene);
        for (const std::string& name : record.hints) {
            GameObject* hint = MakePart(name, hintRoot, scene);
            // Has to come before the wiring, which switches some hints back on.
            hint->SetActive(false);
            parts.hints.emplace_back(hint);
        }
        // The owner comes after the hints, so that all parts are ready when the wiring adds the
        // component.
        parts.owner = MakePart(record.id.name, OwnerParent(record, root), scene);
        kind->wire(parts);
    }
}

}  // namespace

void TutorialContent::Read(DataRecord& record, ContentData& data) {
    Record read;
    read.id = record.Name("id");
    // Only the id is compulsory. A list left out reads as empty, and Check decides later whether
    // that tutorial can do without it.
    read.controls = record.Has("controls") ? TextsOf(record, "controls") : std::vector<std::string>{};
    read.hints = record.Has("hints") ? TextsOf(record, "hints") : std::vector<std::string>{};
    read.objects = record.Has("objects") ? TextsOf(record, "objects") : std::vector<std::string>{};
    read.stage = record.Has("stage") ? record.Int("stage") : 0;
    read.parent = record.Has("parent") ? record.String("parent") : std::string{};
    data.tutorials.push_back(std::move(read));
}

// Stops at the first problem, so mending one record may bring up the next.
void TutorialContent::Check(ContentData& data, DataErrors& errors) {
    for (const Record& record : data.tutorials) {
        const TutorialKind* kind = KindNamed(record.id.name);
        if (!kind) {
            record.id.Fail(errors, "unknown tutorial \"" + record.id.name + "\"");
            return;
        }
        // Spare controls are allowed, too few are not. EquipTutorial with 11 controls fails, and
        // the message says that it uses control 11 while its list has 11, the last being number
        // 10. A kind that uses none cannot get in here, so the subtraction below stays above zero.
        if (record.controls.size() < kind->controlsUsed) {
            record.id.Fail(errors, record.id.name + " uses control " +
                                       std::to_string(kind->controlsUsed - 1) + "; its controls list has " +
                                       std::to_string(record.controls.size()));
            return;
        }
        // Hints and objects must match exactly, since the wiring functions give each position a
        // fixed role. Only the counts are compared; whether the named objects exist shows when the
        // scene is built.
        if (record.hints.size() != kind->hints || record.objects.size() != kind->objects) {
            record.id.Fail(errors, record.id.name + " takes " + std::to_string(kind->hints) + " hints and " +
                                       std::to_string(kind->objects) + " objects");
            return;
        }
    }
    // The other direction: the loop above finds records without a kind, this one finds kinds
    // without a record.
    for (const TutorialKind& kind : kTutorialKinds) {
        const bool present = std::any_of(data.tutorials.begin(), data.tutorials.end(),
                                         [&kind](const Record& record) { return record.id.name == kind.id; });
        if (!present) {
            errors.Fail(data.folder, "no tutorial \"" + std::string(kind.id) + "\"");
            return;
        }
    }
}

void TutorialContent::AddToBattle() {
    // No canvas here, which makes the root a world object.
    AddTutorials(TutorialScene::Battle, nullptr);
}

void TutorialContent::AddToHome(GameObject* canvas) {
    AddTutorials(TutorialScene::Home, canvas);
}

// Takes a name or a path: for "Panel/Row/Button" it looks for an object named "Panel" and then for
// "Row/Button" below it. Whether an object is active is not asked, so hidden ones are found too.
// Null when nothing matches or no engine is running.
GameObject* TutorialContent::FindInScene(std::string_view path) {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return nullptr;
    const std::size_t slash = path.find('/');
    // Without a slash the position is npos, and the substring is then the whole path.
    const std::string_view first = path.substr(0, slash);
    // Newest first: the scene being built comes after anything kept from before.
    const auto& objects = engine->objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const auto& object = *it;
        // Templates are passed over, so that a tutorial is not wired to a pattern instead of an
        // object in the scene.
        if (object->isTemplate() || object->name() != first) continue;
        if (slash == std::string_view::npos) return object.get();
        // When this object has no such child the search goes on, as an older object of the same
        // name may have it.
        platform::Transform* below = object->transform()->Find(path.substr(slash + 1));
        if (below) return below->gameObject();
    }
    return nullptr;
}

}  // namespace fern::content
