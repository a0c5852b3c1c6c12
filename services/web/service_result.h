/*
 * Turns the text of a reply into a typed result or an error. Parse picks the path by status: a
 * success is parsed as JSON, checked for its shape and converted to T, while a failure is read as
 * an error record. The nested variant replaces Parse, goes by the body alone and unwraps two
 * levels before it uses the shared Convert.
 */
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/json_node.h"
#include "services/web/field_reader.h"
#include "services/web/service_call_keys.h"
#include "services/web/service_exception.h"
#include "services/web/service_keys.h"
#include "services/web/service_response.h"
#include "services/web/service_serializer.h"

namespace fern::services {

// Tells ParseSuccess which JSON shape to require: a list when T is a std::vector, an object for
// every other T.
template <class T>
struct ServiceResultIsList : std::false_type {};
template <class E>
struct ServiceResultIsList<std::vector<E>> : std::true_type {};

// One reply turned into a result of type T, or an error. A reply that is not the JSON T needs is an error
// too: the caller's callback always hears once.
template <class T>
class ServiceResult {
public:
    explicit ServiceResult(ServiceResponse response) : response_(std::move(response)) {}
    virtual ~ServiceResult() = default;

    const ServiceResponse& response() const { return response_; }
    const std::optional<T>& result() const { return result_; }
    void SetResult(std::optional<T> result) { result_ = std::move(result); }
    const std::optional<ServiceException>& error() const { return error_; }
    void SetError(std::optional<ServiceException> error) { error_ = std::move(error); }

    // A reply without a body is handled as empty text, so neither path needs a case for it.
    virtual void Parse(const std::optional<std::string>& text) {
        if (response_.IsSuccess()) {
            ParseSuccess(text.value_or(""));
        } else {
            ParseError(text.value_or(""));
        }
    }

    static ServiceException InvalidReply(std::string_view text) {
        return ServiceException(std::string(ServiceKeys::InvalidReplyPrefix) + std::string(text));
    }

protected:
    static std::optional<platform::JsonNode> ParseJson(std::string_view text) {
        return ServiceSerializer::Deserialize(text);
    }
    void NotExpected(std::string_view why) {
        result_.reset();
        error_ = ServiceException(std::string(ServiceCallKeys::NotJsonMessage) + std::string(why));
    }
    void Convert(const platform::JsonNode& node) {
        std::string why;
        result_ = FieldReader::ConvertTo<T>(&node, &why);
        // An empty result means that the conversion failed; why then becomes the end of the error
        // text.
        if (!result_) NotExpected(why);
    }

private:
    void ParseSuccess(std::string_view text) {
        const std::optional<platform::JsonNode> node = ParseJson(text);
        // Checked before converting, so a wrong shape is reported by its kind: when T is a vector
        // and the body is an object, the reason is that node's KindName.
        const bool shaped =
            node && (ServiceResultIsList<T>::value ? node->AsList() != nullptr : node->AsObject() != nullptr);
        if (!shaped) return NotExpected(node ? node->KindName() : "not JSON");
        Convert(*node);
    }
    // The service's error record, or the reply's own status and message when the body has no code.
    void ParseError(std::string_view text) {
        result_.reset();
        ServiceResponse record;
        const std::optional<platform::JsonNode> node = ParseJson(text);
        if (node && node->AsObject())
            record = FieldReader::ConvertTo<ServiceResponse>(&*node).value_or(record);
        // Without a code the whole record is replaced, so a message found in the body gives way to
        // the reply's own.
        if (!record.code()) record = response_;
        error_ = ServiceException::FromResponse(record);
    }

    ServiceResponse response_;
    std::optional<T> result_;
    std::optional<ServiceException> error_;
};

// A reply that nests the object twice under the result key.
template <class T>
class ServiceNestedResult : public ServiceResult<T> {
public:
    using ServiceResult<T>::ServiceResult;

    void Parse(const std::optional<std::string>& text) override {
        const std::optional<platform::JsonNode> node = this->ParseJson(text.value_or(""));
        // outer and inner point into node, so node must live until Convert is done.
        const platform::JsonNode* outer = node ? Lookup(*node, ServiceCallKeys::ResultKey) : nullptr;
        // Covers text that is not JSON, a root that is not an object and a missing key; the error
        // quotes the body.
        if (!outer) {
            this->SetResult(std::nullopt);
            this->SetError(ServiceResult<T>::InvalidReply(text.value_or("")));
            return;
        }
        const platform::JsonNode* inner = Lookup(*outer, ServiceCallKeys::ResultKey);
        if (inner && inner->AsObject()) return this->Convert(*inner);
        this->SetResult(std::nullopt);
        this->SetError(ServiceException(std::string(ServiceCallKeys::NestedReplyMessage)));
    }

    // The dictionary's entry for the key, or none when it is missing or no dictionary is given.
    static const platform::JsonNode* Lookup(const platform::JsonNode& dictionary, std::string_view key) {
        const platform::JsonObject* object = dictionary.AsObject();
        return object ? object->Find(key) : nullptr;
    }
};

}  // namespace fern::services
