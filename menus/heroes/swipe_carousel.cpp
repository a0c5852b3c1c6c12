/*
 * Turns a row of pages by swipe or arrow and announces the page that ends up in the centre. Start
 * lays the pages out and records for each one the container position that centres it; scrolling
 * needs those offsets. Pointer events and arrow buttons change just currentPage, and ScrollRoutine
 * then moves the container and the indicator there, waits, announces the page and updates the
 * arrows. The announced name is kept in selectedName, so SelectRoutine can repeat it when the
 * carousel or the hero panel opens again.
 */
#include "menus/heroes/swipe_carousel.h"

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/objects/component.h"
#include "platform/objects/engine.h"
#include "platform/persistence/player_prefs.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "widgets/selection_events.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::Vector3;

void SwipeCarousel::Start() {
    // A key never written reads as 0 and leaves the hint showing.
    if (platform::PlayerPrefs::GetInt(core::Keys::swipeHintSeenKey, 0) == 1) HideSwipeHint();
    LayOutPages();
    if (pageIndicator) LayOutDots();
}

// Pages go right as the index grows and the container goes left by the same amount. At a spacing
// of 200, page 2 sits at 400 and its offset is -400, which brings it back to 0.
void SwipeCarousel::LayOutPages() {
    pageOffsets.clear();
    for (int i = 0; i < PageCount(); ++i) {
        const float x = static_cast<float>(i) * pageSpacing;
        if (platform::Transform* page = pages[static_cast<std::size_t>(i)].get()) {
            const Vector3 local = page->localPosition();
            page->SetLocalPosition({x, local.y, local.z});
        }
        // Added even for an empty page reference, so that offset i still belongs to page i.
        pageOffsets.push_back(-x);
    }
}

// The indicator's own place is the first dot. From x 50 with a spacing of 20, three pages give
// dots at 50, 70 and 90.
void SwipeCarousel::LayOutDots() {
    dotPositions.clear();
    const Vector3 first = pageIndicator->position();
    for (int i = 0; i < PageCount(); ++i) {
        const float x = first.x + static_cast<float>(i) * dotSpacing;
        dotPositions.push_back(x);
        const Vector3 at{x, first.y, first.z};
        if (i == 0) {
            pageIndicator->SetPosition(at);
            // The template itself serves as the first dot; copies are made from the second on.
            if (dotTemplate) dotTemplate->SetPosition(at);
        } else if (dotTemplate) {
            platform::Instantiate(dotTemplate->gameObject(), at, platform::Quaternion::identity(),
                                  dotTemplate->parent());
        }
    }
}

// The carousel sits in the hero screen, which is switched on by the very signal that opens it: woken by
// it, the carousel announces its page as that signal would have had it do.
void SwipeCarousel::OnEnable() {
    core::EventHub::HeroPanelToggled.Add(this, &SwipeCarousel::OnHeroPanelToggled);
    StartCoroutine(SelectRoutine());
}

void SwipeCarousel::OnDisable() {
    core::EventHub::HeroPanelToggled.Remove(this, &SwipeCarousel::OnHeroPanelToggled);
}

void SwipeCarousel::OnHeroPanelToggled(bool shown) {
    // Hiding the panel needs no announcement.
    if (shown) StartCoroutine(SelectRoutine());
}

void SwipeCarousel::OnPointerDown(platform::PointerEventData&) {
    pressX = PointerWorldX();
}

void SwipeCarousel::OnDrag(platform::PointerEventData&) {
    releaseX = PointerWorldX();
    const float step = platform::Time::deltaTime();
    // The page follows the input axis, scaled by frame time and axisSpeed. The pointer's world
    // position is not used for this; it serves to decide on a page turn at release.
    if (pageContainer)
        pageContainer->transform()->Translate(
            {platform::Input::GetAxis(Texts::swipeAxisName) * step * axisSpeed, 0.0f, 0.0f});
    holdTime += step;
}

void SwipeCarousel::OnPointerUp(platform::PointerEventData&) {
    // A flick shorter than 0.2 seconds turns the page on any movement; a longer press must pass
    // minSwipeDistance. With the default of 1, a slow drag from 3 to 1 moves 2 and turns to the
    // next page, while one from 3 to 2.5 turns nothing.
    const float threshold = holdTime < quickFlickSeconds ? 0.0f : minSwipeDistance;
    const float moved = pressX - releaseX;
    if (moved > threshold) {
        // At the last page a swipe onward keeps the index, and likewise at the first page a swipe
        // back.
        if (currentPage < PageCount() - 1) {
            currentPage += 1;
            SelectionEvents::RaiseSelectionCleared();
        }
    } else if (-moved > threshold) {
        if (currentPage > 0) {
            SelectionEvents::RaiseSelectionCleared();
            currentPage -= 1;
        }
    } else {
        platform::Log::Info("Carousel: no swipe");
    }
    // Runs without a page turn too, since the drag may have shifted the container and it has to
    // slide back to its page.
    StartCoroutine(ScrollRoutine());
}

void SwipeCarousel::NextPage() {
    // The guard keeps currentPage a valid index into pageOffsets. Unlike a swipe, an arrow also
    // raises the next or previous page event.
    if (currentPage < PageCount() - 1) {
        currentPage += 1;
        StartCoroutine(ScrollRoutine());
        SelectionEvents::RaiseSelectionCleared();
        SelectionEvents::RaiseNextPage();
    }
    // Outside the guard, so the tap is heard at the last page too.
    core::AudioHub::PlaySfx(Texts::selectSound, core::SfxVolume(1.0f), core::SfxPitch(selectPitch), false,
                            0.0f);
}

void SwipeCarousel::PreviousPage() {
    if (currentPage > 0) {
        currentPage -= 1;
        StartCoroutine(ScrollRoutine());
        SelectionEvents::RaiseSelectionCleared();
        SelectionEvents::RaisePreviousPage();
    }
    core::AudioHub::PlaySfx(Texts::selectSound, core::SfxVolume(1.0f), core::SfxPitch(selectPitch), false,
                            0.0f);
}

// Jumps without a tween. Local zero is the container position that centres page 0, and no
// selection is announced.
void SwipeCarousel::ResetToFirstPage() {
    if (pageContainer) pageContainer->transform()->SetLocalPosition(Vector3::zero());
    if (pageIndicator && !dotPositions.empty()) {
        const Vector3 at = pageIndicator->position();
        pageIndicator->SetPosition({dotPositions.front(), at.y, at.z});
    }
    currentPage = 0;
}

void SwipeCarousel::HideSwipeHint() {
    if (swipeHint) swipeHint->gameObject()->SetActive(false);
    // Remembered in the preferences, so Start hides the hint in later sessions. Writing 1 again
    // from there changes nothing.
    platform::PlayerPrefs::SetInt(core::Keys::swipeHintSeenKey, 1);
}

float SwipeCarousel::PointerWorldX() const {
    const Vector3 screen = platform::Input::mousePosition();
    const platform::Camera* camera = platform::Camera::main();
    // Without a main camera the raw screen x is used. Press and release both come through here, so
    // their difference stays in one unit.
    return camera ? camera->ScreenToWorldPoint(screen).x : screen.x;
}

platform::Routine SwipeCarousel::SelectRoutine() {
    // Lets the rest of the frame finish before listeners hear the name.
    co_await platform::WaitForEndOfFrame{};
    std::string name = selectedName;
    // Until a page has settled, selectedName is empty and the first page's name stands in for it.
    if (name.empty() && !pages.empty() && pages.front()) name = pages.front()->gameObject()->name();
    SelectionEvents::RaiseItemSelected(SelectedItemInfo{name});
}

platform::Routine SwipeCarousel::ScrollRoutine() {
    // The offsets are filled in Start, so a scroll asked for earlier ends here, as does one for an
    // index outside them.
    if (!pageContainer || currentPage < 0 || currentPage >= static_cast<int>(pageOffsets.size())) co_return;
    platform::Transform* container = pageContainer->transform();
    const Vector3 local = container->localPosition();
    const Vector3 target{pageOffsets[static_cast<std::size_t>(currentPage)], local.y, local.z};
    // When the container is already in place there is nothing to move or announce, and just the
    // arrows are updated.
    if (local.x != target.x) {
        const platform::TweenParams ease{.ease = platform::EaseType::EaseInOutSine};
        platform::Tweens::To(container, settleSeconds, "localPosition", target, ease);
        if (pageIndicator && currentPage < static_cast<int>(dotPositions.size())) {
            const Vector3 dot = pageIndicator->localPosition();
            platform::Tweens::To(pageIndicator.get(), settleSeconds, "localPosition",
                                 Vector3{dotPositions[static_cast<std::size_t>(currentPage)], dot.y, dot.z},
                                 ease);
        }
        holdTime = 0.0f;
        // Lasts as long as the tween, because the announcement goes by where the pages then stand.
        co_await platform::WaitForSeconds{settleSeconds};
        AnnounceSettledPage();
    }
    ShowArrows();
}

void SwipeCarousel::AnnounceSettledPage() {
    // The centre marker is a child found by its name; without it no page is announced.
    platform::Transform* centre = transform()->Find(Texts::carouselCentreName);
    if (!centre) return;
    const float centreX = centre->position().x;
    for (const auto& page : pages) {
        // Compares world positions, so the container's shift counts.
        if (!page || page->position().x != centreX) continue;
        selectedName = page->gameObject()->name();
        SelectionEvents::RaiseItemSelected(SelectedItemInfo{selectedName});
    }
}

// With three pages, page 0 shows just the next arrow, page 1 both, and page 2 just the previous
// one.
void SwipeCarousel::ShowArrows() {
    if (nextArrow) nextArrow->SetActive(currentPage + 1 != PageCount());
    if (previousArrow) previousArrow->SetActive(currentPage != 0);
}

void SwipeCarousel::RegisterMethods(platform::MethodTable& table) {
    table.Method("NextPage", &SwipeCarousel::NextPage);
    table.Method("PreviousPage", &SwipeCarousel::PreviousPage);
    table.Method("ResetToFirstPage", &SwipeCarousel::ResetToFirstPage);
    table.Method("HideSwipeHint", &SwipeCarousel::HideSwipeHint);
    // The routines are registered apart from the plain methods because they return a Routine that
    // has to be run as a coroutine.
    table.Coroutine("SelectRoutine", &SwipeCarousel::SelectRoutine);
    table.Coroutine("ScrollRoutine", &SwipeCarousel::ScrollRoutine);
}

}  // namespace fern::ui
