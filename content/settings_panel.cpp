/*
 * Builds the settings and pause panel with its backdrop under a canvas and returns the menu
 * component that runs it. Add creates the menu first, since the sliders and buttons need it as the
 * target of their handlers, and then stores the finished objects in the menu's fields. Menu and
 * battle buttons are made in every scene as two separate groups, so the menu can switch between
 * them by group.
 */
#include "content/settings_panel.h"

#include <span>
#include <string>

#include "content/menu_builder.h"
#include "menus/home/settings_menu.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/objects/resources.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector2;

namespace {

platform::Slider* SettingsSlider(std::string_view name, GameObject* panel, float y, ui::SettingsMenu* menu,
                                 std::string_view method) {
    auto* slider =
        MenuBuilder::Widget(name, panel, {0.0f, y}, {300.0f, 30.0f})->AddComponent<platform::Slider>();
    // The handler is bound by name, so the string has to match a method of SettingsMenu.
    slider->onValueChanged.AddPersistentListener(menu, std::string(method));
    return slider;
}

GameObject* SettingsButtonGroup(std::string_view name, GameObject* panel, ui::SettingsMenu* menu,
                                std::span<const SettingsPanel::ButtonRow> rows) {
    // Both groups are placed at the panel's centre with the same size, so a row's position means
    // the same spot in either one.
    GameObject* group = MenuBuilder::Widget(name, panel, {}, {500.0f, 300.0f});
    for (const SettingsPanel::ButtonRow& row : rows)
        MenuBuilder::Button(row.name, group, row.at, menu, row.method);
    return group;
}

}  // namespace

ui::SettingsMenu* SettingsPanel::Add(GameObject* canvas) {
    GameObject* backdrop = MenuBuilder::Widget(backdropObject, canvas, {}, {2048.0f, 1536.0f});
    backdrop->AddComponent<platform::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // Hidden from the start and also fully transparent; the menu gets its image below and can
    // reach it from there.
    backdrop->SetActive(false);

    GameObject* panel = MenuBuilder::Widget(panelObject, canvas, {}, {600.0f, 420.0f});
    // Wired while inactive, so the menu starts with every field in place.
    panel->SetActive(false);
    panel->AddComponent<platform::Image>();
    auto* menu = panel->AddComponent<ui::SettingsMenu>();
    menu->backdrop = backdrop->GetComponent<platform::Image>();
    // The preview's audio source sits on the panel itself, so it is silenced along with the panel
    // when that goes inactive.
    auto* preview = panel->AddComponent<platform::AudioSource>();
    preview->clip = platform::Resources::Load<platform::AudioClip>(previewClip);
    menu->preview = preview;
    menu->musicSlider = SettingsSlider(musicSliderObject, panel, 90.0f, menu, "OnMusicVolume");
    menu->effectSlider = SettingsSlider(effectSliderObject, panel, 30.0f, menu, "OnEffectVolume");
    menu->englishObjects.emplace_back(
        MenuBuilder::Label("SettingsTitle", panel, {0.0f, 170.0f}, "Settings")->gameObject());
    // Both titles share one position, so only one may show at a time. The Chinese one starts
    // hidden and the English one visible, and the menu holds each in its own language's list.
    GameObject* chinese =
        MenuBuilder::Label("SettingsTitleChinese", panel, {0.0f, 170.0f}, "设置")->gameObject();
    chinese->SetActive(false);
    menu->chineseObjects.emplace_back(chinese);
    menu->menuButtons = SettingsButtonGroup(menuButtonsObject, panel, menu, menuButtons);
    GameObject* battle = SettingsButtonGroup(battleButtonsObject, panel, menu, battleButtons);
    // Starts hidden because its buttons overlap the area of the menu group, which starts visible.
    battle->SetActive(false);
    menu->battleButtons = battle;
    menu->hiddenAtStart = MenuBuilder::Label("SettingsVersion", panel, {0.0f, -190.0f}, "1.0")->gameObject();
    MenuBuilder::Button(closeButtonObject, panel, {260.0f, 170.0f}, menu, "Close", {60.0f, 60.0f});
    // Has to stay the last step: a field set after this could come too late for the menu's start.
    panel->SetActive(true);
    return menu;
}

}  // namespace fern::content
