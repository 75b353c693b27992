// Named text resources compiled into the program, such as form descriptions.
#pragma once

#include <optional>
#include <string_view>

namespace polinom {

// Registers text under name; the text must live as long as the program.
void RegisterResource(std::string_view name, std::string_view text);
std::optional<std::string_view> FindResource(std::string_view name);

// Registers a resource from a static initialiser.
struct TResourceRegistration {
    TResourceRegistration(std::string_view name, std::string_view text) { RegisterResource(name, text); }
};

}  // namespace polinom
