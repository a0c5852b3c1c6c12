#pragma once

#include <array>
#include <vector>

#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::core {
class HeroBody;
class UnitInfo;
}  // namespace fern::core

namespace fern::ui {

// The hero screen's statistics: level, attributes, hit points, damage and magic, chances, experience and
// unspent points of the current hero, with values its gear raises highlighted, and the four buttons that
// spend one point on one attribute each.
class HeroStatsPanel : public platform::Behaviour {
public:
    static constexpr float spendPitch = 3.0f;
    static constexpr platform::Color disabledButton{1.0f, 1.0f, 1.0f, 0.5f};

    platform::Ref<core::HeroBody> currentHero;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> attribute1Text;
    platform::Ref<platform::Text> damageText;
    platform::Ref<platform::Text> hitPointsText;
    platform::Ref<platform::Text> attribute2Text;
    platform::Ref<platform::Text> criticalText;
    platform::Ref<platform::Text> dodgeText;
    platform::Ref<platform::Text> summaryDamageText;
    platform::Ref<platform::Text> attribute3Text;
    platform::Ref<platform::Text> magicText;
    platform::Ref<platform::Text> attribute4Text;
    platform::Ref<platform::Text> experienceText;
    platform::Ref<platform::Text> pointsText;
    platform::Ref<platform::Image> experienceBar;
    // Each carries an image and a button.
    std::vector<platform::Ref<platform::GameObject>> addPointButtons;
    platform::Color normalColour = platform::Color::white();
    platform::Color bonusColour{0.3f, 1.0f, 0.3f, 1.0f};
    // The hero objects, each named after its hero kind.
    platform::Ref<platform::Transform> heroesRoot;

    void OnEnable() override;
    void OnDisable() override;

    void OnHeroChanged(core::HeroBody* hero, core::UnitInfo* info);
    void OnHeroStatsChanged(core::HeroBody* hero);
    void Refresh(core::HeroBody* hero);
    void AddPoint1Pressed();
    void AddPoint2Pressed();
    void AddPoint3Pressed();
    void AddPoint4Pressed();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void ShowTexts(core::HeroBody& hero);
    void ShowPoints(int points);
    void ShowButtons(bool usable);
    void ShowHighlights(core::HeroBody& hero);
    // Attribute 1 to 4.
    void AddPoint(int attribute);
};

}  // namespace fern::ui
