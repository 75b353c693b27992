// A framed memo view, 200 characters by 6 lines in a fixed font, over a text the test owns.
#pragma once

#include <QFont>
#include <cstdint>
#include <string>
#include <utility>

#include "QtTest.h"
#include "platform/qt/MemoView.h"
#include "tests/support/ReferenceText.h"

namespace polinom {

class TMemoViewFixture : public TQtTest {
protected:
    void SetUp() override {
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(11);
        FView.setFont(font);
        FView.SetFramed(true);
        FView.SetText(&FText);
        FView.resize(FView.SizeForText(200, 6));
    }

    // Replaces the whole text, held in code page 1251 as the memo holds it.
    void SetCp1251Text(std::string cp1251) {
        FText = std::move(cp1251);
        FView.TextChanged(0);
    }

    std::string FText;
    TMemoView FView;
};

// One result line of 40 terms (UTF-8), which wraps after the ")" of a term at the fixture's width.
inline std::string TermLine() {
    test_support::TWideCoefficients c = {1};
    for (std::int64_t power = 1; power <= 40; ++power) c.push_back(power * 37);
    return "Полином 1: " + test_support::ReferenceTerms(c);
}

}  // namespace polinom
