/*
 * Tracks playing with a flag and a start time: Play stamps the time, and isPlaying and time() work
 * out the rest when asked. A system that does not loop keeps its flag set after running out; the
 * elapsed time alone makes it read as stopped.
 */
#include "platform/render/particle_system.h"

#include <cmath>

#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace fern::platform {

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>())
        system->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    if (!enabled() || !gameObject() || !gameObject()->activeInHierarchy()) return;
    playing_ = true;
    // Stamping again on a system that is already playing restarts it from zero.
    startTime_ = Time::timeExact();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        system->playing_ = false;
}

double ParticleSystem::Elapsed() const {
    return Time::timeExact() - startTime_;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    return loop || Elapsed() < static_cast<double>(duration);
}

float ParticleSystem::time() const {
    if (!isPlaying()) return 0.0f;
    const double elapsed = Elapsed();
    // With a duration of 5 and 12 seconds elapsed this gives 2. A zero duration skips it, since
    // fmod by zero gives NaN.
    if (loop && duration > 0.0f) return static_cast<float>(std::fmod(elapsed, static_cast<double>(duration)));
    return static_cast<float>(elapsed);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
}

}  // namespace fern::platform
