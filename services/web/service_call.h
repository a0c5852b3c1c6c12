/*
 * Carries a request from building to answer. Execute asks the request for its address, then builds
 * body and headers, and on a fault logs it, tells the callback and returns no routine. Otherwise
 * Dispatch wraps the callback with OnReply and calls the send function, whose routine goes back to
 * the caller. When the transport invokes that handler, HandleResponse adds the reply text to a
 * transport error, or lets the object from CreateResult parse the text, and then answers the
 * callback. Subclasses change single steps by overriding BuildHeaders, BuildBody or CreateResult.
 * A call must be owned by a shared_ptr before it is executed.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "services/web/service_call_log.h"
#include "services/web/service_callback.h"
#include "services/web/service_request.h"
#include "services/web/service_result.h"
#include "services/web/service_send_function.h"
#include "services/web/service_serializer.h"
#include "services/web/service_util.h"

namespace fern::services {

// One request on its way: it adds the headers and the body, hands everything to the transport and turns the
// reply into a result or an error for the caller's callback, which hears exactly once.
template <class T>
class ServiceCall : public std::enable_shared_from_this<ServiceCall<T>> {
public:
    // The request must not be null, since the other methods dereference it without a check.
    explicit ServiceCall(std::shared_ptr<ServiceRequest> request) : request_(std::move(request)) {}
    virtual ~ServiceCall() = default;

    const ServiceRequest& request() const { return *request_; }
    const std::shared_ptr<ServiceRequest>& sharedRequest() const { return request_; }

    // None (and `fault`) when the identifier or key is missing.
    virtual std::optional<ServiceHeaders> BuildHeaders(std::optional<ServiceException>& fault) const {
        if (!request_->appId() || !request_->appKey()) {
            fault = ServiceException(std::string(ServiceCallKeys::MissingCredentialsMessage));
            return std::nullopt;
        }
        ServiceHeaders headers;
        headers.emplace_back(ServiceCallKeys::AppIdHeader, *request_->appId());
        headers.emplace_back(ServiceCallKeys::AppKeyHeader, *request_->appKey());
        // The two optional headers are left out when they have no value, not sent empty.
        if (request_->extraHeaderValue())
            headers.emplace_back(ServiceCallKeys::ExtraHeader, *request_->extraHeaderValue());
        if (request_->sessionToken())
            headers.emplace_back(ServiceCallKeys::SessionTokenHeader, *request_->sessionToken());
        return headers;
    }

    // The routine of the transport; none when the request cannot be made, after the callback heard why.
    std::optional<platform::Routine> Execute(const ServiceSendFunction& send, ServiceCallback<T> callback) {
        std::optional<ServiceException> fault;
        std::optional<std::string> url = request_->GetUrl(fault);
        std::optional<ServiceBytes> body;
        std::optional<ServiceHeaders> headers;
        // Each step runs only while no fault is set, so the first failure is the one reported. An
        // override of BuildHeaders that returns none must set the fault, because the headers are
        // dereferenced below; a body may be none without a fault.
        if (!fault) body = BuildBody(fault);
        if (!fault) headers = BuildHeaders(fault);
        if (fault) {
            ServiceCallLog::Failure(fault->message());
            if (callback) callback(std::nullopt, std::move(fault));
            return std::nullopt;
        }
        return Dispatch(send, std::move(*url), request_->contentType(), std::move(body), std::move(*headers),
                        std::move(callback));
    }

    // No body is a normal outcome here and leaves the fault unset: a request without a payload, or
    // a GET even when it has one, is sent without a body. The comparison with "GET" is
    // case-sensitive.
    virtual std::optional<ServiceBytes> BuildBody(std::optional<ServiceException>&) {
        const FieldWriter* payload = request_->writer();
        if (!payload || request_->method() == "GET") return std::nullopt;
        return ServiceUtil::Utf8Bytes(ServiceSerializer::Serialize(*payload));
    }

    // The hook for replies that need their own parsing: HandleResponse calls Parse on the returned
    // object and then reads result() and error() from it, so it must not be null.
    virtual std::unique_ptr<ServiceResult<T>> CreateResult(ServiceResponse response) const {
        return std::make_unique<ServiceResult<T>>(std::move(response));
    }

    platform::Routine Dispatch(const ServiceSendFunction& send, std::string url, std::string contentType,
                               std::optional<ServiceBytes> body, ServiceHeaders headers,
                               ServiceCallback<T> callback) {
        // The handler is made first because it takes over the callback; from here on the callback
        // is reached only through the reply.
        ServiceReplyHandler onReply = OnReply(std::move(callback));
        ServiceCallLog::Dispatch(*request_);
        return send(std::move(url), request_->method(), std::move(contentType), std::move(body),
                    std::move(headers), std::move(onReply));
    }

    // The reply handler given to the transport; it keeps the call alive until the reply is handled.
    ServiceReplyHandler OnReply(ServiceCallback<T> callback) {
        // Throws std::bad_weak_ptr when no shared_ptr owns the call.
        std::shared_ptr<ServiceCall> self = this->shared_from_this();
        return
            [self, callback = std::move(callback)](std::optional<std::string> text, ServiceResponse response,
                                                   std::optional<ServiceException> error) {
                ServiceCallLog::Reply(text);
                self->HandleResponse(text, std::move(response), std::move(error), callback);
            };
    }

    void HandleResponse(const std::optional<std::string>& text, ServiceResponse response,
                        std::optional<ServiceException> error, const ServiceCallback<T>& callback) {
        std::optional<T> result;
        if (error) {
            // The body of a failed exchange is not parsed, only shown with the error.
            if (text && !text->empty())
                error = ServiceException(error->message() +
                                         std::string(ServiceCallKeys::ReplyErrorSeparator) + *text);
        } else {
            // The parsed object lives only in this block, so its result and error are taken out
            // before it goes.
            std::unique_ptr<ServiceResult<T>> parsed = CreateResult(std::move(response));
            parsed->Parse(text);
            result = parsed->result();
            error = parsed->error();
        }
        // Covers both sources, a transport error and one found while parsing.
        if (error) ServiceCallLog::Failure(error->message());
        if (callback) callback(std::move(result), std::move(error));
    }

private:
    std::shared_ptr<ServiceRequest> request_;
};

// The file upload: its body is the file's bytes.
template <class T>
class ServiceFileCall : public ServiceCall<T> {
public:
    using ServiceCall<T>::ServiceCall;

    std::optional<ServiceBytes> BuildBody(std::optional<ServiceException>& fault) override {
        // Two cases end as a bad payload: the payload holds another kind of value, or it holds a
        // reference that is null. Unlike the base version, the request's method plays no part.
        const auto* reference = std::get_if<std::shared_ptr<ServiceReference>>(&this->request().payload());
        if (!reference || !*reference) {
            fault = ServiceException(std::string(ServiceCallKeys::BadPayloadMessage));
            return std::nullopt;
        }
        // A failure to get the bytes goes into the same fault, which makes Execute stop before the
        // headers are built.
        return (*reference)->GetBytes(fault);
    }
};

}  // namespace fern::services
