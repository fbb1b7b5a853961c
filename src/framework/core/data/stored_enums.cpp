/*
 * Words the hints for a value in a data file that should have been a number. Both public functions
 * search the fields of the registered classes for ones stored under the key, and choose the hint
 * by the type or marks of those fields. They change nothing and return an empty string when they
 * have nothing to add.
 */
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
            // Several classes may store the same enumeration under one key. `seen` tells them
            // apart by type identity, so the message does not repeat its choices.
            if (field.name == key && field.type->kind == TypeKind::Enum && !seen.Contains(field.type->id)) {
                seen.Add(field.type->id);
                found.Add(field.type);
            }
        }
    }
    return found;
}

/// Whether some class stores a field of the name that `matches`.
template <class Matches>
bool SomeClassStores(std::string_view key, Matches matches) {
    for (const ClassInfo* type : ClassRegistry::All()) {
        for (const FieldInfo& field : FieldsOf(*type)) {
            if (field.name == key && matches(field)) {
                return true;
            }
        }
    }
    return false;
}

// A field counts as an index by its marks, not by its type, so StoredKindMistake has to ask for
// this separately from the flag and text kinds.
bool IsIndex(const FieldInfo& field) {
    return std::ranges::any_of(field.marks, [](const FieldMark& mark) {
        return mark.kind == FieldMark::Kind::Id || mark.kind == FieldMark::Kind::IdBy ||
               mark.kind == FieldMark::Kind::SubId;
    });
}

}  // namespace

// The tests run from the most specific to the least, and the first that fits wins: index, flag,
// text. "True" passes for a word too, so under a key that is stored both as a flag and as a text
// the flag hint is given. Each hint begins with "; " so that it can be appended to a message.
std::string StoredKindMistake(std::string_view key, std::string_view written) {
    const std::string k(key);
    const std::string w(written);
    const bool flag = Text::EqualsIgnoringCase(written, "True") || Text::EqualsIgnoringCase(written, "False");
    // One digit is enough to rule a value out: "Item2" is neither a word nor a flag and gets no
    // hint.
    const bool words = !written.empty() && std::ranges::none_of(written, [](char c) { return c >= '0' && c <= '9'; });
    if (words && SomeClassStores(key, IsIndex)) {
        return "; " + k +
               " is an index into a registry, written as the number of its entry, counted from 0, and not "
               "as the entry's name";
    }
    if (flag && SomeClassStores(key, [](const FieldInfo& field) { return field.type->kind == TypeKind::Bool; })) {
        return "; a flag is written in a _bool section, as <_bool " + k + "=\"" + w + "\" />";
    }
    if (words && SomeClassStores(key, [](const FieldInfo& field) { return field.type->kind == TypeKind::String; })) {
        return "; a text is written in a _string section, as <_string><" + k + "><![CDATA[" + w + "]]></" + k +
               "></_string>";
    }
    return "";
}

std::string StoredEnumMistake(std::string_view key, std::string_view written) {
    const auto enumerations = EnumerationsStoredAs(key);
    if (enumerations.IsEmpty()) {
        return "";
    }
    List<std::string> named;
    for (const TypeInfo* type : enumerations) {
        // Enumerations that know neither the name nor one near it are left out, so a key that
        // several enumerations share is explained only by those likely to be meant.
        if (EnumNumberNamed(*type, written) || NearestEnumName(*type, written)) {
            named.Add(EnumMistake(*type, written));
        }
    }
    if (!named.IsEmpty()) {
        return Text::Join(named, "; or ");
    }
    // No enumeration came close to the name, so the choices of all of them are listed.
    List<std::string> choices;
    for (const TypeInfo* type : enumerations) {
        const std::string name = TypeName(*type->id);
        // Keeps what follows the last dot. Without a dot, `rfind` gives npos, and npos + 1 wraps
        // to 0, which keeps the whole name.
        choices.Add(name.substr(name.rfind('.') + 1) + ": " + EnumChoices(*type));
    }
    return "\"" + std::string(written) + "\" is not a number; " + std::string(key) + " is written as one of (" +
           Text::Join(choices, "; or ") + ")";
}

}  // namespace QarnFramework
