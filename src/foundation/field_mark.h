#pragma once

#include <string_view>

#include "foundation/value.h"

namespace Foundation {

/// Says what a stored field refers to, so that it can follow when a registry's entries are added, moved or removed.
struct FieldMark {
    enum class Kind { Id, IdBy, SubId, Per, DropWith, Variable, Plain };

    Kind kind = Kind::Plain;
    /// The registry, as the number of the framework's data type.
    int dataType = 0;
    /// The other field that the mark names.
    std::string_view field = {};
    /// `DropWithBy`: the element's field that selects the registry; `SubIdBy`: the field that selects the entry's.
    std::string_view typeField = {};
    /// `Per`, `DropWith`: a list of this length or less loses no element.
    int keep = 0;
    /// `Per`: the element for a new entry, if not a default one.
    Value added = {};
    /// `IdInPlace`: a list of indices that keeps its length as the registry changes.
    bool inPlace = false;
};

/// The marks that `QARN_STORED_WITH` takes.
namespace Marks {

/// An index, or a list of indices, into that registry.
FieldMark Id(auto dataType) {
    return {.kind = FieldMark::Kind::Id, .dataType = static_cast<int>(dataType)};
}

/// A list of indices into that registry with one element for each of something else, as each entry of a spawner has
/// its own: each element follows its entry as one index does, and none is added or removed with an entry.
FieldMark IdInPlace(auto dataType) {
    return {.kind = FieldMark::Kind::Id, .dataType = static_cast<int>(dataType), .inPlace = true};
}

/// An index into the registry that the named field selects.
FieldMark IdBy(std::string_view typeField);

/// The index of a sub-entry of the entry that the named field selects.
FieldMark SubId(auto dataType, std::string_view entryField) {
    return {.kind = FieldMark::Kind::SubId, .dataType = static_cast<int>(dataType), .field = entryField};
}

/// The same, where the field `typeField` selects the registry of that entry.
FieldMark SubIdBy(std::string_view typeField, std::string_view entryField);

/// A list with one element for each entry of that registry.
FieldMark Per(auto dataType, const Value& added = {}, int keep = 0) {
    return {.kind = FieldMark::Kind::Per, .dataType = static_cast<int>(dataType), .keep = keep, .added = added};
}

/// A list of records, each of which goes when the entry that its `field` names is removed.
FieldMark DropWith(auto dataType, std::string_view field, int keep = 0) {
    return {.kind = FieldMark::Kind::DropWith, .dataType = static_cast<int>(dataType), .field = field, .keep = keep};
}

/// The same, where each record's `typeField` selects the registry.
FieldMark DropWithBy(std::string_view typeField, std::string_view field, int keep = 0);

/// The name of a game variable, or a list of such names.
[[maybe_unused]] inline constexpr FieldMark::Kind Variable = FieldMark::Kind::Variable;
/// A field that is named like an index and is none.
[[maybe_unused]] inline constexpr FieldMark::Kind Plain = FieldMark::Kind::Plain;

}  // namespace Marks
}  // namespace Foundation
