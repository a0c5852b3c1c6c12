#pragma once

#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The badge with the number of unspent hero points. Once it has shrunk away it stays hidden until the scene
// loads again, whatever the count does meanwhile.
class CounterLabel : public platform::Behaviour {
public:
    platform::Ref<platform::Text> label;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCountChanged(int count);

private:
    void Show(int count);
};

}  // namespace fern::ui
