#include "framework/core/data/stored_enums.h"

#include "foundation/spelling.h"

namespace QarnFramework {
namespace {

/// The enumerations that some class stores under the key, each once, in the order of the classes' names.
List<const TypeInfo*> EnumerationsStoredAs(std::string_view key) {
    List<const TypeInfo*> found;
    List<const std::type_info*> seen;
    for (const ClassInfo* type : ClassRegistry::All()) {
        for (const FieldInfo& field : FieldsOf(*type)) {
            if (field.name == key && field.type->kind == TypeKind::Enum && !seen.Contains(field.type->id)) {
                seen.Add(field.type->id);
                found.Add(field.type);
            }
        }
    }
    return found;
}

}  // namespace

std::string StoredEnumMistake(std::string_view key, std::string_view written) {
    const auto enumerations = EnumerationsStoredAs(key);
    if (enumerations.IsEmpty()) {
        return "";
    }
    List<std::string> named;
    for (const TypeInfo* type : enumerations) {
        if (EnumNumberNamed(*type, written) || NearestEnumName(*type, written)) {
            named.Add(EnumMistake(*type, written));
        }
    }
    if (!named.IsEmpty()) {
        return Text::Join(named, "; or ");
    }
    List<std::string> choices;
    for (const TypeInfo* type : enumerations) {
        const std::string name = TypeName(*type->id);
        choices.Add(name.substr(name.rfind('.') + 1) + ": " + EnumChoices(*type));
    }
    return "\"" + std::string(written) + "\" is not a number; " + std::string(key) + " is written as one of (" +
           Text::Join(choices, "; or ") + ")";
}

}  // namespace QarnFramework
