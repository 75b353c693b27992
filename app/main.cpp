// The desktop program: the application creates the main form from its description and runs the
// event loop until that window is closed.
#include <string>

#include "app/DesktopWindowSystem.h"
#include "app/Unit1.h"
#include "polinom/platform/CodePage1251.h"
#include "polinom/platform/Forms.h"

int main() {
    using namespace polinom;
    if (const std::string why = WhyNoWindows(); !why.empty()) {
        ReportCannotStart(why);
        return 1;
    }
    try {
        TDesktopWindowSystem window_system;
        TApplication application;
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        ReportCannotStart("polinom: " + Utf8FromCp1251(error.Message()) + "\n");
        return 1;
    }
    return 0;
}
