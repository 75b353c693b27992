// A form description that cannot be read, met through CreateForm with the Qt window system in
// place: the error names what is wrong, and the half-built form goes with its windows.
#include "ModalBoxAnswerer.h"
#include "QtTest.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/FormDescription.h"
#include "polinom/platform/Forms.h"
#include "polinom/platform/Resources.h"
#include "tests/support/ProbeForm.h"

namespace polinom {
namespace {

using test_support::TProbeForm;

class FormReaderErrorTest : public TQtTest {};

// The error itself, and every other the reader raises, is pinned by tests/unit/FormReaderTest.cpp;
// here it is met after the component has its window.
TEST_F(FormReaderErrorTest, CreateFormRaisesTheReadErrorAndLeavesNoWindow) {
    RegisterResource("TPROBEFORM",
                     "object Probe: TProbeForm\n  object Polinom1: TPolinom\n    Delimiter = ','\n    Colour = clRed\n"
                     "  end\nend\n");
    TModalBoxAnswerer answerer;
    TApplication application;
    TProbeForm* probe = nullptr;
    try {
        application.CreateForm(probe);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), "TPROBEFORM line 4: unknown property Colour of Polinom1: TPolinom");
    }
    EXPECT_EQ(probe, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_EQ(application.ComponentCount(), 0);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_NE(window->objectName(), "Probe") << "the half-built form left its window";
    }
}

}  // namespace
}  // namespace polinom
