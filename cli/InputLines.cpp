#include "InputLines.h"

#include <cerrno>
#include <string>
#include <vector>

namespace polinom::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::error_code ReadInputLines(std::FILE* stream, const TLineHandler& on_line) {
    std::vector<char> block(kBlockSize);
    // The start of a line that runs past the end of a block; empty while lines fit in their block,
    // so that most lines go to the handler straight from the block, without a copy.
    std::string unfinished;
    for (;;) {
        const std::size_t count = std::fread(block.data(), 1, block.size(), stream);
        const int read_error = std::ferror(stream) != 0 ? errno : 0;
        std::string_view rest(block.data(), count);
        for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
            if (unfinished.empty()) {
                on_line(WithoutCarriageReturn(rest.substr(0, end)));
            } else {
                unfinished.append(rest.substr(0, end));
                on_line(WithoutCarriageReturn(unfinished));
                std::string().swap(unfinished);  // a huge line must not keep its memory afterwards
            }
            rest.remove_prefix(end + 1);
        }
        unfinished.append(rest);
        if (read_error != 0) return {read_error, std::generic_category()};
        if (count < block.size()) break;
    }
    if (!unfinished.empty()) on_line(unfinished);
    return {};
}

}  // namespace polinom::cli
