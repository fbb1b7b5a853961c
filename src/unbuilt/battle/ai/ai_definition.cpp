/*
 * Forwards the calls of AIBehaviour, AIDefinition and AIRuleset to Unbuilt::Result, giving it the
 * declared return type and a label naming class and method. AIBehaviour and AIRuleset expose the
 * same five signatures, but their definitions are written out separately and do not call each
 * other. A signature change in one class therefore does not carry over to the other. No arguments
 * are read and no members are touched, so the calls can come in any order as far as these bodies
 * go.
 */
#include "framework/battle/ai/ai_definition.h"

#include "unbuilt/unbuilt.h"

// AIRuleset has a CanEquip with the same parameter. The class prefix in the label is what
// separates the two at run time.
auto QarnFramework::AIBehaviour::CanEquip(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AIBehaviour&>().CanEquip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviour&>().CanEquip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIBehaviour.CanEquip");
}

auto QarnFramework::AIBehaviour::ChangeMoveAI(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AIBehaviour&>().ChangeMoveAI(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviour&>().ChangeMoveAI(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIBehaviour.ChangeMoveAI");
}

// declval<int>() yields an int rvalue purely for the type query. No number is produced, and the a0
// given by the caller has no influence on what is passed to Result.
auto QarnFramework::AIBehaviour::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::AIBehaviour&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviour&>().FormatQuantity(std::declval<int>()))>(
        "AIBehaviour.FormatQuantity");
}

// Takes a BattleAICall handle, unlike CanEquip and ChangeMoveAI, which take a Combatant. The
// declval type has to follow that difference or the query would not match the declaration.
auto QarnFramework::AIBehaviour::GetAction(Foundation::Ref<QarnFramework::BattleAICall> a0)
    -> decltype(std::declval<QarnFramework::AIBehaviour&>().GetAction(
        std::declval<Foundation::Ref<QarnFramework::BattleAICall>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviour&>().GetAction(
        std::declval<Foundation::Ref<QarnFramework::BattleAICall>>()))>("AIBehaviour.GetAction");
}

auto QarnFramework::AIBehaviour::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::AIBehaviour&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviour&>().GetIconTextCode())>(
        "AIBehaviour.GetIconTextCode");
}

// The return type is resolved on AIDefinition itself, so if a derived class redeclares the method
// with another type, this definition is unaffected.
auto QarnFramework::AIDefinition::GetTypeContent()
    -> decltype(std::declval<QarnFramework::AIDefinition&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIDefinition&>().GetTypeContent())>(
        "AIDefinition.GetTypeContent");
}

auto QarnFramework::AIDefinition::ItemTypeID() -> decltype(std::declval<QarnFramework::AIDefinition&>().ItemTypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIDefinition&>().ItemTypeID())>(
        "AIDefinition.ItemTypeID");
}

// From here on the AIBehaviour set is repeated for AIRuleset. When copying a definition between
// them, the class name must change in the qualifier, in both decltype queries and in the label.
// Only the label escapes the compiler's checks.
auto QarnFramework::AIRuleset::CanEquip(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AIRuleset&>().CanEquip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRuleset&>().CanEquip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIRuleset.CanEquip");
}

auto QarnFramework::AIRuleset::ChangeMoveAI(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AIRuleset&>().ChangeMoveAI(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRuleset&>().ChangeMoveAI(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIRuleset.ChangeMoveAI");
}

// The result type is queried from AIRuleset and not from AIBehaviour, so the two FormatQuantity
// methods are free to differ in what they return.
auto QarnFramework::AIRuleset::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::AIRuleset&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRuleset&>().FormatQuantity(std::declval<int>()))>(
        "AIRuleset.FormatQuantity");
}

auto QarnFramework::AIRuleset::GetAction(Foundation::Ref<QarnFramework::BattleAICall> a0)
    -> decltype(std::declval<QarnFramework::AIRuleset&>().GetAction(
        std::declval<Foundation::Ref<QarnFramework::BattleAICall>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRuleset&>().GetAction(
        std::declval<Foundation::Ref<QarnFramework::BattleAICall>>()))>("AIRuleset.GetAction");
}

auto QarnFramework::AIRuleset::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::AIRuleset&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRuleset&>().GetIconTextCode())>(
        "AIRuleset.GetIconTextCode");
}
