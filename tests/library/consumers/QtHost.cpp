// A desktop program: a form with a TPolinom on it, shown by the Qt window system.
#include <polinom/UPolinom.h>
#include <polinom/platform/Forms.h>
#include <polinom/platform/StringList.h>
#include <polinom/qt/DisplayProbe.h>
#include <polinom/qt/QtWindowSystem.h>

#include <cstdio>

int main() {
    if (!polinom::WhyNoDisplay().empty()) return 1;
    polinom::TQtWindowSystem window_system;
    polinom::TForm form(nullptr);
    auto* polinom = new polinom::TPolinom(&form);
    polinom->SetParent(&form);
    polinom::TStringList lines;
    lines.Add("1,2,3");
    lines.Add("4,5,6");
    polinom->SetPolinoms(&lines);
    form.Show();
    window_system.RunMessageLoop();
    return 0;
}
