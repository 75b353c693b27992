#include "app/Unit1.h"

namespace polinom {

TForm1* Form1 = nullptr;

const TClassInfo& TForm1::ClassInfo() {
    static const TClassInfo info("TForm1", typeid(TForm1), &TForm::ClassInfo(), ComponentFactory<TForm1>(),
                                 [](TClassInfo& cls) { cls.Field("Polinom1", FieldBinder(&TForm1::Polinom1)); });
    return info;
}

}  // namespace polinom
