/*
 * Turns the object about z by speed times frame time, so the default 15 takes six seconds for 90
 * degrees at any frame rate.
 */
#include "libs/spinner.h"

#include "platform/base/log.h"
#include "platform/objects/transform.h"
#include "platform/time/time.h"

namespace fern::libs {

void Spinner::Awake() {
    ownTransform = transform();
}

void Spinner::Update() {
    if (spinning) ownTransform->Rotate({0.0f, 0.0f, speed * platform::Time::deltaTime()});
}

void Spinner::Toggle() {
    platform::Log::Info(SpinnerToggleText);
    spinning = !spinning;
}

}  // namespace fern::libs
