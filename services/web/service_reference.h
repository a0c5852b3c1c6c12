#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/web/service_exception.h"

namespace fern::services {

// The data of a file to upload: bytes held already, a stream, or a file by its path.
class ServiceReference {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t maxBytes = 10485760;

    explicit ServiceReference(Bytes bytes) : bytes_(std::move(bytes)) {}
    explicit ServiceReference(std::shared_ptr<std::istream> stream) : stream_(std::move(stream)) {}
    ServiceReference(std::string name, Bytes bytes) : path_(std::move(name)), bytes_(std::move(bytes)) {}
    ServiceReference(std::string name, std::shared_ptr<std::istream> stream)
        : path_(std::move(name)), stream_(std::move(stream)) {}
    explicit ServiceReference(std::string path) : path_(std::move(path)) {}
    static ServiceReference FromFile(const std::filesystem::path& file) {
        return ServiceReference(file.string());
    }

    const std::optional<std::string>& path() const { return path_; }
    // The path without the reserved marker, or a fixed text when there is none.
    std::string ToString() const;

    // The bytes to send; none with the reason in `error` when the file cannot be read or is over 10 MiB.
    std::optional<Bytes> GetBytes(std::optional<ServiceException>& error);

private:
    std::optional<Bytes> ReadStream(std::istream& stream, std::optional<ServiceException>& error) const;

    std::optional<std::string> path_;
    std::optional<Bytes> bytes_;
    std::shared_ptr<std::istream> stream_;
};

}  // namespace fern::services
