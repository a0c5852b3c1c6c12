/*
 * Holds two independent callbacks; the sound plays even when no particles are set.
 */
#include "widgets/show_with_sound.h"

#include "core/audio_hub.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void ShowWithSound::PlaySound() {
    core::AudioHub::PlaySfx(showSound, core::SfxVolume(soundVolume), core::SfxPitch(soundPitch), false, 0.0f);
}

void ShowWithSound::ShowParticles() {
    if (!particles) return;
    // The object is switched on before Play, so the burst also works when the particles start out
    // hidden.
    particles->gameObject()->SetActive(true);
    particles->Play();
}

void ShowWithSound::RegisterMethods(platform::MethodTable& table) {
    table.Method("PlaySound", &ShowWithSound::PlaySound);
    table.Method("ShowParticles", &ShowWithSound::ShowParticles);
}

}  // namespace fern::ui
