/// @file
/// Named resources compiled into the program, such as form descriptions and the icon. On Windows
/// they are the executable's own resources (its .rc file); elsewhere their bytes are compiled in and
/// registered by name.
#pragma once

#include <optional>
#include <string_view>

#include "polinom/PolinomExport.h"

namespace polinom {

/// Registers text under name; the text must live as long as the program.
POLINOM_EXPORT void RegisterResource(std::string_view name, std::string_view text);
/// The resource's bytes: one registered under name, else (on Windows) the executable's own
/// resource of that name and type RCDATA.
POLINOM_EXPORT std::optional<std::string_view> ResourceBytes(std::string_view name);

/// Registers a resource from a static initialiser.
struct TResourceRegistration {
    /// RegisterResource(name, text), before main runs when the object is static.
    TResourceRegistration(std::string_view name, std::string_view text) { RegisterResource(name, text); }
};

}  // namespace polinom
