/*
 * Declares a tree whose leaves offer abilities, nested by the general means of `TypeTreeData`.
 * `TreeKind` and `ParentType` supply the base with this tree's kind and parent, and the methods
 * with `Tree` in their names pass straight on to the base's type methods, so nesting has one
 * implementation.
 */
#pragma once

#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/fwd.h"
#include "framework/core/data_type.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// A list of abilities on offer. Trees nest the way that types do.
class AbilityTree : public TypeTreeData {
    QARN_DECLARE(AbilityTree);

public:
    bool isSubTree = false;
    int parentTreeID = 0;
    bool ownConsoleLearning = false;
    Ref<ConsoleTextLearning> consoleLearning;
    bool ownConsoleForgetting = false;
    Ref<ConsoleTextLearning> consoleForgetting;
    // Holds all leaves despite the singular name; their order matters to `GetAbilities` when
    // entries compete for one ability.
    List<Ref<AbilityLeaf>> ability;

    using TypeTreeData::TypeTreeData;

    std::string GetIconTextCode() override;
    List<Ref<IShortcut>> GetAbilities(Ref<Combatant> combatant, bool onePerAbility, bool addLearned, bool addLevelUp,
                                      bool addLearnable, bool addNotLearnable);
    void GetAbilities(List<Ref<IShortcut>>& list, Ref<Combatant> combatant, bool onePerAbility, bool addLearned,
                      bool addLevelUp, bool addLearnable, bool addNotLearnable);
    void GetAbilityTypes(int parentType, List<int>& list, UseableIn useIn);

    // Both go in because `parentTreeID` holds a number, 0 by default, even on a tree without a
    // parent.
    int ParentType() override { return ParentOf(isSubTree, parentTreeID); }
    int ParentTree() { return ParentType(); }
    bool HasSubTrees() { return HasSubTypes(); }
    bool IsSubTreeOf(int parentID) { return IsSubTypeOf(parentID); }
    int GetParentTreeAfter(int parentID) { return GetParentTypeAfter(parentID); }
    void AddTreeToList(int parentID, List<int>& list) { AddTypeToList(parentID, list); }
    List<int> GetTreePath() { return GetTypePath(); }
    void AddTreePath(List<int>& list) { AddTypePath(list); }

protected:
    QarnDataType TreeKind() override { return QarnDataType::AbilityTree; }
};

}  // namespace QarnFramework
