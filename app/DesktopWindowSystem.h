// The window system the desktop program runs on, decided here once: Qt on Linux, the Windows API
// on Windows. Each says how the program reports that it cannot start.
#pragma once

#include <cstdio>
#include <string>

#if defined(_WIN32)
#include "platform/win32/StartFailure.h"
#include "polinom/win32/Win32WindowSystem.h"
#else
#include "platform/qt/NoDisplayLine.h"
#include "polinom/qt/DisplayProbe.h"
#include "polinom/qt/QtWindowSystem.h"
#endif

namespace polinom {

#if defined(_WIN32)
using TDesktopWindowSystem = TWin32WindowSystem;

// Windows has a desktop wherever the program can be started.
inline std::string WhyNoWindows() { return {}; }
inline void ReportCannotStart(const std::string& line) { ReportStartFailure(line); }
#else
using TDesktopWindowSystem = TQtWindowSystem;

// Qt aborts when it finds no display; a person deserves a sentence instead.
inline std::string WhyNoWindows() {
    const std::string why = WhyNoDisplay();
    return why.empty() ? why : NoDisplayLine(why);
}
inline void ReportCannotStart(const std::string& line) { static_cast<void>(std::fputs(line.c_str(), stderr)); }
#endif

}  // namespace polinom
