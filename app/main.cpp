// The desktop program: the application creates the main form from its description and runs the
// event loop until that window is closed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CodePage1251.h"
#include "Forms.h"
#include "QtWindowSystem.h"
#include "Unit1.h"

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

int main() {
    using namespace polinom;
    // Qt aborts when it finds no display; a person deserves a sentence instead.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
        static_cast<void>(std::fputs(
            "polinom: no display to open a window on (DISPLAY is not set); polinom-cli works without one\n", stderr));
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
