/*
 * Turns a selected name into a current hero: the name is compared with the names of the child
 * objects, and the match is announced through HeroChanged, which the information panel, the
 * statistics panel and the unlock button listen to. The last selection is kept so that toggling
 * the hero panel can replay it.
 */
#include "menus/heroes/hero_select_list.h"

#include "battle/heroes/hero_unit.h"
#include "core/event_hub.h"
#include "core/hero_type.h"
#include "core/inventory.h"
#include "core/unit_info.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "widgets/selection_events.h"

namespace fern::ui {

using platform::Vector3;

// Takes direct children that are active at this moment and carry a HeroUnit; a child activated
// later is not in the list.
void HeroSelectList::Start() {
    heroes.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        platform::GameObject* child = transform()->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (auto* hero = child->GetComponent<battle::HeroUnit>()) heroes.emplace_back(hero);
    }
}

void HeroSelectList::OnEnable() {
    SelectionEvents::ItemSelected.Add(this, &HeroSelectList::OnItemSelected);
    SelectionEvents::SelectionCleared.Add(this, &HeroSelectList::OnSelectionCleared);
    core::EventHub::HeroPanelToggled.Add(this, &HeroSelectList::OnHeroPanelToggled);
}

void HeroSelectList::OnDisable() {
    SelectionEvents::ItemSelected.Remove(this, &HeroSelectList::OnItemSelected);
    SelectionEvents::SelectionCleared.Remove(this, &HeroSelectList::OnSelectionCleared);
    core::EventHub::HeroPanelToggled.Remove(this, &HeroSelectList::OnHeroPanelToggled);
}

void HeroSelectList::OnItemSelected(const SelectedItemInfo& info) {
    // Stored before the name is checked, so a name that matches nobody is replayed as well.
    lastSelection = info;
    // A name that is no hero kind (a page or a stored selection from elsewhere) selects nobody.
    if (!platform::ParseEnum<core::HeroType>(info.name))
        platform::Log::Warning("Hero list: '" + info.name + "' is no hero kind; nobody is selected");
    for (const auto& ref : heroes) {
        battle::HeroUnit* hero = ref.get();
        if (!hero) continue;
        // The object's name is the key, so it has to equal the name sent with the selection; the
        // recruit panel sends the enum name of the hero kind.
        if (hero->gameObject()->name() != info.name) {
            SetTint(*hero, greyTint);
            continue;
        }
        core::EventHub::RaiseHeroChanged(hero, hero->GetComponent<core::UnitInfo>());
        core::Inventory::SetHeroFilter(hero->HeroKind());
        const core::HeroStats* stats = hero->Stats();
        // A hero without statistics counts as locked.
        const bool unlocked = stats && stats->IsUnlocked();
        ShowLockMarker(!unlocked);
        SetTint(*hero, unlocked ? 1.0f : greyTint);
    }
}

void HeroSelectList::OnSelectionCleared() {
    ShowLockMarker(false);
}

void HeroSelectList::OnHeroPanelToggled(bool) {
    // Raising the event instead of calling the handler lets its other listeners follow too. An
    // empty name means there is no selection to replay.
    if (!lastSelection.name.empty()) SelectionEvents::RaiseItemSelected(lastSelection);
}

void HeroSelectList::ShowLockMarker(bool shown) {
    // Scaling leaves the marker's active state alone.
    if (lockMarker) lockMarker->transform()->SetLocalScale(shown ? Vector3::one() : Vector3::zero());
}

void HeroSelectList::SetTint(battle::HeroUnit& hero, float value) {
    platform::SkeletonAnimation* skeleton = hero.GearSkeleton();
    if (!skeleton) return;
    // Equal channels darken without changing the hue, and alpha is left as it is.
    skeleton->skeleton().r = value;
    skeleton->skeleton().g = value;
    skeleton->skeleton().b = value;
}

}  // namespace fern::ui
