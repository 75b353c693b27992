// A window for the text box's model in tests: a text area of a given width and height, every
// byte one unit wide and every line ten pixels high, so that offsets and widths read alike.
#pragma once

#include <string>

#include "platform/view/TextViewModel.h"

namespace polinom {

// A text area width units wide showing rows lines.
constexpr int kLineHeight = 10;
class TFakeWindow final : public TTextViewHost {
public:
    TFakeWindow(std::string text, float width, int rows)
        : FText(std::move(text)), FWidth(width), FHeight(rows * kLineHeight) {
        Model.SetText(&FText);
    }
    TFakeWindow(const TFakeWindow&) = delete;
    TFakeWindow& operator=(const TFakeWindow&) = delete;
    ~TFakeWindow() override = default;

    void RefreshMetrics() override {
        if (!FMetricsGiven) {
            TWrapLayout::TAdvances advances;
            advances.fill(1.0F);
            Model.SetMetrics(advances, FWidth);
            FMetricsGiven = true;
        }
        Model.SetTextAreaHeight(FHeight, kLineHeight);
    }
    void ViewChanged() override { ++ViewChanges; }

    // The first visible line's text.
    std::string TopLine() {
        const TDisplayLine line = Model.VisibleLines().front();
        return FText.substr(line.Start, line.End - line.Start);
    }
    std::string Selected() const { return std::string(Model.SelectedText()); }
    std::string& Text() { return FText; }
    void SetHeight(int pixels) { FHeight = pixels; }

    TTextViewModel Model{*this};
    int ViewChanges = 0;

private:
    std::string FText;
    float FWidth;
    int FHeight;
    bool FMetricsGiven = false;
};

// Lines "line 0" to "line count-1" with CR LF, then "end".
inline std::string Lines(int count) {
    std::string text;
    for (int line = 0; line < count; ++line) text += "line " + std::to_string(line) + "\r\n";
    return text + "end";
}

}  // namespace polinom
