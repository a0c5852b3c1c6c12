/*
 * Swaps two optional objects; hiding comes first, so one object set as both ends up shown.
 */
#include "widgets/object_activator.h"

#include "platform/objects/component.h"

namespace fern::ui {

void ObjectActivator::Activate() {
    if (hiddenObject) hiddenObject->SetActive(false);
    if (shownObject) shownObject->SetActive(true);
}

void ObjectActivator::RegisterMethods(platform::MethodTable& table) {
    table.Method("Activate", &ObjectActivator::Activate);
}

}  // namespace fern::ui
