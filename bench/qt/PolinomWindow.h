// A shown form with one TPolinom at the program's place and size, its messages discarded, as
// the window benchmarks use it.
#pragma once

#include <memory>

#include "DiscardingPresenter.h"
#include "platform/qt/MemoView.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/Forms.h"
#include "polinom/platform/StringList.h"

namespace polinom::bench {

class TPolinomWindow {
public:
    TPolinomWindow();
    ~TPolinomWindow();

    TPolinom& Polinom() { return *FPolinom; }
    TMemoView& View();
    // The lines to assign, made once: making them is not part of an assignment.
    void PrepareLines(const AnsiString& first, const AnsiString& second);
    // Assigns the prepared lines through Polinoms, as a program embedding the component would.
    void Assign() { FPolinom->SetPolinoms(&FLines); }

private:
    TDiscardingPresenter FPresenter;
    TScopedMessagePresenter FScope{FPresenter};
    std::unique_ptr<TForm> FForm;
    TPolinom* FPolinom;
    TStringList FLines;
};

}  // namespace polinom::bench
