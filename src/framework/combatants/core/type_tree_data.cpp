/*
 * Works out where a type stands in its tree by following parent IDs upwards in the registry that
 * `TreeKind` names. The path, root and sub-type questions rest on `Ancestors`, which leaves out
 * the type itself.
 */
#include "framework/combatants/core/type_tree_data.h"

#include "framework/core/qarn.h"
#include "framework/settings/parent_chain.h"

namespace QarnFramework {

QARN_CLASS(TypeTreeData, BaseLanguageData) {}

namespace {

Ref<TypeTreeData> TypeAt(QarnDataType kind, int id) {
    return As<TypeTreeData>(Qarn::Get(kind, id));
}

}  // namespace

List<int> TypeTreeData::Ancestors() {
    const QarnDataType kind = TreeKind();
    return ParentChain(RealID(), [kind, this](int id) {
        // The type answers for itself without a lookup. An ID that finds no entry counts as a
        // root.
        auto type = id == RealID() ? Ref<TypeTreeData>(this) : TypeAt(kind, id);
        return type ? type->ParentType() : kTopLevel;
    });
}

int TypeTreeData::RootType() {
    const List<int> ancestors = Ancestors();
    return ancestors.IsEmpty() ? RealID() : ancestors.Last();
}

bool TypeTreeData::HasSubTypes() {
    const QarnDataType kind = TreeKind();
    for (int id = 0; id < Qarn::Count(kind); ++id) {
        auto type = TypeAt(kind, id);
        if (id != RealID() && type && type->ParentType() == RealID()) {
            return true;
        }
    }
    return false;
}

bool TypeTreeData::IsSubTypeOf(int parentID) {
    return Ancestors().Contains(parentID);
}

int TypeTreeData::GetParentTypeAfter(int parentID) {
    const List<int> ancestors = Ancestors();
    if (parentID == kTopLevel) {
        return ancestors.IsEmpty() ? RealID() : ancestors.Last();
    }
    // With root 1, below it 4, and below that this type 7, the ancestors are [4, 1]: after 1 comes
    // 4, and after 4 comes 7 itself.
    const int position = ancestors.IndexOf(parentID);
    if (position < 0) {
        return -1;
    }
    return position == 0 ? RealID() : ancestors[position - 1];
}

void TypeTreeData::AddTypeToList(int parentID, List<int>& list) {
    if (parentID == kAnyLevel || parentID == RealID() || parentID == ParentType()) {
        list.AddUnique(RealID());
        return;
    }
    // From a parent further up, the type is stood for by the ancestor right below that parent; a
    // parent outside the chain gives -1 and adds nothing.
    const int below = GetParentTypeAfter(parentID);
    if (below >= 0) {
        list.AddUnique(below);
    }
}

List<int> TypeTreeData::GetTypePath() {
    List<int> path;
    AddTypePath(path);
    return path;
}

// The chain goes in front of what the list holds, and ends at a parent that already stands in it.
void TypeTreeData::AddTypePath(List<int>& list) {
    list.Insert(0, RealID());
    for (int id : Ancestors()) {
        if (list.Contains(id)) {
            return;
        }
        list.Insert(0, id);
    }
}

}  // namespace QarnFramework
