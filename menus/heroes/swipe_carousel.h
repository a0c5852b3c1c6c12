#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/pointer_handlers.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/time/routine.h"

namespace fern::ui {

// The hero screen's pager: one page per hero kind side by side, turned by a swipe over its touch area or
// by the arrow buttons. When a page settles under the centre marker, its name is announced as the
// selected hero.
class SwipeCarousel : public platform::Behaviour,
                      public platform::IPointerDownHandler,
                      public platform::IDragHandler,
                      public platform::IPointerUpHandler {
public:
    static constexpr float quickFlickSeconds = 0.2f;
    static constexpr float settleSeconds = 0.2f;
    static constexpr float axisSpeed = 3.0f;
    static constexpr float selectPitch = 2.0f;

    platform::Ref<platform::GameObject> pageContainer;
    // In order; page i bears its hero kind's name.
    std::vector<platform::Ref<platform::Transform>> pages;
    float pageSpacing = 200.0f;
    // For page i the container x that centres it, filled at start.
    std::vector<float> pageOffsets;
    float pressX = 0.0f;
    float releaseX = 0.0f;
    int currentPage = 0;
    // The swipe threshold for a press held quickFlickSeconds or longer.
    float minSwipeDistance = 1.0f;
    float holdTime = 0.0f;
    platform::Ref<platform::Transform> pageIndicator;
    platform::Ref<platform::Transform> dotTemplate;
    float dotSpacing = 20.0f;
    std::vector<float> dotPositions;
    platform::Ref<platform::Behaviour> swipeHint;
    platform::Ref<platform::GameObject> previousArrow;
    platform::Ref<platform::GameObject> nextArrow;
    // The page that last settled in the centre; empty at start.
    std::string selectedName;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHeroPanelToggled(bool shown);
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void NextPage();
    void PreviousPage();
    void ResetToFirstPage();
    void HideSwipeHint();
    float PointerWorldX() const;

    platform::Routine SelectRoutine();
    platform::Routine ScrollRoutine();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void LayOutPages();
    void LayOutDots();
    void AnnounceSettledPage();
    void ShowArrows();
    int PageCount() const { return static_cast<int>(pages.size()); }
};

}  // namespace fern::ui
