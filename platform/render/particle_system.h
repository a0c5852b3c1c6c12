#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

// An emitter headless: nothing is drawn, but it keeps its playing time. It plays from Play for `duration`
// seconds of game (scaled) time, or until stopped when it loops. Play and Stop act on the particle systems
// of the children too unless told otherwise; a system on an inactive object does not play, and a system
// stops when it is disabled. With playOnAwake it plays whenever it is enabled.
class ParticleSystem : public Behaviour {
public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    Color startColor;
    float startSize = 1.0f;

    // Starts (again) from the beginning.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const;
    // Seconds into the current cycle; 0 when stopped.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySelf();
    double Elapsed() const;

    bool playing_ = false;
    double startTime_ = 0.0;
};

}  // namespace fern::platform
