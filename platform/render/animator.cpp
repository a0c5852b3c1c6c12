#include "platform/render/animator.h"

#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace fern::platform {

void Animator::Play(std::string_view state) {
    state_ = std::string(state);
    elapsed_ = 0.0f;
    sent_.assign(events.size(), false);
}

void Animator::Update() {
    if (state_.empty()) return;
    elapsed_ += Time::deltaTime();
    sent_.resize(events.size(), false);
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (sent_[i] || events[i].state != state_ || elapsed_ < events[i].time) continue;
        sent_[i] = true;
        // The method may load a scene or play another state; the next frame sees what it left.
        const std::string method = events[i].method;
        gameObject()->SendMessage(method);
        if (!gameObject()) return;
    }
}

}  // namespace fern::platform
