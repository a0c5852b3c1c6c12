/*
 * Passes a chosen category on to the shared event's subscribers.
 */
#include "core/category_events.h"

namespace fern::core {

void CategoryEvents::RaiseCategorySelected(CategoryKind category) {
    CategorySelected.Raise(category);
}

}  // namespace fern::core
