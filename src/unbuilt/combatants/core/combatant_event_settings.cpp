/*
 * Forwards loaded data for CombatantEventSettings and FactionEventSetting to BaseData, and routes
 * their event operations through Unbuilt::Result. The two types do not call each other here, and
 * neither touches its own fields directly.
 */
#include "framework/combatants/core/combatant_event_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantEventSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantEventSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Calls the base version by qualified name, so a further override in a derived class is not
    // re-entered from this point.
    BaseData::SetData(a0);
}

auto QarnFramework::FactionEventSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FactionEventSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// Takes no combatant and no callback, in contrast to StartEvent, so nothing about a particular run
// can be passed in at this stage.
auto QarnFramework::CombatantEventSettings::InitEvents()
    -> decltype(std::declval<QarnFramework::CombatantEventSettings&>().InitEvents()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEventSettings&>().InitEvents())>(
        "CombatantEventSettings.InitEvents");
}

// a1 takes no arguments and returns void, so it can signal that something happened but cannot
// carry a result. It is held by const reference, and a callable converted at the call site lives
// only for that call expression; later use would need a copy.
auto QarnFramework::FactionEventSetting::StartEvent(Foundation::Ref<QarnFramework::Combatant> a0,
                                                    Foundation::Callback<void()> const& a1)
    -> decltype(std::declval<QarnFramework::FactionEventSetting&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Callback<void()> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionEventSetting&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Callback<void()> const&>()))>("FactionEventSetting.StartEvent");
}
