// What the programs that read the running program from beside it share: text conversions, the
// text view found by its window class, and the rule that every call's failure is named and ends
// in a non-zero exit status.
#pragma once

#include <oleacc.h>
#include <stdio.h>
#include <windows.h>

#include <string>

namespace check {

// Named here: the import library's IID_IAccessible does not link to the interface's identifier.
inline const IID kAccessibleInterface = __uuidof(IAccessible);

inline std::string Utf8(const wchar_t* text, int size = -1) {
    if (text == nullptr) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, size, utf8.data(), length, nullptr, nullptr);
    if (size == -1 && !utf8.empty()) utf8.pop_back();
    return utf8;
}

inline std::wstring Wide(const std::string& utf8) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), size);
    if (!wide.empty()) wide.pop_back();
    return wide;
}

// Line ends written out, so that a text reads on one line and its CR LF pairs can be told.
inline std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\r')
            escaped += "\\r";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

// The string's text; the string is freed.
inline std::string Text(BSTR text) {
    std::string utf8 = Utf8(text, text != nullptr ? static_cast<int>(SysStringLen(text)) : 0);
    SysFreeString(text);
    return utf8;
}

// Set by the first call that failed: the program then ends with status 3.
inline bool gFailed = false;

inline bool Succeeded(HRESULT result, const char* what, const char* call) {
    if (SUCCEEDED(result)) return true;
    fprintf(stderr, "%s: %s failed: error %08lx\n", what, call, static_cast<unsigned long>(result));
    gFailed = true;
    return false;
}

// For the calls that report failure as FALSE or a null handle, with the reason in GetLastError.
inline bool Succeeded(bool result, const char* what, const char* call) {
    if (result) return true;
    fprintf(stderr, "%s: %s failed: error %lu\n", what, call, GetLastError());
    gFailed = true;
    return false;
}

// The child identifier that names an accessible object itself.
inline VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

inline IAccessible* AccessibleOf(HWND window, LONG object) {
    IAccessible* accessible = nullptr;
    const HRESULT result = AccessibleObjectFromWindow(window, static_cast<DWORD>(object), kAccessibleInterface,
                                                      reinterpret_cast<void**>(&accessible));
    return Succeeded(result, "window", "AccessibleObjectFromWindow") ? accessible : nullptr;
}

inline BOOL CALLBACK FindMemoWindow(HWND window, LPARAM found) {
    wchar_t class_name[64] = {};
    GetClassNameW(window, class_name, 64);
    if (std::wstring(class_name) != L"TMemo") return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The first text view (window class TMemo) anywhere inside the top-level window titled title, in
// the order of the tree; null, with the reason printed, when there is none.
inline HWND FindMemoIn(const std::string& title) {
    HWND host = FindWindowW(nullptr, Wide(title).c_str());
    if (host == nullptr) {
        printf("no window %s\n", title.c_str());
        return nullptr;
    }
    HWND memo = nullptr;
    EnumChildWindows(host, FindMemoWindow, reinterpret_cast<LPARAM>(&memo));
    if (memo == nullptr) printf("%s holds no memo\n", title.c_str());
    return memo;
}

}  // namespace check
