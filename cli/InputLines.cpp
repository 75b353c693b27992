#include "InputLines.h"

#include <cerrno>
#include <memory>

namespace polinom::cli {

std::error_code ReadInputLines(std::FILE* stream, TLineReceiver& receiver, std::size_t block_size) {
    const auto block = std::make_unique_for_overwrite<char[]>(block_size);
    // Bytes of a line were read and its end was not yet.
    bool line_open = false;
    // A block ended in CR: held back until the next byte tells whether it ends the line (CR LF)
    // or is a byte of the line.
    bool carriage_return_held = false;
    for (;;) {
        const std::size_t count = std::fread(block.get(), 1, block_size, stream);
        const int read_error = std::ferror(stream) != 0 ? errno : 0;
        std::string_view rest(block.get(), count);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const bool line_ends = end != std::string_view::npos;
            std::string_view piece = rest.substr(0, line_ends ? end : rest.size());
            rest.remove_prefix(line_ends ? end + 1 : rest.size());
            if (carriage_return_held && !(line_ends && piece.empty())) receiver.AddPiece("\r");
            carriage_return_held = false;
            if (!piece.empty() && piece.back() == '\r') {
                piece.remove_suffix(1);
                carriage_return_held = !line_ends;
            }
            if (!piece.empty()) receiver.AddPiece(piece);
            line_open = !line_ends;
            if (line_ends) receiver.EndLine();
        }
        if (read_error != 0) return {read_error, std::generic_category()};
        if (count < block_size) break;
    }
    // Only a line break ends a line with its CR.
    if (carriage_return_held) receiver.AddPiece("\r");
    if (line_open) receiver.EndLine();
    return {};
}

}  // namespace polinom::cli
