#include "framework/battle/end/gains_texts.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantGainsText::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantGainsText&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::LevelUpText::GetStatusValueText(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2,
                                                    int a3, int a4, int a5, int a6) const
    -> decltype(std::declval<const QarnFramework::LevelUpText&>().GetStatusValueText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LevelUpText&>().GetStatusValueText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int>()))>(
        "LevelUpText.GetStatusValueText");
}
