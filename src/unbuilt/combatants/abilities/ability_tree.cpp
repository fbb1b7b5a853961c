/*
 * Defines AbilityTree::GetIconTextCode by returning what Unbuilt::Result yields for the declared
 * return type and the method's label.
 */
#include "framework/combatants/abilities/ability_tree.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AbilityTree::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::AbilityTree&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityTree&>().GetIconTextCode())>(
        "AbilityTree.GetIconTextCode");
}
