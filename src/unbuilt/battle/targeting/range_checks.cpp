#include "framework/battle/targeting/range_checks.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::HeightDifferenceCheck::Check(Foundation::Ref<QarnFramework::Combatant> a0,
                                                 Foundation::Ref<QarnFramework::Combatant> a1) const
    -> decltype(std::declval<const QarnFramework::HeightDifferenceCheck&>().Check(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::HeightDifferenceCheck&>().Check(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("HeightDifferenceCheck.Check");
}

auto QarnFramework::HeightDifferenceCheck::GetInfoText() const
    -> decltype(std::declval<const QarnFramework::HeightDifferenceCheck&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::HeightDifferenceCheck&>().GetInfoText())>(
        "HeightDifferenceCheck.GetInfoText");
}
