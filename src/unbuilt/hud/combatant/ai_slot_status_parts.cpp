/*
 * Returns Unbuilt::Result values for the slots of a combatant, once for AI behaviours and once for
 * AI rulesets.
 */
#include "framework/hud/combatant/ai_slot_status_parts.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AIBehaviourHUD::Slots(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AIBehaviourHUD&>().Slots(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourHUD&>().Slots(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIBehaviourHUD.Slots");
}

auto QarnFramework::AIRulesetHUD::Slots(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AIRulesetHUD&>().Slots(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // The class appears in the definition, in both decltype expressions and in the label; copying
    // this method for another type means changing it in each place.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetHUD&>().Slots(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIRulesetHUD.Slots");
}
