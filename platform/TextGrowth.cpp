#include "platform/TextGrowth.h"

#include <exception>
#include <string>

namespace polinom {

std::size_t AppendWritten(AnsiString& text, std::size_t size, const std::function<std::size_t(std::span<char>)>& fill) {
    const std::size_t unchanged = text.size();
    std::size_t kept = 0;
#if defined(__cpp_lib_string_resize_and_overwrite)
    // std::string::resize_and_overwrite (C++23) hands over the room as it is; what the operation
    // returns is the text's new length. An operation that raises would leave the text undefined,
    // so a failure is caught inside it and raised again once the text is whole.
    std::exception_ptr failure;
    text.resize_and_overwrite(unchanged + size, [&](char* data, std::size_t) {
        try {
            kept = fill(std::span<char>(data + unchanged, size));
        } catch (...) {
            failure = std::current_exception();
        }
        return unchanged + kept;
    });
    if (failure) std::rethrow_exception(failure);
#else
    // Without it (C++20, the build's standard), the room is filled with zeros first: on pages
    // already made ready, that measured no slower.
    text.resize(unchanged + size);
    try {
        kept = fill(std::span<char>(text.data() + unchanged, size));
    } catch (...) {
        text.resize(unchanged);
        throw;
    }
    text.resize(unchanged + kept);
#endif
    return kept;
}

}  // namespace polinom
