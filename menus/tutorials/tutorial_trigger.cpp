/*
 * Shows the player how one hero supports another, by looping a hand from the supporting hero to
 * the target. Start launches the routine by name at one progress value; the routine picks the two
 * heroes by tag and kind, then starts the drag. The support event ends the lesson by deactivating
 * the object.
 */
#include "menus/tutorials/tutorial_trigger.h"

#include "battle/heroes/hero_unit.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/hero_type.h"
#include "core/tags.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::ui {

namespace {

constexpr int kRecruitProgress = 4;

}  // namespace

void TutorialTrigger::OnEnable() {
    core::GameEvents::HeroSupportUsed.Add(this, &TutorialTrigger::OnSupportUsed);
}

void TutorialTrigger::OnDisable() {
    core::GameEvents::HeroSupportUsed.Remove(this, &TutorialTrigger::OnSupportUsed);
}

void TutorialTrigger::Start() {
    if (core::GameState::GetProgress() == kRecruitProgress && !Skipped()) StartCoroutine("FindHeroesRoutine");
}

platform::Routine TutorialTrigger::FindHeroesRoutine() {
    // The search waits for the end of the frame, so heroes created earlier in the same frame can
    // be found.
    co_await platform::WaitForEndOfFrame{};
    for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag(core::Tags::hero)) {
        const auto* unit = object->GetComponent<battle::HeroUnit>();
        if (!unit) continue;
        // Later matches overwrite earlier ones: with kinds Hero1, X and Y found in that order, the
        // target is Y.
        if (unit->HeroKind() == core::HeroType::Hero1)
            supportHero = object;
        else
            targetHero = object;
    }
    if (!supportHero || !targetHero) {
        Note("no second hero to support; nothing shown");
        co_return;
    }
    // The hand is resolved before anything is shown, so without it the hint does not appear alone.
    platform::GameObject* demo = Resolve(hand, "hand");
    if (!demo) co_return;
    Note("drag " + supportHero->name() + " onto " + targetHero->name() + " to support");
    Show(hintObject, "hintObject");
    Show(hand, "hand");
    RunDragDemo(demo, supportHero->transform()->position(), targetHero->transform()->position());
}

void TutorialTrigger::OnSupportUsed() {
    if (Skipped()) return;
    Note("support used");
    gameObject()->SetActive(false);
}

void TutorialTrigger::RegisterMethods(platform::MethodTable& table) {
    // The text must equal the one Start passes to StartCoroutine, since the routine is started by
    // name.
    table.Coroutine("FindHeroesRoutine", &TutorialTrigger::FindHeroesRoutine);
}

}  // namespace fern::ui
