/*
 * Turns JSON text into JsonNode trees and back, leaving grammar and escaping to nlohmann-json.
 * Reading is event driven: the parser calls JsonTreeBuilder, which keeps a stack of open
 * containers and hands each finished value to its parent, so the library's own document tree is
 * not built. Writing goes through a temporary ordered_json tree, which ToKitValue fills by
 * recursion and dump prints.
 */
#include "platform/json/json.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace fern::platform {

namespace {

// Builds JsonNode values straight from the parser's events, one open container a frame.
class JsonTreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Set when a value is finished while no container is open; empty until then.
    std::optional<JsonNode> root;
    std::string error;

    bool null() override { return Add(JsonNode()); }
    bool boolean(bool value) override { return Add(JsonNode(value)); }
    bool number_integer(number_integer_t value) override { return Add(JsonNode(std::int64_t{value})); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Add(JsonNode(static_cast<std::int64_t>(value)));
        }
        // The parser reports non-negative integers as unsigned, so 7 takes the branch above.
        // 9223372036854775807 is the last value that fits there; 9223372036854775808 becomes a
        // double and larger ones may lose digits.
        return Add(JsonNode(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(JsonNode(double{value})); }
    bool string(string_t& value) override { return Add(JsonNode(std::move(value))); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& name) override {
        // The name waits here until its value is added. A container as the value pushes its own
        // frame, so inner keys don't overwrite it.
        frames_.back().key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    // The position only: the offending token may be part of a secret.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        return Fail("not JSON at byte " + std::to_string(position));
    }

private:
    struct Frame {
        bool isObject = false;
        JsonList list;
        JsonObject object;
        std::string key;
    };

    // Returning false from an event makes the parser stop, and sax_parse then returns false too.
    bool Fail(std::string reason) {
        error = std::move(reason);
        return false;
    }

    bool Open(bool isObject) {
        // Checked before the push: 256 containers can be open at once and the 257th is refused.
        if (static_cast<int>(frames_.size()) >= Json::maxDepth) return Fail("nested too deeply");
        frames_.emplace_back();
        frames_.back().isObject = isObject;
        return true;
    }

    bool Close() {
        // The frame comes off before Add runs, because Add looks at the top of the stack for the
        // parent. For [[1]], the inner list goes into the outer frame; the outer one then finds
        // the stack empty and becomes the root.
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        return Add(frame.isObject ? JsonNode::Object(std::move(frame.object))
                                  : JsonNode::List(std::move(frame.list)));
    }

    bool Add(JsonNode value) {
        if (frames_.empty()) {
            root = std::move(value);
        } else if (frames_.back().isObject) {
            frames_.back().object.Set(frames_.back().key, std::move(value));
        } else {
            frames_.back().list.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Frame> frames_;
};

// A null value matches none of the kinds and falls through to the end.
nlohmann::ordered_json ToKitValue(const JsonNode& value) {
    if (const bool* flag = value.AsBool()) return *flag;
    if (const std::int64_t* integer = value.AsInt64()) return *integer;
    if (const double* number = value.AsDouble()) return *number;
    if (const std::string* text = value.AsText()) return *text;
    if (const JsonList* list = value.AsList()) {
        // Made an array explicitly, since a default ordered_json is null and an empty list would
        // be written as null instead of [].
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const JsonNode& item : *list)
            array.push_back(ToKitValue(item));
        return array;
    }
    if (const JsonObject* object = value.AsObject()) {
        nlohmann::ordered_json members = nlohmann::ordered_json::object();
        for (const auto& [key, member] : *object)
            members[key] = ToKitValue(member);
        return members;
    }
    return nullptr;
}

}  // namespace

std::optional<JsonNode> Json::Parse(std::string_view text, std::string* error) {
    JsonTreeBuilder builder;
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text, &builder);
    } catch (const nlohmann::json::exception&) {
        builder.error = "not JSON";
    }
    // A root alone is not enough: "1 2" sets it to 1 before the parser fails on the second number.
    if (parsed && builder.root) return std::move(builder.root);
    if (error) *error = builder.error.empty() ? "not a JSON value" : builder.error;
    return std::nullopt;
}

std::string Json::Write(const JsonNode& value) {
    // The replace handler matters because dump by default throws on malformed UTF-8.
    return ToKitValue(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace fern::platform
