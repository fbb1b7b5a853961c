#pragma once

/// What the keys of a type that nests under another mean in play, for the data reference.
namespace QarnFramework::TypeTreeMeaning {

/// `isSubType` and `parentTypeID`.
template <class Type>
void ParentKeys(ClassBuilder& builder) {
    using Self = Type;
    QARN_MEANS(isSubType,
               "Files the type under `parentTypeID`: menus list it inside that type, and tests that take in sub-types "
               "count it as that type.");
    QARN_MEANS(parentTypeID, "The type above this one, with `isSubType`.");
}

}  // namespace QarnFramework::TypeTreeMeaning
