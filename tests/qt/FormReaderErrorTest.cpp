// A form description that cannot be read, met through CreateForm with the Qt window system in
// place: the error names what is wrong, and the half-built form goes with its windows.
#include "platform/FormDescription.h"
#include "platform/Forms.h"
#include "ModalBoxAnswerer.h"
#include "QtTest.h"
#include "platform/Resources.h"
#include "component/UPolinom.h"

namespace polinom {
namespace {

// A form class of its own, so that each case can give it another description.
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

struct TBadDescription {
    const char* Name;
    const char* Description;
    const char* Error;
};

class FormReaderErrorTest : public TQtTest {};

TEST_F(FormReaderErrorTest, CreateFormRaisesTheReadErrorAndLeavesNoWindow) {
    const TBadDescription cases[] = {
        {"an unknown class", "object Probe: TProbeForm\n  Caption = 'Probe'\n  object Thing1: TThing\n  end\nend\n",
         "TPROBEFORM line 3: unknown class TThing of object Thing1"},
        {"an unknown property after the component has its window",
         "object Probe: TProbeForm\n  object Polinom1: TPolinom\n    Delimiter = ','\n    Colour = clRed\n  end\nend\n",
         "TPROBEFORM line 4: unknown property Colour of Polinom1: TPolinom"},
        {"a value of the wrong kind",
         "object Probe: TProbeForm\n  object Polinom1: TPolinom\n    Delimiter = ','\n    Left = 'far'\n  end\nend\n",
         "TPROBEFORM line 4: Polinom1.Left: invalid value 'far' (integer expected)"},
    };
    for (const TBadDescription& row : cases) {
        SCOPED_TRACE(row.Name);
        RegisterResource("TPROBEFORM", row.Description);
        TModalBoxAnswerer answerer;
        TApplication application;
        TProbeForm* probe = nullptr;
        try {
            application.CreateForm(probe);
            ADD_FAILURE() << "no error";
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message(), row.Error);
        }
        EXPECT_EQ(probe, nullptr);
        EXPECT_EQ(application.MainForm(), nullptr);
        EXPECT_EQ(application.ComponentCount(), 0);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            EXPECT_NE(window->objectName(), "Probe") << "the half-built form left its window";
        }
    }
}

}  // namespace
}  // namespace polinom
