/*
 * Builds and reads the two shared kinds of JsonNode, lists and objects. They are held through
 * shared pointers to const, so copying a node copies a pointer and not the contents.
 */
#include "platform/json/json_node.h"

#include <utility>

namespace fern::platform {

// A null pointer leaves value_ at its default, giving a JSON null and not an empty list.
JsonNode::JsonNode(std::shared_ptr<const JsonList> list) {
    if (list) value_ = std::move(list);
}

JsonNode::JsonNode(std::shared_ptr<const JsonObject> object) {
    if (object) value_ = std::move(object);
}

JsonNode JsonNode::List(JsonList items) {
    return JsonNode(std::make_shared<const JsonList>(std::move(items)));
}

JsonNode JsonNode::Object(JsonObject members) {
    return JsonNode(std::make_shared<const JsonObject>(std::move(members)));
}

const JsonList* JsonNode::AsList() const {
    auto* list = std::get_if<std::shared_ptr<const JsonList>>(&value_);
    return list ? list->get() : nullptr;
}

const JsonObject* JsonNode::AsObject() const {
    auto* object = std::get_if<std::shared_ptr<const JsonObject>>(&value_);
    return object ? object->get() : nullptr;
}

// Shares ownership, so the object can outlive this node, unlike the bare pointer from AsObject.
std::shared_ptr<const JsonObject> JsonNode::SharedObject() const {
    auto* object = std::get_if<std::shared_ptr<const JsonObject>>(&value_);
    return object ? *object : nullptr;
}

const char* JsonNode::KindName() const {
    // Must follow the order of value_'s alternatives: index 2 is std::int64_t, hence "integer".
    static constexpr const char* names[] = {"null", "bool", "integer", "number", "text", "list", "object"};
    return names[value_.index()];
}

}  // namespace fern::platform
