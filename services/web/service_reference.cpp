/*
 * Turns a file reference into bytes to upload, or into an error with the reason. The source is
 * chosen in a fixed order: bytes held already, then the stream, then the file at the path. A path
 * given beside bytes or a stream is therefore only a name and is not opened.
 */
#include "services/web/service_reference.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "services/web/service_keys.h"
#include "services/web/service_util.h"

namespace fern::services {

namespace {

// Puts the length in place of the first "{}" of the message; a message without one is returned
// unchanged.
std::string FileTooLargeText(std::size_t length) {
    std::string text(ServiceKeys::FileTooLargeMessage);
    std::size_t at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(length));
    return text;
}

}  // namespace

std::string ServiceReference::ToString() const {
    if (!path_) return std::string(ServiceKeys::EmptyReferenceText);
    std::string text = *path_;
    for (std::size_t at = text.find(ServiceKeys::ReservedMarker); at != std::string::npos;
         at = text.find(ServiceKeys::ReservedMarker, at)) {
        text.erase(at, ServiceKeys::ReservedMarker.size());
    }
    return text;
}

std::optional<ServiceReference::Bytes> ServiceReference::GetBytes(std::optional<ServiceException>& error) {
    std::optional<Bytes> bytes = bytes_;
    if (!bytes && stream_) {
        bytes = ReadStream(*stream_, error);
    } else if (!bytes && path_) {
        // A file the reference opens itself is closed again when this read ends, also on failure.
        std::error_code sizeError;
        // Checking the size before opening spares reading a huge file: 10485760 bytes pass,
        // 10485761 do not. If the size cannot be had, the read is still tried and the check at the
        // end decides.
        std::uintmax_t size = std::filesystem::file_size(*path_, sizeError);
        if (!sizeError && size > maxBytes) {
            error = ServiceException(FileTooLargeText(static_cast<std::size_t>(size)));
            return std::nullopt;
        }
        std::ifstream file(*path_, std::ios::binary);
        if (!file) {
            error = ServiceException(std::string(ServiceKeys::UnreadableFileLog) + *path_);
            return std::nullopt;
        }
        bytes = ReadStream(file, error);
    }
    if (!bytes) {
        // Fills in an error only when nothing has set one, as with a null stream and no path.
        if (!error) error = ServiceException(std::string(ServiceKeys::UnreadableFileLog) + ToString());
        return std::nullopt;
    }
    if (bytes->size() > maxBytes) {
        error = ServiceException(FileTooLargeText(bytes->size()));
        return std::nullopt;
    }
    return bytes;
}

std::optional<ServiceReference::Bytes> ServiceReference::ReadStream(
    std::istream& stream, std::optional<ServiceException>& error) const {
    std::optional<Bytes> bytes = ServiceUtil::ReadAll(stream);
    if (!bytes) error = ServiceException(std::string(ServiceKeys::UnreadableFileLog) + ToString());
    return bytes;
}

}  // namespace fern::services
