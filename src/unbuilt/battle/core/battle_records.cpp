/*
 * Holds data loading for two record classes, which both hand the object to BaseData, and the
 * casting events of CastTimeSettings, which return labelled Unbuilt::Result values. Loading and
 * events are not linked by any call here.
 */
#include "framework/battle/core/battle_records.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleMenuSelection::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleMenuSelection&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Any field specific to BattleMenuSelection would have to be read in this method, next to the
    // base call, because only a0 passes through here.
    BaseData::SetData(a0);
}

auto QarnFramework::CastTimeSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CastTimeSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// Shares its parameter list with StartCastingEvent, so the label is what tells the two requests
// apart. This body does not check that a start came first.
auto QarnFramework::CastTimeSettings::CancelCastingEvent(Foundation::Ref<QarnFramework::Combatant> a0,
                                                         Foundation::Ref<QarnFramework::SelectedDataHandler> a1)
    -> decltype(std::declval<QarnFramework::CastTimeSettings&>().CancelCastingEvent(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CastTimeSettings&>().CancelCastingEvent(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("CastTimeSettings.CancelCastingEvent");
}

// Starting twice in a row is not detected here, and no cancel is issued for an earlier cast.
auto QarnFramework::CastTimeSettings::StartCastingEvent(Foundation::Ref<QarnFramework::Combatant> a0,
                                                        Foundation::Ref<QarnFramework::SelectedDataHandler> a1)
    -> decltype(std::declval<QarnFramework::CastTimeSettings&>().StartCastingEvent(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CastTimeSettings&>().StartCastingEvent(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("CastTimeSettings.StartCastingEvent");
}
