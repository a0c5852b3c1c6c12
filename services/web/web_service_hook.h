#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::services {

class ServiceClient;

// Publishes the web-service client of its object for the whole game: every server-time request takes the
// client from here.
class WebServiceHook : public platform::Behaviour {
public:
    // Stores the client component of this object, or none when it has none; the last hook to wake wins.
    void Awake() override;

    // The published client; none once its component is gone, so a request never reaches a destroyed one.
    static ServiceClient* Client();

    static void RestoreProcessStart();
    static const bool registered;

private:
    static platform::Ref<platform::Component> client;
};

}  // namespace fern::services
