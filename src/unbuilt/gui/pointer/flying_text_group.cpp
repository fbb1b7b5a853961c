/*
 * Returns Unbuilt::Result values for the combatant check and the group lookup, without one calling
 * the other.
 */
#include "framework/gui/pointer/flying_text_group.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseFlyingTextGroup::CheckCombatant(int a0) const
    -> decltype(std::declval<const QarnFramework::BaseFlyingTextGroup&>().CheckCombatant(std::declval<int>())) {
    // The const in declval mirrors the const method; without it, a call on a non-const object
    // could select a different overload if one were declared.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::BaseFlyingTextGroup&>().CheckCombatant(
        std::declval<int>()))>("BaseFlyingTextGroup.CheckCombatant");
}

auto QarnFramework::BaseFlyingTextGroup::GetGroup(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BaseFlyingTextGroup&>().GetGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseFlyingTextGroup&>().GetGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BaseFlyingTextGroup.GetGroup");
}
