// A form class of the tests' own, with one field for a polynomial memo, so that a test can give
// it any description.
#pragma once

#include "polinom/UPolinom.h"
#include "polinom/platform/ClassRegistry.h"
#include "polinom/platform/Forms.h"

namespace polinom::test_support {

class TProbeForm : public TForm {
public:
    explicit TProbeForm(TComponent* AOwner) : TForm(AOwner) {}
    static const TClassInfo& ClassInfo() {
        static const TClassInfo info(
            "TProbeForm", typeid(TProbeForm), &TForm::ClassInfo(), ComponentFactory<TProbeForm>(),
            [](TClassInfo& cls) { cls.Field("Polinom1", FieldBinder(&TProbeForm::Polinom1)); });
        return info;
    }

    TPolinom* Polinom1 = nullptr;
};

}  // namespace polinom::test_support
