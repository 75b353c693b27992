// What a Windows screen reader finds of the running program, read through Microsoft Active
// Accessibility as such a reader reads it: run beside polinom.exe, it prints what it found.
//
//   msaa_check form   Form1's outer size, its memo's place in its client area, window class and
//                     style, and the memo's accessible role, state and value
//   msaa_check box    the open box "Polinom", in the foreground: the title of the window it is owned by, its
//                     accessible role and name, and the window class, role and name of each of its
//                     parts
//   msaa_check memo TITLE
//                     the accessible role, state and value of the first text view (window class
//                     TMemo) anywhere inside the top-level window TITLE, as in a program that hosts
//                     the component in a window of its own
//
// A name a part does not have reads as (none), apart from an empty one. Exit status 0 when the
// window was found and every call succeeded, 1 when the window was not found, 3 when a call failed
// (it is named on standard error).
#include <oleacc.h>
#include <stdio.h>
#include <windows.h>

#include <string>

#include "CheckSupport.h"

namespace {

using check::AccessibleOf;
using check::Escaped;
using check::Self;
using check::Succeeded;
using check::Text;
using check::Utf8;

std::string RoleName(DWORD role) {
    wchar_t name[128] = {};
    GetRoleTextW(role, name, 128);
    return Utf8(name);
}

// A name, or "(none)" when the object says it has none (S_FALSE, or no string).
std::string NameText(HRESULT result, BSTR name) {
    if (result == S_FALSE || name == nullptr) {
        SysFreeString(name);
        return "(none)";
    }
    return "'" + Escaped(Text(name)) + "'";
}

// Role, state (read-only, visible), name and, for a text, value of an accessible object, on one line
// each.
void Describe(IAccessible* accessible, const std::string& what) {
    VARIANT self = Self();
    VARIANT role;
    VariantInit(&role);
    if (!Succeeded(accessible->get_accRole(self, &role), what.c_str(), "get_accRole") || role.vt != VT_I4) {
        printf("%s role: ?\n", what.c_str());
        return;
    }
    VARIANT state;
    VariantInit(&state);
    if (!Succeeded(accessible->get_accState(self, &state), what.c_str(), "get_accState")) return;
    BSTR name = nullptr;
    const HRESULT named = accessible->get_accName(self, &name);
    if (!Succeeded(named, what.c_str(), "get_accName")) return;
    printf("%s role: %s\n", what.c_str(), RoleName(static_cast<DWORD>(role.lVal)).c_str());
    const LONG flags = state.vt == VT_I4 ? state.lVal : 0;
    printf("%s read-only: %s\n", what.c_str(), (flags & STATE_SYSTEM_READONLY) != 0 ? "yes" : "no");
    printf("%s visible: %s\n", what.c_str(), (flags & STATE_SYSTEM_INVISIBLE) == 0 ? "yes" : "no");
    printf("%s name: %s\n", what.c_str(), NameText(named, name).c_str());
    if (role.lVal != ROLE_SYSTEM_TEXT) return;
    BSTR value = nullptr;
    if (!Succeeded(accessible->get_accValue(self, &value), what.c_str(), "get_accValue")) return;
    printf("%s value: '%s'\n", what.c_str(), Escaped(Text(value)).c_str());
}

int CheckForm() {
    HWND form = FindWindowW(nullptr, L"Form1");
    if (form == nullptr) {
        printf("no window Form1\n");
        return 1;
    }
    RECT outer{};
    GetWindowRect(form, &outer);
    printf("Form1 outer size: %ldx%ld\n", outer.right - outer.left, outer.bottom - outer.top);
    HWND memo = GetWindow(form, GW_CHILD);
    if (memo == nullptr) {
        printf("Form1 has no child window\n");
        return 1;
    }
    RECT bounds{};
    GetWindowRect(memo, &bounds);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&bounds), 2);
    printf("memo bounds: %ld,%ld %ldx%ld\n", bounds.left, bounds.top, bounds.right - bounds.left,
           bounds.bottom - bounds.top);
    wchar_t class_name[64] = {};
    GetClassNameW(memo, class_name, 64);
    printf("memo class: %s\n", Utf8(class_name).c_str());
    const LONG_PTR style = GetWindowLongPtrW(memo, GWL_STYLE);
    printf("memo style: %s %s\n", (style & ES_MULTILINE) != 0 ? "multi-line" : "single-line",
           (style & ES_READONLY) != 0 ? "read-only" : "editable");
    IAccessible* accessible = AccessibleOf(memo, OBJID_CLIENT);
    if (accessible == nullptr) {
        printf("memo has no accessible object\n");
        return 1;
    }
    Describe(accessible, "memo");
    accessible->Release();
    return 0;
}

// The box "Polinom" that has the keyboard: the foreground window, when it is such a box. Another
// one may still be on its way out, hidden or not, as its program ends.
HWND OpenBox() {
    HWND foreground = GetForegroundWindow();
    wchar_t class_name[16] = {};
    wchar_t title[16] = {};
    if (foreground == nullptr || GetClassNameW(foreground, class_name, 16) == 0 ||
        GetWindowTextW(foreground, title, 16) == 0)
        return nullptr;
    return std::wstring(class_name) == L"#32770" && std::wstring(title) == L"Polinom" ? foreground : nullptr;
}

int CheckBox() {
    HWND box = OpenBox();
    if (box == nullptr) {
        printf("no box Polinom in the foreground\n");
        return 1;
    }
    // The window it stands over, as the window manager and a screen reader see it.
    if (HWND owner = GetWindow(box, GW_OWNER)) {
        wchar_t title[256] = {};
        GetWindowTextW(owner, title, 256);
        printf("box owner: '%s'\n", Utf8(title).c_str());
    } else {
        printf("box owner: (none)\n");
    }
    IAccessible* accessible = AccessibleOf(box, OBJID_CLIENT);
    if (accessible == nullptr) {
        printf("box has no accessible object\n");
        return 1;
    }
    Describe(accessible, "box");
    accessible->Release();
    // Each part by its window class, so that the message is told from the button and the icon.
    for (HWND part = GetWindow(box, GW_CHILD); part != nullptr; part = GetWindow(part, GW_HWNDNEXT)) {
        wchar_t class_name[64] = {};
        GetClassNameW(part, class_name, 64);
        if (IAccessible* child = AccessibleOf(part, OBJID_CLIENT)) {
            Describe(child, "part " + Utf8(class_name));
            child->Release();
        }
    }
    return 0;
}

int CheckHostedMemo(const std::string& title) {
    HWND memo = check::FindMemoIn(title);
    if (memo == nullptr) return 1;
    IAccessible* accessible = AccessibleOf(memo, OBJID_CLIENT);
    if (accessible == nullptr) {
        printf("memo has no accessible object\n");
        return 1;
    }
    Describe(accessible, "memo");
    accessible->Release();
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Unbuffered, so that a run that dies has said how far it got.
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (!Succeeded(CoInitialize(nullptr), "COM", "CoInitialize")) return 3;
    const std::string what = argc > 1 ? argv[1] : "";
    int status = what == "form"               ? CheckForm()
                 : what == "box"              ? CheckBox()
                 : what == "memo" && argc > 2 ? CheckHostedMemo(argv[2])
                                              : 2;
    if (status == 0 && check::gFailed) status = 3;
    fflush(stdout);
    CoUninitialize();
    return status;
}
