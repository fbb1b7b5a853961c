#include <set>

#include "engine/scene/component.h"
#include "framework/core/data_type.h"
#include "framework/core/records/base_data.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// "Quest", "LogText", "ControlMap": each registry's name, as a field ends that is named after it.
List<std::string> RegistryNames() {
    List<std::string> names;
    for (int type = 1; type < NamedNumbersOf<QarnDataType>().end; ++type) {
        names.Add(DataTypeName(static_cast<QarnDataType>(type)));
    }
    return names;
}

/// Whether the name is `registry` or ends with it, as "quest", "logText" or "addLogText" do for their registries.
bool NamedAfter(std::string_view name, const std::string& registry) {
    if (name.size() < registry.size()) {
        return false;
    }
    const std::string_view end = name.substr(name.size() - registry.size());
    const bool whole = name.size() == registry.size();
    const char first = whole ? static_cast<char>(registry[0] - 'A' + 'a') : registry[0];
    return end[0] == first && end.substr(1) == std::string_view(registry).substr(1);
}

/// "statusID", "itemId", "id", "otherStatusValueID2", "quest", "finishLogText", and an input key's "jumpKey",
/// "keyToPress" or "verticalAxis": a name that a designer reads as an index into a list.
bool NamedLikeAnIndex(std::string_view name) {
    static const List<std::string> registries = RegistryNames();
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') {
        name.remove_suffix(1);
    }
    if (name == "id" || name.ends_with("ID") || name.ends_with("Id")) {
        return true;
    }
    if (name.starts_with("key") || name.ends_with("Key") || name.ends_with("Axis")) {
        return true;
    }
    return std::ranges::any_of(registries, [&](const std::string& registry) { return NamedAfter(name, registry); });
}

bool HoldsInts(const TypeInfo& type) {
    return type.kind == TypeKind::Int || (type.kind == TypeKind::List && type.element->kind == TypeKind::Int);
}

/// Every field of a record or a scene component named like an index that says nothing of what it refers to
/// ("Class.field"). Such a field is neither checked by `--check` nor follows the entries of its registry when they
/// move.
std::set<std::string> UnmarkedIndices() {
    std::set<std::string> unmarked;
    for (const ClassInfo* type : ClassRegistry::All()) {
        if (!type->IsA<BaseData>() && !type->IsA<Engine::Component>()) {
            continue;
        }
        for (const FieldInfo& field : type->Fields()) {
            if (HoldsInts(*field.type) && NamedLikeAnIndex(field.name) && field.marks.empty()) {
                unmarked.insert(type->SimpleName() + "." + std::string(field.name));
            }
        }
    }
    return unmarked;
}

TEST(IdMarksTest, EveryIndexThatARecordOrAComponentHoldsSaysWhatItRefersTo) {
    const std::set<std::string> unmarked = UnmarkedIndices();
    std::string listed;
    for (const std::string& field : unmarked) {
        listed += "\n  " + field;
    }
    EXPECT_TRUE(unmarked.empty()) << unmarked.size() << " fields without a mark; give each QARN_STORED_WITH and its "
                                  << "mark (Id, IdBy, SubId or Plain):" << listed;
}

}  // namespace
}  // namespace QarnFramework
