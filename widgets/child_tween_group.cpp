/*
 * Gathers a subtree of transforms once in Awake, then hides and reveals them together as the
 * selection changes. Clearing the selection sets each member's scale to zero, and that zero is
 * also the mark by which a later hero change finds the members to flip back in.
 */
#include "widgets/child_tween_group.h"

#include <string_view>

#include "core/event_hub.h"
#include "core/gear_names.h"
#include "core/hero_stats.h"
#include "platform/base/math.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"
#include "widgets/selection_events.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::Transform;
using platform::Tweens;
using platform::Vector3;

void ChildTweenGroup::Awake() {
    members.clear();
    CollectMembers(transform());
}

void ChildTweenGroup::CollectMembers(Transform* at) {
    const std::string_view name = at->gameObject()->name();
    // A matching name leaves out that transform alone; the walk still goes down into its children.
    if (name != Texts::groupSkipName && name != core::GearNames::trashSlotName) members.emplace_back(at);
    for (Transform* child : at->children())
        CollectMembers(child);
}

void ChildTweenGroup::OnEnable() {
    SelectionEvents::SelectionCleared.Add(this, &ChildTweenGroup::OnSelectionCleared);
    SelectionEvents::ItemSelected.Add(this, &ChildTweenGroup::OnItemSelected);
    core::EventHub::HeroChanged.Add(this, &ChildTweenGroup::OnHeroChanged);
}

void ChildTweenGroup::OnDisable() {
    SelectionEvents::SelectionCleared.Remove(this, &ChildTweenGroup::OnSelectionCleared);
    SelectionEvents::ItemSelected.Remove(this, &ChildTweenGroup::OnItemSelected);
    core::EventHub::HeroChanged.Remove(this, &ChildTweenGroup::OnHeroChanged);
}

void ChildTweenGroup::OnSelectionCleared() {
    for (const platform::Ref<Transform>& member : members) {
        if (!member) continue;
        // A flip still running would scale the member back in.
        Tweens::Kill(member.get());
        member->SetLocalScale(Vector3::zero());
    }
}

// The group waits for the hero change that follows a selection.
void ChildTweenGroup::OnItemSelected(const SelectedItemInfo&) {}

void ChildTweenGroup::OnHeroChanged(core::HeroBody* hero, core::UnitInfo*) {
    // No hero, a hero without stats and a locked hero all end here, with the members left as they
    // are.
    core::HeroStats* stats = hero ? hero->Stats() : nullptr;
    if (!stats || !stats->IsUnlocked()) return;
    for (const platform::Ref<Transform>& member : members)
        if (member && member->localScale().x == 0.0f) FlipIn(member.get());
}

// Expects a member at zero scale. Both tweens are linear and equally long, so turn and growth stay
// in step: after 0.075 of the 0.15 seconds the member stands at 90 degrees and half size, and it
// ends upright at full size.
void ChildTweenGroup::FlipIn(Transform* member) {
    member->SetEulerAngles(Vector3{0.0f, 0.0f, flipStartDegrees});
    const platform::TweenParams linear{.ease = platform::EaseType::Linear};
    Tweens::To(member, flipSeconds, "eulerAngles", Vector3::zero(), linear);
    Tweens::To(member, flipSeconds, "localScale", Vector3::one(), linear);
}

}  // namespace fern::ui
