/*
 * Finds, reads and writes what a tween acts on, given just a GameObject and an argument table.
 * Colours have two read and write pairs, one for all of a renderer's materials and one for the
 * main colour alone. These four functions test for a texture, a text, a renderer and a light in
 * the same order, and must keep doing so, or a colour read from one component would be written to
 * another. The other functions turn table entries into a colour, an audio source or a rotation.
 */
#include "libs/tween_holders.h"

#include <cstddef>
#include <string>

#include "libs/tween_defaults.h"
#include "libs/tween_keys.h"
#include "platform/render/gui_text.h"
#include "platform/render/gui_texture.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace fern::libs {

using platform::Color;
using platform::GameObject;

// The search ends at the first holder, so a renderer without materials gives an empty list even if
// the object also has a light. The property matters to a renderer only.
std::vector<Color> TweenHolders::Colours(const GameObject& subject, TweenColorProperty property) {
    if (const auto* texture = subject.GetComponent<platform::GUITexture>()) return {texture->color()};
    if (const auto* text = subject.GetComponent<platform::GUIText>()) return {text->material().color()};
    if (const auto* renderer = subject.GetComponent<platform::Renderer>()) {
        std::vector<Color> colours;
        for (const platform::Material& material : renderer->materials())
            colours.push_back(material.GetColor(TweenKindNames::Name(property)));
        return colours;
    }
    if (const auto* light = subject.GetComponent<platform::Light>()) return {light->color()};
    return {};
}

void TweenHolders::WriteColours(GameObject& subject, TweenColorProperty property,
                                const std::vector<Color>& colours) {
    // The colours[0] reads below need an entry, and Colours returns an empty list for an object
    // with no holder.
    if (colours.empty()) return;
    if (auto* texture = subject.GetComponent<platform::GUITexture>()) {
        texture->SetColor(colours[0]);
    } else if (auto* text = subject.GetComponent<platform::GUIText>()) {
        text->material().SetColor(colours[0]);
    } else if (auto* renderer = subject.GetComponent<platform::Renderer>()) {
        std::vector<platform::Material>& materials = renderer->materials();
        // Colour i goes to material i, and the shorter list sets the limit: with three materials
        // and two colours the third material is left as it is.
        for (std::size_t i = 0; i < materials.size() && i < colours.size(); ++i)
            materials[i].SetColor(TweenKindNames::Name(property), colours[i]);
    } else if (auto* light = subject.GetComponent<platform::Light>()) {
        light->SetColor(colours[0]);
    }
}

std::optional<Color> TweenHolders::MainColour(const GameObject& subject) {
    if (const auto* texture = subject.GetComponent<platform::GUITexture>()) return texture->color();
    if (const auto* text = subject.GetComponent<platform::GUIText>()) return text->material().color();
    if (auto* renderer = subject.GetComponent<platform::Renderer>()) return renderer->material().color();
    if (const auto* light = subject.GetComponent<platform::Light>()) return light->color();
    return std::nullopt;
}

void TweenHolders::WriteMainColour(GameObject& subject, Color colour) {
    if (auto* texture = subject.GetComponent<platform::GUITexture>()) {
        texture->SetColor(colour);
    } else if (auto* text = subject.GetComponent<platform::GUIText>()) {
        text->material().SetColor(colour);
    } else if (auto* renderer = subject.GetComponent<platform::Renderer>()) {
        renderer->material().SetColor(colour);
    } else if (auto* light = subject.GetComponent<platform::Light>()) {
        light->SetColor(colour);
    }
}

Color TweenHolders::WithParts(const TweenArgs& args, Color colour) {
    // `tint` replaces the whole colour, alpha included, and the part keys are then ignored.
    // Without it the parts are laid over the given colour: (0.2, 0.4, 0.6, 1) with `alphapart` 0.5
    // becomes (0.2, 0.4, 0.6, 0.5).
    if (args.Has(TweenKeys::tint)) return args.Get<Color>(TweenKeys::tint);
    if (const float* r = args.GetIfPresent<float>(TweenKeys::redPart)) colour.r = *r;
    if (const float* g = args.GetIfPresent<float>(TweenKeys::greenPart)) colour.g = *g;
    if (const float* b = args.GetIfPresent<float>(TweenKeys::bluePart)) colour.b = *b;
    if (const float* a = args.GetIfPresent<float>(TweenKeys::alphaPart)) colour.a = *a;
    return colour;
}

platform::AudioSource* TweenHolders::Source(const TweenArgs& args, const GameObject& subject) {
    // Once the key is present its value is final and the subject's own source isn't tried. The
    // result can be null, so callers test it as SoundUpdate does.
    if (args.Has(TweenKeys::soundSource))
        return args.Get<platform::Ref<platform::AudioSource>>(TweenKeys::soundSource).get();
    return subject.GetComponent<platform::AudioSource>();
}

void TweenHolders::LookAtFacing(const TweenArgs& args, platform::Transform& subject) {
    const TweenValue* up = args.Find(TweenKeys::upward);
    // An `upward` value that isn't a vector counts as missing and gives the default.
    const platform::Vector3* upVector = up ? up->GetIf<platform::Vector3>() : nullptr;
    const platform::Vector3 upward = upVector ? *upVector : TweenDefaults::upward;
    const TweenValue* facing = args.Find(TweenKeys::facing);
    // Here, and with an empty object reference, the transform keeps its rotation.
    if (!facing) return;
    if (const auto* target = facing->GetIf<platform::Ref<platform::Transform>>()) {
        if (*target) subject.LookAt((*target)->position(), upward);
    } else if (const auto* point = facing->GetIf<platform::Vector3>()) {
        subject.LookAt(*point, upward);
    }
}

platform::Vector3 TweenHolders::KeepOnlyAxis(const TweenArgs& args, platform::Vector3 turned,
                                             platform::Vector3 kept) {
    const std::string* axis = args.GetIfPresent<std::string>(TweenKeys::onlyAxis);
    if (!axis) return turned;
    // With turned (10, 20, 30), kept (1, 2, 3) and the text "axisy" the result is (1, 20, 3). The
    // text must match exactly; an unknown one limits nothing and gives back all three turned
    // angles.
    if (*axis == TweenKeys::axisX) return {turned.x, kept.y, kept.z};
    if (*axis == TweenKeys::axisY) return {kept.x, turned.y, kept.z};
    if (*axis == TweenKeys::axisZ) return {kept.x, kept.y, turned.z};
    return turned;
}

}  // namespace fern::libs
