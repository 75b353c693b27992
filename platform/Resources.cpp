#include "platform/Resources.h"

#include <map>
#include <string>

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

std::optional<std::string_view> FindResource(std::string_view name) {
    const auto found = Table().find(name);
    if (found == Table().end()) return std::nullopt;
    return found->second;
}

}  // namespace polinom
