#pragma once

#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

/// An entry that may sit below another entry of its own registry. The walks up the tree are the same for every kind.
class TypeTreeData : public BaseLanguageData {
    QARN_DECLARE(TypeTreeData);

public:
    /// As a parent: the top of the tree.
    static constexpr int kTopLevel = -1;
    /// As a parent: every type, without regard to the tree.
    static constexpr int kAnyLevel = -2;

    /// `kTopLevel` for a root.
    virtual int ParentType() = 0;
    int RootType();
    bool HasSubTypes();
    bool IsSubTypeOf(int parentID);
    /// The type right below `parentID` on the way to this one, or -1.
    int GetParentTypeAfter(int parentID);
    /// Adds, once, the entry that stands for this type in a list of the children of `parentID`.
    void AddTypeToList(int parentID, List<int>& list);
    /// From the root down to this type.
    List<int> GetTypePath();
    void AddTypePath(List<int>& list);

protected:
    /// The registry that holds the tree.
    virtual QarnDataType TreeKind() = 0;
    /// A type that names itself as its parent is a root.
    int ParentOf(bool hasParent, int parentID) { return hasParent && parentID != RealID() ? parentID : kTopLevel; }

private:
    /// Nearest first; a chain of parents that loops ends where it closes.
    List<int> Ancestors();
};

}  // namespace QarnFramework
