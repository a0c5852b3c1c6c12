#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "services/web/field_writer.h"

namespace fern::services {

class FieldReader;

// A date as the service stores it: tagged, its text in the fixed date format (UTC, milliseconds).
class ServiceDate : public FieldWriter {
public:
    ServiceDate() = default;
    explicit ServiceDate(std::string text) : text_(std::move(text)) {}
    static ServiceDate FromDateTime(std::chrono::system_clock::time_point time);

    const std::optional<std::string>& text() const { return text_; }
    void SetText(std::optional<std::string> text) { text_ = std::move(text); }

    void ReadFrom(const FieldReader& reader);
    void WriteTo(FieldBag& bag, bool withMeta) const override;

private:
    std::optional<std::string> text_;
};

}  // namespace fern::services
