// The desktop program: the application creates the main form from its description and runs the
// event loop until that window is closed.
#include <cstdio>
#include <string>

#include "app/Unit1.h"
#include "platform/CodePage1251.h"
#include "platform/Forms.h"
#include "platform/qt/DisplayProbe.h"
#include "platform/qt/QtWindowSystem.h"

int main() {
    using namespace polinom;
    // Qt aborts when it finds no display; a person deserves a sentence instead.
    if (const std::string why = WhyNoDisplay(); !why.empty()) {
        static_cast<void>(std::fputs(NoDisplayLine(why).c_str(), stderr));
        return 1;
    }
    try {
        TQtWindowSystem window_system;
        TApplication application;
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        const std::string line = "polinom: " + Utf8FromCp1251(error.Message()) + "\n";
        static_cast<void>(std::fputs(line.c_str(), stderr));
        return 1;
    }
    return 0;
}
