// Module Unit1: the main form. It has no code of its own; its description places the one
// TPolinom on it.
#pragma once

#include "polinom/UPolinom.h"
#include "polinom/platform/Forms.h"

namespace polinom {

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* AOwner) : TForm(AOwner) {}
    static const TClassInfo& ClassInfo();

    TPolinom* Polinom1 = nullptr;
};

extern TForm1* Form1;

}  // namespace polinom
