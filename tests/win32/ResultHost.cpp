// The desktop program's Form1 with a result in its text box: the program as it starts (its form
// read from its description, with the component's start-up boxes), then the two lines given on the
// command line assigned to the component as a program using it assigns them, with the boxes that
// assignment shows, and then the window, until it is closed.
//
//   polinom_result_host FIRST_LINE SECOND_LINE
//
// Exit status 0 when the window was closed after the sum was written, 2 on a wrong command line,
// 3 when the component did not write the sum, 1 when the program could not start. A console
// program: what went wrong is written to standard error, where the test reads it.
#include <cstdio>

#include "app/Unit1.h"
#include "polinom/platform/CodePage1251.h"
#include "polinom/platform/Forms.h"
#include "polinom/platform/StringList.h"
#include "polinom/win32/Win32WindowSystem.h"

int main(int argc, char* argv[]) {
    using namespace polinom;
    if (argc != 3) {
        std::fputs("usage: polinom_result_host FIRST_LINE SECOND_LINE\n", stderr);
        return 2;
    }
    try {
        TWin32WindowSystem window_system;
        TApplication application;
        Application->CreateForm(Form1);
        TStringList lines;
        lines.Add(argv[1]);
        lines.Add(argv[2]);
        Form1->Polinom1->SetPolinoms(&lines);
        if (Form1->Polinom1->LastRecompute() != TRecomputeOutcome::Written) {
            std::fputs("polinom_result_host: the component did not write the sum\n", stderr);
            return 3;
        }
        Application->Run();
    } catch (const Exception& error) {
        std::fprintf(stderr, "polinom_result_host: %s\n", Utf8FromCp1251(error.Message()).c_str());
        return 1;
    }
    return 0;
}
