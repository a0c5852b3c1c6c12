#pragma once

#include <memory>
#include <string_view>

#include "libs/tween_defaults.h"
#include "platform/objects/game_object.h"
#include "platform/render/texture_2d.h"

namespace fern::libs {

// Acting on tweens already started: resume, pause, count and stop, for one subject (optionally with its
// children, depth first), by kind filter or by label, or for all; and the screen-covering camera-fade
// object the screen-fade launches tween.
//
// Kind filter: a tween matches when its family text followed by its variant text, cut to the filter's
// length, equals the filter, ignoring ASCII case; a filter longer than both texts together matches nothing.
// Labels compare exactly.
struct TweenControl {
    static void ResumeTweens(platform::GameObject* subject);
    static void ResumeTweens(platform::GameObject* subject, bool children);
    static void ResumeTweens(platform::GameObject* subject, std::string_view kind);
    static void ResumeTweens(platform::GameObject* subject, std::string_view kind, bool children);
    static void ResumeTweens();
    static void ResumeTweens(std::string_view kind);
    static void PauseTweens(platform::GameObject* subject);
    static void PauseTweens(platform::GameObject* subject, bool children);
    static void PauseTweens(platform::GameObject* subject, std::string_view kind);
    static void PauseTweens(platform::GameObject* subject, std::string_view kind, bool children);
    static void PauseTweens();
    static void PauseTweens(std::string_view kind);
    static int CountTweens();
    static int CountTweens(std::string_view kind);
    static int CountTweens(platform::GameObject* subject);
    static int CountTweens(platform::GameObject* subject, std::string_view kind);
    static void StopTweens(platform::GameObject* subject);
    static void StopTweens(platform::GameObject* subject, bool children);
    static void StopTweens(platform::GameObject* subject, std::string_view kind);
    static void StopTweens(platform::GameObject* subject, std::string_view kind, bool children);
    static void StopTweens(std::string_view kind);
    static void StopTweens();
    static void StopByLabel(std::string_view label);
    static void StopByLabel(platform::GameObject* subject, std::string_view label);
    static void StopByLabel(platform::GameObject* subject, std::string_view label, bool children);

    static platform::GameObject* ScreenFadeAdd(std::shared_ptr<const platform::Texture2D> texture, int depth);
    static platform::GameObject* ScreenFadeAdd(std::shared_ptr<const platform::Texture2D> texture);
    static platform::GameObject* ScreenFadeAdd();
    static void ScreenFadeSwap(std::shared_ptr<const platform::Texture2D> texture);
    static void ScreenFadeDepth(int depth);
    static void ScreenFadeRemove();
    static std::shared_ptr<platform::Texture2D> ScreenFillTexture(platform::Color colour);

    static bool MatchesKind(std::string_view family, std::string_view variant, std::string_view kind);
};

}  // namespace fern::libs
