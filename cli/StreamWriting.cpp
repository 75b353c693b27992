#include "StreamWriting.h"

#include <cerrno>

namespace polinom::cli {
namespace {

std::error_code LastError() {
    // A stream can fail without a system error (none is set for some short writes); say so then.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

}  // namespace

std::error_code WriteWhole(std::FILE* stream, std::string_view bytes) {
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) return LastError();
    if (std::fflush(stream) != 0) return LastError();
    return {};
}

}  // namespace polinom::cli
