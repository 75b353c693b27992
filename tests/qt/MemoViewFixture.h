// A framed memo view, 200 characters by 6 lines in a fixed font, over a text the test owns.
#pragma once

#include <QFont>
#include <string>
#include <utility>

#include "QtTest.h"
#include "platform/qt/MemoView.h"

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

}  // namespace polinom
