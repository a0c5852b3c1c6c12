/*
 * Acts on running tweens in bulk and manages the single full-screen layer used for screen fades. A
 * call with a subject walks that object's tween components and, on request, its children; a call
 * without one first gathers subjects from the active tables. Both paths end in the same filtered
 * walk, which pauses, resumes, stops or counts. The fade layer is held through fadeLayer() and
 * SetFadeLayer(), and it must be removed before another can be added.
 */
#include "libs/tween_engine.h"

#include <string>
#include <vector>

#include "libs/tween_engine.h"
#include "libs/tween_keys.h"
#include "libs/tween_text.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/render/gui_texture.h"

namespace fern::libs {

using platform::GameObject;
using platform::Log;
using platform::Ref;

namespace {

constexpr std::string_view kFadeLayerName = "TweenFadeLayer";

// Applies the action to every tween component of the subject that passes the filter, then, with children,
// to every child's, depth first.
template <class Filter, class Action>
void ForEachTween(GameObject* subject, bool children, Filter filter, Action action) {
    // A null subject is a quiet no-op, so pause, resume and stop do nothing with it and the
    // subject counts return 0.
    if (!subject) return;
    for (TweenEngine* tween : subject->GetComponents<TweenEngine>())
        if (filter(*tween)) action(*tween);
    if (!children) return;
    for (platform::Transform* child : subject->transform()->children())
        ForEachTween(child->gameObject(), true, filter, action);
}

bool Any(const TweenEngine&) {
    return true;
}

// Captures a view, not a copy, so the kind's text must outlive the walk; the calls here use the
// filter up before they return.
auto OfKind(std::string_view kind) {
    return [kind](const TweenEngine& tween) {
        return TweenEngine::MatchesKind(tween.family, tween.variant, kind);
    };
}

// Labels must match in full and in case, whereas kinds match by prefix and without case.
auto WithLabel(std::string_view label) {
    return [label](const TweenEngine& tween) { return tween.label == label; };
}

void Pause(TweenEngine& tween) {
    tween.PauseTween();
}

void Resume(TweenEngine& tween) {
    tween.ResumeTween();
}

void Stop(TweenEngine& tween) {
    tween.RemoveAndDestroy();
}

// The subject of every active table, newest first; a table whose subject is no object is logged and skipped.
std::vector<Ref<GameObject>> CollectSubjects() {
    // The refs are copied out before any action runs, so an action that changes the active tables
    // doesn't disturb this loop. Duplicates stay: a subject with two active tables is listed
    // twice, and its tweens may be visited twice.
    std::vector<Ref<GameObject>> subjects;
    for (const TweenArgs& table : TweenEngine::activeTables()) {
        const TweenValue* subject = table.Find(TweenKeys::subject);
        const auto* object = subject ? subject->GetIf<Ref<GameObject>>() : nullptr;
        if (object) {
            subjects.push_back(*object);
        } else {
            Log::Error("Tween: an active table has no object as its subject; it is skipped");
        }
    }
    return subjects;
}

// Children are not walked, since a child with an active table of its own is collected as a subject
// itself. The filter sees every tween component of a collected subject, not just the one whose
// table led there.
template <class Filter, class Action>
void ForEachCollected(Filter filter, Action action) {
    for (const Ref<GameObject>& subject : CollectSubjects())
        ForEachTween(subject.get(), false, filter, action);
}

// A part that is missing or isn't text adds nothing, so the joined kind can be shorter or empty.
std::string KindOf(const TweenArgs& table) {
    const TweenValue* family = table.Find(TweenKeys::family);
    const TweenValue* variant = table.Find(TweenKeys::variant);
    std::string kind;
    if (const auto* text = family ? family->GetIf<std::string>() : nullptr) kind += *text;
    if (const auto* text = variant ? variant->GetIf<std::string>() : nullptr) kind += *text;
    return kind;
}

}  // namespace

// Joins family and variant, then compares the kind with the start of the result. With family "ab"
// and variant "cd", the kinds "AB" and "abc" match while "cd" does not. A kind longer than the
// joined text fails before the compare.
bool TweenEngine::MatchesKind(std::string_view family, std::string_view variant, std::string_view kind) {
    const std::string whole = std::string(family) + std::string(variant);
    if (kind.size() > whole.size()) return false;
    return TweenText::EqualsIgnoringCase(std::string_view(whole).substr(0, kind.size()), kind);
}

// ---- resume and pause --------------------------------------------------------------------------------

void TweenEngine::ResumeTweens(GameObject* subject) {
    ForEachTween(subject, false, &Any, &Resume);
}
void TweenEngine::ResumeTweens(GameObject* subject, bool children) {
    ForEachTween(subject, children, &Any, &Resume);
}
void TweenEngine::ResumeTweens(GameObject* subject, std::string_view kind) {
    ForEachTween(subject, false, OfKind(kind), &Resume);
}
// Needed for string literals: without this overload a literal would convert to bool and pick the
// children form instead of the kind form. Null becomes empty text, because a string_view can't be
// built from a null pointer.
void TweenEngine::ResumeTweens(GameObject* subject, const char* kind) {
    ResumeTweens(subject, std::string_view(kind ? kind : ""));
}
void TweenEngine::ResumeTweens(GameObject* subject, std::string_view kind, bool children) {
    ForEachTween(subject, children, OfKind(kind), &Resume);
}
void TweenEngine::ResumeTweens() {
    ForEachCollected(&Any, &Resume);
}
void TweenEngine::ResumeTweens(std::string_view kind) {
    ForEachCollected(OfKind(kind), &Resume);
}

void TweenEngine::PauseTweens(GameObject* subject) {
    ForEachTween(subject, false, &Any, &Pause);
}
void TweenEngine::PauseTweens(GameObject* subject, bool children) {
    ForEachTween(subject, children, &Any, &Pause);
}
void TweenEngine::PauseTweens(GameObject* subject, std::string_view kind) {
    ForEachTween(subject, false, OfKind(kind), &Pause);
}
void TweenEngine::PauseTweens(GameObject* subject, const char* kind) {
    PauseTweens(subject, std::string_view(kind ? kind : ""));
}
void TweenEngine::PauseTweens(GameObject* subject, std::string_view kind, bool children) {
    ForEachTween(subject, children, OfKind(kind), &Pause);
}
void TweenEngine::PauseTweens() {
    ForEachCollected(&Any, &Pause);
}
void TweenEngine::PauseTweens(std::string_view kind) {
    ForEachCollected(OfKind(kind), &Pause);
}

// ---- count ---------------------------------------------------------------------------------------------

int TweenEngine::CountTweens() {
    // Counts active tables, while the subject forms below count tween components, so the two sums
    // can differ.
    return static_cast<int>(TweenEngine::activeTables().size());
}

int TweenEngine::CountTweens(std::string_view kind) {
    int count = 0;
    for (const TweenArgs& table : TweenEngine::activeTables())
        if (MatchesKind(KindOf(table), {}, kind)) ++count;
    return count;
}

int TweenEngine::CountTweens(GameObject* subject) {
    int count = 0;
    ForEachTween(subject, false, &Any, [&count](TweenEngine&) { ++count; });
    return count;
}

int TweenEngine::CountTweens(GameObject* subject, std::string_view kind) {
    int count = 0;
    ForEachTween(subject, false, OfKind(kind), [&count](TweenEngine&) { ++count; });
    return count;
}

// ---- stop ----------------------------------------------------------------------------------------------

void TweenEngine::StopTweens(GameObject* subject) {
    ForEachTween(subject, false, &Any, &Stop);
}
void TweenEngine::StopTweens(GameObject* subject, bool children) {
    ForEachTween(subject, children, &Any, &Stop);
}
void TweenEngine::StopTweens(GameObject* subject, std::string_view kind) {
    ForEachTween(subject, false, OfKind(kind), &Stop);
}
void TweenEngine::StopTweens(GameObject* subject, const char* kind) {
    StopTweens(subject, std::string_view(kind ? kind : ""));
}
void TweenEngine::StopTweens(GameObject* subject, std::string_view kind, bool children) {
    ForEachTween(subject, children, OfKind(kind), &Stop);
}
void TweenEngine::StopTweens(std::string_view kind) {
    ForEachCollected(OfKind(kind), &Stop);
}

void TweenEngine::StopTweens() {
    // Stopping comes first because the subjects are read from the active tables; clearing them
    // earlier would leave nothing to stop. The clear also covers tables that were skipped for
    // having no object as subject.
    ForEachCollected(&Any, &Stop);
    TweenEngine::ClearActiveTables();
}

void TweenEngine::StopByLabel(std::string_view label) {
    ForEachCollected(WithLabel(label), &Stop);
}
void TweenEngine::StopByLabel(GameObject* subject, std::string_view label) {
    ForEachTween(subject, false, WithLabel(label), &Stop);
}
void TweenEngine::StopByLabel(GameObject* subject, std::string_view label, bool children) {
    ForEachTween(subject, children, WithLabel(label), &Stop);
}

// ---- camera-fade object --------------------------------------------------------------------------------

GameObject* TweenEngine::ScreenFadeAdd(std::shared_ptr<const platform::Texture2D> texture, int depth) {
    // One layer at a time: a second add returns null and leaves the existing layer and its texture
    // as they are.
    if (TweenEngine::fadeLayer()) return nullptr;
    GameObject* layer = GameObject::Create(std::string(kFadeLayerName));
    layer->transform()->SetPosition({0.5f, 0.5f, static_cast<float>(depth)});
    auto* screen = layer->AddComponent<platform::GUITexture>();
    // Alpha 0 keeps the new layer invisible until a fade raises it.
    screen->SetColor({0.5f, 0.5f, 0.5f, 0.0f});
    screen->SetTexture(std::move(texture));
    TweenEngine::SetFadeLayer(layer);
    return layer;
}

GameObject* TweenEngine::ScreenFadeAdd(std::shared_ptr<const platform::Texture2D> texture) {
    return ScreenFadeAdd(std::move(texture), TweenDefaults::fadeLayerDepth);
}

GameObject* TweenEngine::ScreenFadeAdd() {
    // Checked here as well, before the call, so that a screen-sized texture isn't built just to be
    // thrown away.
    if (TweenEngine::fadeLayer()) return nullptr;
    return ScreenFadeAdd(ScreenFillTexture(platform::Color::black()), TweenDefaults::fadeLayerDepth);
}

void TweenEngine::ScreenFadeSwap(std::shared_ptr<const platform::Texture2D> texture) {
    GameObject* layer = TweenEngine::fadeLayer();
    if (!layer) return;
    if (auto* screen = layer->GetComponent<platform::GUITexture>()) screen->SetTexture(std::move(texture));
}

void TweenEngine::ScreenFadeDepth(int depth) {
    GameObject* layer = TweenEngine::fadeLayer();
    if (!layer) return;
    const platform::Vector3 at = layer->transform()->position();
    layer->transform()->SetPosition({at.x, at.y, static_cast<float>(depth)});
}

void TweenEngine::ScreenFadeRemove() {
    GameObject* layer = TweenEngine::fadeLayer();
    if (!layer) return;
    platform::Destroy(layer);
    // Clearing the held pointer lets a later add make a new layer and keeps the other fade calls
    // off the destroyed one.
    TweenEngine::SetFadeLayer(nullptr);
}

std::shared_ptr<platform::Texture2D> TweenEngine::ScreenFillTexture(platform::Color colour) {
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    auto texture = std::make_shared<platform::Texture2D>(width, height);
    // One colour per pixel: 1920 by 1080 needs 2,073,600 entries. Both sides are widened before
    // multiplying, so the product isn't formed in int.
    texture->SetPixels(std::vector<platform::Color>(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour));
    texture->Apply();
    return texture;
}

}  // namespace fern::libs
