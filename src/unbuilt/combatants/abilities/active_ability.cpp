/*
 * Defines two ActiveAbility members that take different paths. SetData forwards its data object to
 * BaseData, while Use hands only its return type and a label to Unbuilt::Result. Neither keeps
 * anything in the object from within its own body.
 */
#include "framework/combatants/abilities/active_ability.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ActiveAbility::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ActiveAbility&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// The four bools and two floats sit side by side, so swapped arguments still compile; check the
// position when calling. For instance, passing true, false as a4, a5 and passing false, true are
// both accepted. a2 is a non-const reference, so a caller must supply a named list and not a
// temporary.
auto QarnFramework::ActiveAbility::Use(
    Foundation::Ref<QarnFramework::AbilityShortcut> a0, Foundation::Ref<QarnFramework::Combatant> a1,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a2, Foundation::Ref<Engine::WorldObject> a3, bool a4,
    bool a5, bool a6, bool a7, float a8, float a9, Foundation::Ref<QarnFramework::VariableHandler> a10,
    Foundation::Ref<QarnFramework::SelectedDataHandler> a11,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a12,
    Foundation::Ref<QarnFramework::BaseAction> a13)
    -> decltype(std::declval<QarnFramework::ActiveAbility&>().Use(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>(),
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    // None of a0 to a13 is forwarded: the list in a2 is left as it came and the callback in a12 is
    // not invoked by this body. The fourteen types are repeated here and in the trailing return
    // type, so a changed parameter has to be edited in all three places.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveAbility&>().Use(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>(),
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("ActiveAbility.Use");
}
