#include "polinom/platform/Memo.h"

#include <algorithm>
#include <new>

#include "platform/PropertyWriters.h"
#include "platform/TextGrowth.h"
#include "platform/WindowSystem.h"
#include "system/HugePages.h"
#include "system/MemoryPages.h"

namespace polinom {
namespace {

// The size a memo control has before anything places it.
constexpr int kDefaultMemoWidth = 185;
constexpr int kDefaultMemoHeight = 89;

std::size_t CountLineBreaks(std::string_view text) {
    std::size_t breaks = 0;
    for (std::size_t at = text.find(kLineBreak); at != std::string_view::npos; at = text.find(kLineBreak, at + 2)) {
        ++breaks;
    }
    return breaks;
}

bool EndsWithLineBreak(std::string_view text) {
    return text.size() >= kLineBreak.size() && text.substr(text.size() - kLineBreak.size()) == kLineBreak;
}

}  // namespace

int TMemoLines::Count() const { return FMemo.LineCount(); }

AnsiString TMemoLines::Get(int index) const {
    const std::string_view text = FMemo.Text();
    const auto out_of_bounds = [index] {
        return EStringListError("List index out of bounds (" + IntToStr(index) + ")");
    };
    std::size_t start = 0;
    for (int line = 0; line < index; ++line) {
        const std::size_t at = text.find(kLineBreak, start);
        if (at == std::string_view::npos) throw out_of_bounds();
        start = at + kLineBreak.size();
    }
    if (index < 0 || start >= text.size()) throw out_of_bounds();
    return AnsiString(text.substr(start, text.find(kLineBreak, start) - start));
}

int TMemoLines::Add(AnsiString line) {
    const std::string_view text = FMemo.Text();
    if (text.empty() || EndsWithLineBreak(text)) {
        line += kLineBreak;
    } else {
        line.insert(0, kLineBreak);
    }
    FMemo.AppendText(line);
    return Count() - 1;
}

void TMemoLines::Clear() { FMemo.Clear(); }

AnsiString TMemoLines::Text() const { return FMemo.Text(); }

void TMemoLines::SetText(std::string_view text) { FMemo.SetText(text); }

TCustomMemo::TCustomMemo(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, kDefaultMemoWidth, kDefaultMemoHeight);
}

// The window reads the text to the end: a primary selection made in it takes its copy as the
// window closes, which must come before the text goes.
TCustomMemo::~TCustomMemo() { DestroyHandle(); }

int TCustomMemo::LineCount() const {
    if (FText.empty()) return 0;
    return static_cast<int>(EndsWithLineBreak(FText) ? FLineBreaks : FLineBreaks + 1);
}

void TCustomMemo::SetReadOnly(bool value) {
    FReadOnly = value;
    NotifyPeer([](TWindowPeer& peer) { peer.PropertiesChanged(); });
}

void TCustomMemo::SetText(std::string_view text) {
    HandleNeeded();
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(FText.begin(), FText.end(), text.begin(), text.end()).first - FText.begin());
    if (common == FText.size() && common == text.size()) return;
    FText.assign(text);
    FLineBreaks = CountLineBreaks(FText);
    TextChanged(common);
}

void TCustomMemo::AppendText(std::string_view piece) {
    HandleNeeded();
    if (piece.empty()) return;
    const std::size_t unchanged = FText.size();
    FText.append(piece);
    TextAppended(unchanged);
}

void TCustomMemo::AppendInPlace(std::size_t size, const std::function<void(std::span<char>)>& fill) {
    HandleNeeded();
    if (size == 0) return;
    const std::size_t unchanged = FText.size();
    if (size > FText.max_size() - unchanged) throw std::bad_alloc();
    if (FText.capacity() - unchanged < size) ReserveText(std::max(unchanged + size, 2 * FText.capacity()));
    // The room past the text is the string's own memory; its content does not change.
    PrepareForWriting(FText.data() + unchanged, size);
    AppendWritten(FText, size, [&fill](std::span<char> room) {
        fill(room);
        return room.size();
    });
    TextAppended(unchanged);
}

void TCustomMemo::ReserveText(std::size_t size) {
    if (size > FText.max_size()) throw std::bad_alloc();
    ReserveWithHugePages(FText, size);
}

void TCustomMemo::TextAppended(std::size_t unchanged) {
    const std::string_view added = std::string_view(FText).substr(unchanged);
    // A CR LF can be split between the old text and the new.
    const bool joins_line_break = unchanged > 0 && FText[unchanged - 1] == '\r' && added.front() == '\n';
    FLineBreaks += CountLineBreaks(added) + (joins_line_break ? 1 : 0);
    TextChanged(unchanged);
}

void TCustomMemo::TextChanged(std::size_t unchanged_prefix) {
    NotifyPeer([unchanged_prefix](TWindowPeer& peer) { peer.TextChanged(unchanged_prefix); });
}

std::unique_ptr<TWindowPeer> TCustomMemo::CreatePeer(TWindowSystem& window_system) {
    return window_system.CreateMemoPeer(*this);
}

const TClassInfo& TCustomMemo::ClassInfo() {
    static const TClassInfo info("TCustomMemo", typeid(TCustomMemo), &TWinControl::ClassInfo(),
                                 ComponentFactory<TCustomMemo>(), [](TClassInfo& cls) {
                                     cls.Property("ReadOnly", BooleanProperty(&TCustomMemo::SetReadOnly))
                                         .Property("Lines", LinesProperty(&TCustomMemo::Lines));
                                 });
    return info;
}

}  // namespace polinom
