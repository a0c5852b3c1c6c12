/*
 * Answers a component's questions by passing them on: transform, name and tag come from its game
 * object, named properties from its property table. Either pointer may be null, and the answer is
 * then null, empty or false. The name lookups of MethodTable, which Behaviour uses for calls and
 * coroutines, are here too.
 */
#include "platform/objects/component.h"

#include "platform/objects/game_object.h"
#include "platform/objects/property_table.h"

namespace fern::platform {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Returned by reference, so it has to outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

bool Component::ReadProperty(std::string_view name, PropertyValue& out) const {
    return properties_ && properties_->Read(*this, name, out);
}

PropertyTable::Accessor Component::FindProperty(std::string_view name) const {
    // Without a table the caller gets a default Accessor.
    return properties_ ? properties_->Lookup(name) : PropertyTable::Accessor();
}

bool Component::WriteProperty(std::string_view name, const PropertyValue& value) {
    return properties_ && properties_->Write(*this, name, value);
}

// The result points into the map, whose entries stay put when other methods are registered later.
const MethodTable::Call* MethodTable::FindMethod(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

const MethodTable::Start* MethodTable::FindCoroutine(std::string_view name) const {
    auto it = coroutines_.find(name);
    return it == coroutines_.end() ? nullptr : &it->second;
}

}  // namespace fern::platform
