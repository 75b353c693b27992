#include "cli/InputLines.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "cli/Terminal.h"

namespace polinom::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Cuts the blocks of a stream into the receiver's pieces and line ends. A block may end anywhere
// in a line, so what one block leaves undecided is carried over to the next.
class TLineSplitter {
public:
    explicit TLineSplitter(TLineReceiver& receiver) : FReceiver(receiver) {}

    void Feed(std::string_view block);
    // The stream has ended: the last line, if it had no LF, ends here.
    void Finish();

private:
    // Bytes of one line up to its LF (line_ends) or up to the block's end.
    void TakePiece(std::string_view piece, bool line_ends);

    TLineReceiver& FReceiver;
    // Bytes of a line were read and its end was not yet.
    bool FLineOpen = false;
    // A block ended in CR: held back until the next byte tells whether it ends the line (CR LF)
    // or is a byte of the line.
    bool FCarriageReturnHeld = false;
};

void TLineSplitter::Feed(std::string_view block) {
    while (!block.empty()) {
        const std::size_t end = block.find('\n');
        const bool line_ends = end != std::string_view::npos;
        TakePiece(block.substr(0, line_ends ? end : block.size()), line_ends);
        block.remove_prefix(line_ends ? end + 1 : block.size());
    }
}

void TLineSplitter::TakePiece(std::string_view piece, bool line_ends) {
    if (FCarriageReturnHeld && !(line_ends && piece.empty())) FReceiver.AddPiece("\r");
    FCarriageReturnHeld = false;
    if (!piece.empty() && piece.back() == '\r') {
        piece.remove_suffix(1);
        FCarriageReturnHeld = !line_ends;
    }
    if (!piece.empty()) FReceiver.AddPiece(piece);
    FLineOpen = !line_ends;
    if (line_ends) FReceiver.EndLine();
}

void TLineSplitter::Finish() {
    // Only a line break ends a line with its CR.
    if (FCarriageReturnHeld) FReceiver.AddPiece("\r");
    FCarriageReturnHeld = false;
    if (FLineOpen) FReceiver.EndLine();
    FLineOpen = false;
}

}  // namespace

std::size_t BytesLeft(std::FILE* stream) {
    const int descriptor = fileno(stream);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    const long position = std::ftell(stream);
    if (position < 0 || position > status.st_size) return 0;
    return static_cast<std::size_t>(status.st_size - position);
}

std::error_code ReadInputLines(std::FILE* stream, TLineReceiver& receiver, std::size_t block_size) {
    // On the heap: a block of kInputBlockSize would take a large share of a thread's stack.
    std::vector<char> block(std::max(block_size, kByteOrderMark.size()));
    TLineSplitter splitter(receiver);
    // What a person types at a Windows console comes as characters, a line at a time.
    if (IsConsole(stream)) {
        std::error_code error;
        while (const std::size_t count = ReadFromConsole(stream, block.data(), block.size(), error)) {
            splitter.Feed(std::string_view(block.data(), count));
        }
        if (error) return error;
        splitter.Finish();
        return {};
    }
    // First the bytes a byte-order mark takes, whatever the block size: files saved by some
    // editors begin with one, and it is no part of the first line.
    for (bool first = true;; first = false) {
        const std::size_t wanted = first ? kByteOrderMark.size() : block_size;
        errno = 0;
        const std::size_t count = std::fread(block.data(), 1, wanted, stream);
        // A stream can fail without setting errno (the C library of Windows does): say so then.
        const int read_error = std::ferror(stream) != 0 ? (errno != 0 ? errno : EIO) : 0;
        const std::string_view bytes(block.data(), count);
        if (!first || bytes != kByteOrderMark) splitter.Feed(bytes);
        if (read_error != 0) return {read_error, std::generic_category()};
        if (count < wanted) break;
    }
    splitter.Finish();
    return {};
}

}  // namespace polinom::cli
