#include "polinom/platform/ClassRegistry.h"

#include <algorithm>
#include <map>

namespace polinom {
namespace {

struct TRegistry {
    std::map<AnsiString, const TClassInfo*, std::less<>> ByName;
    std::map<std::type_index, const TClassInfo*> ByType;
};

TRegistry& Registry() {
    static TRegistry registry;
    return registry;
}

template <typename TEntries>
const typename TEntries::value_type::second_type* FindEntry(const TEntries& entries, std::string_view name) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [name](const auto& entry) { return entry.first == name; });
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

TClassInfo::TClassInfo(AnsiString name, std::type_index type, const TClassInfo* parent, TComponentFactory create,
                       const std::function<void(TClassInfo&)>& describe)
    : FName(std::move(name)), FParent(parent), FCreate(std::move(create)) {
    if (describe) describe(*this);
    Registry().ByName[FName] = this;
    Registry().ByType.insert_or_assign(type, this);
}

TClassInfo& TClassInfo::Property(AnsiString name, TPropertyWriter write) {
    FProperties.emplace_back(std::move(name), std::move(write));
    return *this;
}

TClassInfo& TClassInfo::Field(AnsiString name, TFieldBinder bind) {
    FFields.emplace_back(std::move(name), std::move(bind));
    return *this;
}

const TPropertyWriter* TClassInfo::FindProperty(std::string_view name) const {
    for (const TClassInfo* cls = this; cls != nullptr; cls = cls->FParent) {
        if (const auto* found = FindEntry(cls->FProperties, name)) return found;
    }
    return nullptr;
}

const TFieldBinder* TClassInfo::FindField(std::string_view name) const {
    for (const TClassInfo* cls = this; cls != nullptr; cls = cls->FParent) {
        if (const auto* found = FindEntry(cls->FFields, name)) return found;
    }
    return nullptr;
}

const TClassInfo* FindClass(std::string_view name) {
    const auto& by_name = Registry().ByName;
    const auto found = by_name.find(name);
    return found == by_name.end() ? nullptr : found->second;
}

const TClassInfo* ClassInfoOf(const TPersistent& object) {
    const auto& by_type = Registry().ByType;
    const auto found = by_type.find(std::type_index(typeid(object)));
    return found == by_type.end() ? nullptr : found->second;
}

}  // namespace polinom
