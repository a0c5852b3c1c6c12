/*
 * Holds three optional texts that describe a stored file, taken over at construction or set
 * together by ReadFrom, and shown otherwise only through const getters.
 */
#pragma once

#include <optional>
#include <string>

#include "services/web/field_writer.h"

namespace fern::services {

class FieldReader;

// A file the service keeps: its id, its address and its name.
class ServiceFileRecord : public FieldWriter {
public:
    ServiceFileRecord() = default;
    ServiceFileRecord(std::optional<std::string> fileId, std::optional<std::string> url,
                      std::optional<std::string> name)
        : fileId_(std::move(fileId)), url_(std::move(url)), name_(std::move(name)) {}

    // An absent text and an empty one stay distinct here; ToString treats both alike for the name.
    const std::optional<std::string>& fileId() const { return fileId_; }
    const std::optional<std::string>& url() const { return url_; }
    const std::optional<std::string>& name() const { return name_; }
    std::string ToString() const;

    // Virtual, so a derived record can read further fields.
    virtual void ReadFrom(const FieldReader& reader);
    void WriteTo(FieldBag& bag, bool withMeta) const override;

private:
    std::optional<std::string> fileId_;
    std::optional<std::string> url_;
    std::optional<std::string> name_;
};

}  // namespace fern::services
