#include "polinom/platform/Resources.h"

#include <map>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace polinom {
namespace {

std::map<std::string, std::string_view, std::less<>>& Table() {
    static std::map<std::string, std::string_view, std::less<>> table;
    return table;
}

}  // namespace

void RegisterResource(std::string_view name, std::string_view text) {
    Table().insert_or_assign(std::string(name), text);
}

std::optional<std::string_view> ResourceBytes(std::string_view name) {
    const auto found = Table().find(name);
    if (found != Table().end()) return found->second;
#if defined(_WIN32)
    // A module's resources stay mapped for as long as the module is loaded.
    const std::string terminated(name);
    HRSRC resource = FindResourceA(nullptr, terminated.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
    HGLOBAL loaded = resource != nullptr ? LoadResource(nullptr, resource) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes != nullptr) return std::string_view(static_cast<const char*>(bytes), SizeofResource(nullptr, resource));
#endif
    return std::nullopt;
}

}  // namespace polinom
