/*
 * Describes a service user that fills itself from a reply and writes itself into a field bag, and
 * holds the process-wide pointer to the current user. The fields are optional, so a text that was
 * not set stays distinct from an empty one. The statics registry is given a function that clears
 * the current user.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/statics.h"
#include "services/web/service_flag.h"
#include "services/web/service_object.h"

namespace fern::services {

// A user of the service. The session token is written only with the meta fields, so it never travels in a
// plain body or a URL.
class ServiceUser : public ServiceObject {
public:
    std::string_view TypeName() const override { return "ServiceUser"; }
    std::string CollectionName() const override;

    void ReadFrom(const FieldReader& reader) override;
    void WriteTo(FieldBag& bag, bool withMeta) const override;

    const std::optional<std::string>& userName() const { return userName_; }
    void SetUserName(std::optional<std::string> name) { userName_ = std::move(name); }
    const std::optional<std::string>& password() const { return password_; }
    void SetPassword(std::optional<std::string> password) { password_ = std::move(password); }
    const std::optional<std::string>& localText() const { return localText_; }
    void SetLocalText(std::optional<std::string> text) { localText_ = std::move(text); }
    // There is no setter: the flag comes in through ReadFrom alone.
    const std::optional<ServiceFlag>& serverFlag() const { return serverFlag_; }
    const std::optional<std::string>& contactText() const { return contactText_; }
    void SetContactText(std::optional<std::string> text) { contactText_ = std::move(text); }
    const std::optional<std::string>& sessionToken() const { return sessionToken_; }
    void SetSessionToken(std::optional<std::string> token) { sessionToken_ = std::move(token); }

    // The signed-in user, set and cleared by the client.
    static std::shared_ptr<ServiceUser> current;

    // Drops this one reference; a user that is still held elsewhere lives on.
    static void RestoreProcessStart() { current.reset(); }
    // Exists for its initialiser, which registers the function above during static initialisation.
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);

private:
    std::optional<std::string> userName_;
    std::optional<std::string> password_;
    // Stays within this object: neither ReadFrom nor WriteTo touches it.
    std::optional<std::string> localText_;
    std::optional<ServiceFlag> serverFlag_;
    std::optional<std::string> contactText_;
    std::optional<std::string> sessionToken_;
};

}  // namespace fern::services
