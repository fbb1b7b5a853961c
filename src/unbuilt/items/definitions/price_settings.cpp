/*
 * PriceSettings hands its data object to BaseData::SetData and takes both prices from
 * Unbuilt::Result. The buy and sell queries have the same three parameters but separate labels,
 * and neither price is worked out from the other.
 */
#include "framework/items/definitions/price_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::PriceSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PriceSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // A direct call to the base version, which needs the qualifier because this function hides the
    // inherited name.
    BaseData::SetData(a0);
}

// None of the three Refs is dereferenced here, so a null one makes no difference within this body.
auto QarnFramework::PriceSettings::GetBuyPrice(Foundation::Ref<QarnFramework::Combatant> a0,
                                               Foundation::Ref<QarnFramework::VariableHandler> a1,
                                               Foundation::Ref<QarnFramework::SelectedDataHandler> a2)
    -> decltype(std::declval<QarnFramework::PriceSettings&>().GetBuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    // Return type and label are all that Unbuilt::Result receives; the combatant, the variables
    // and the selected data have no part in the price it yields.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PriceSettings&>().GetBuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("PriceSettings.GetBuyPrice");
}

// Swapping this with GetBuyPrice compiles wherever the return types agree, so check the name and
// the label together when editing either.
auto QarnFramework::PriceSettings::GetSellPrice(Foundation::Ref<QarnFramework::Combatant> a0,
                                                Foundation::Ref<QarnFramework::VariableHandler> a1,
                                                Foundation::Ref<QarnFramework::SelectedDataHandler> a2)
    -> decltype(std::declval<QarnFramework::PriceSettings&>().GetSellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PriceSettings&>().GetSellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("PriceSettings.GetSellPrice");
}
