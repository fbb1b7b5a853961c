/*
 * Defines the accessors of the Qarn class, through which callers reach settings, data collections
 * and running systems by name. Each one follows the same path: it passes a literal "Qarn.Method"
 * label to Unbuilt::Result, instantiated with the accessor's own declared return type, and returns
 * what that gives. Nothing is cached in these bodies, so a repeated call goes to Result again. The
 * accessors do not call one another, and a few take a QarnDataType, which they leave unread.
 */
#include "framework/core/qarn.h"

#include "unbuilt/unbuilt.h"

// The trailing type asks what calling Game() on a Qarn& would return and uses that answer. As
// decltype does not evaluate its operand, no Qarn is created and Game() does not call itself. The
// same form works whether the header declares the member static or not.
auto QarnFramework::Qarn::Game() -> decltype(std::declval<QarnFramework::Qarn&>().Game()) {
    // Result gets the same decltype as the signature, so the two types agree without a conversion.
    // If the header declares a reference, decltype keeps it and the accessor returns a reference
    // too.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Game())>("Qarn.Game");
}

// The label is a plain string literal that the compiler does not check against the method, so
// renaming GameControls means editing the text by hand as well.
auto QarnFramework::Qarn::GameControls() -> decltype(std::declval<QarnFramework::Qarn&>().GameControls()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().GameControls())>("Qarn.GameControls");
}

// The QarnDataType must appear in both declval lists, since a call without it would not match the
// declaration. Its value does not affect which label is sent.
auto QarnFramework::Qarn::GetNameFunction(QarnFramework::QarnDataType a0)
    -> decltype(std::declval<QarnFramework::Qarn&>().GetNameFunction(std::declval<QarnFramework::QarnDataType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().GetNameFunction(
        std::declval<QarnFramework::QarnDataType>()))>("Qarn.GetNameFunction");
}

// With no parameters, the label is the only value handed to Result, and the template argument is
// the only other thing that sets this call apart.
auto QarnFramework::Qarn::Languages() -> decltype(std::declval<QarnFramework::Qarn&>().Languages()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Languages())>("Qarn.Languages");
}

auto QarnFramework::Qarn::MenuSettings() -> decltype(std::declval<QarnFramework::Qarn&>().MenuSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().MenuSettings())>("Qarn.MenuSettings");
}

// A changed return type in the header is picked up here on the next build, because neither the
// signature nor the Result argument spells it out.
auto QarnFramework::Qarn::QuestSettings() -> decltype(std::declval<QarnFramework::Qarn&>().QuestSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().QuestSettings())>("Qarn.QuestSettings");
}

// Takes the same argument as GetNameFunction but may have another return type, so the method name
// inside decltype matters as much as the argument. No range check is made on a0.
auto QarnFramework::Qarn::RegistryOf(QarnFramework::QarnDataType a0)
    -> decltype(std::declval<QarnFramework::Qarn&>().RegistryOf(std::declval<QarnFramework::QarnDataType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().RegistryOf(
        std::declval<QarnFramework::QarnDataType>()))>("Qarn.RegistryOf");
}

auto QarnFramework::Qarn::SaveGameMenu() -> decltype(std::declval<QarnFramework::Qarn&>().SaveGameMenu()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().SaveGameMenu())>("Qarn.SaveGameMenu");
}

// The class prefix in the label keeps names apart between classes; Qarn.Get and
// ComponentHelper.Get, for example, differ only in that part.
auto QarnFramework::Qarn::Access() -> decltype(std::declval<QarnFramework::Qarn&>().Access()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Access())>("Qarn.Access");
}

// Battle, BattleSettings, BattleSpots and BattleSystem share a prefix but are separate accessors,
// each with its own label and its own declared type.
auto QarnFramework::Qarn::Battle() -> decltype(std::declval<QarnFramework::Qarn&>().Battle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Battle())>("Qarn.Battle");
}

auto QarnFramework::Qarn::BattleSettings() -> decltype(std::declval<QarnFramework::Qarn&>().BattleSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().BattleSettings())>("Qarn.BattleSettings");
}

auto QarnFramework::Qarn::BattleSpots() -> decltype(std::declval<QarnFramework::Qarn&>().BattleSpots()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().BattleSpots())>("Qarn.BattleSpots");
}

auto QarnFramework::Qarn::BattleSystem() -> decltype(std::declval<QarnFramework::Qarn&>().BattleSystem()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().BattleSystem())>("Qarn.BattleSystem");
}

// Easily confused with Combatants just below; the name occurs in the signature, in both decltype
// expressions and in the label, and all of them must agree.
auto QarnFramework::Qarn::CombatantTypes() -> decltype(std::declval<QarnFramework::Qarn&>().CombatantTypes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().CombatantTypes())>("Qarn.CombatantTypes");
}

auto QarnFramework::Qarn::Combatants() -> decltype(std::declval<QarnFramework::Qarn&>().Combatants()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Combatants())>("Qarn.Combatants");
}

auto QarnFramework::Qarn::ConsoleSettings() -> decltype(std::declval<QarnFramework::Qarn&>().ConsoleSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().ConsoleSettings())>("Qarn.ConsoleSettings");
}

// Control is distinct from GameControls and ControlMaps, and does not reach its result through
// either of them.
auto QarnFramework::Qarn::Control() -> decltype(std::declval<QarnFramework::Qarn&>().Control()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Control())>("Qarn.Control");
}

auto QarnFramework::Qarn::ControlMaps() -> decltype(std::declval<QarnFramework::Qarn&>().ControlMaps()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().ControlMaps())>("Qarn.ControlMaps");
}

auto QarnFramework::Qarn::Core() -> decltype(std::declval<QarnFramework::Qarn&>().Core()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Core())>("Qarn.Core");
}

auto QarnFramework::Qarn::Factions() -> decltype(std::declval<QarnFramework::Qarn&>().Factions()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Factions())>("Qarn.Factions");
}

auto QarnFramework::Qarn::Formations() -> decltype(std::declval<QarnFramework::Qarn&>().Formations()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Formations())>("Qarn.Formations");
}

// Does not build on Game(): the two accessors make independent calls to Result, so neither has to
// be called before the other.
auto QarnFramework::Qarn::GameSettings() -> decltype(std::declval<QarnFramework::Qarn&>().GameSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().GameSettings())>("Qarn.GameSettings");
}

auto QarnFramework::Qarn::InventorySettings() -> decltype(std::declval<QarnFramework::Qarn&>().InventorySettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().InventorySettings())>(
        "Qarn.InventorySettings");
}

// If decltype named a different member by mistake, the definition would fail to compile only when
// that member's return type differed; equal types would hide the slip.
auto QarnFramework::Qarn::Loot() -> decltype(std::declval<QarnFramework::Qarn&>().Loot()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Loot())>("Qarn.Loot");
}

auto QarnFramework::Qarn::Statistic() -> decltype(std::declval<QarnFramework::Qarn&>().Statistic()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Statistic())>("Qarn.Statistic");
}

auto QarnFramework::Qarn::StatusEffects() -> decltype(std::declval<QarnFramework::Qarn&>().StatusEffects()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().StatusEffects())>("Qarn.StatusEffects");
}

auto QarnFramework::Qarn::AreaTypes() -> decltype(std::declval<QarnFramework::Qarn&>().AreaTypes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().AreaTypes())>("Qarn.AreaTypes");
}

// The count is not worked out from RegistryOf or from any collection accessor in this file; it is
// whatever Result returns for the label.
auto QarnFramework::Qarn::Count(QarnFramework::QarnDataType a0)
    -> decltype(std::declval<QarnFramework::Qarn&>().Count(std::declval<QarnFramework::QarnDataType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Count(
        std::declval<QarnFramework::QarnDataType>()))>("Qarn.Count");
}

auto QarnFramework::Qarn::DamageTypes() -> decltype(std::declval<QarnFramework::Qarn&>().DamageTypes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().DamageTypes())>("Qarn.DamageTypes");
}

auto QarnFramework::Qarn::GUI() -> decltype(std::declval<QarnFramework::Qarn&>().GUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().GUI())>("Qarn.GUI");
}

// The declval arguments follow the declared order, the data type first and the int second. a1 is
// neither read nor checked against Count, so -1 and 5 lead to the same call.
auto QarnFramework::Qarn::Get(QarnFramework::QarnDataType a0, int a1)
    -> decltype(std::declval<QarnFramework::Qarn&>().Get(std::declval<QarnFramework::QarnDataType>(),
                                                         std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Get(
        std::declval<QarnFramework::QarnDataType>(), std::declval<int>()))>("Qarn.Get");
}

// LogTypes, Logs and LogTexts are three separate accessors with similar names, so check the label
// as well as the method when editing one.
auto QarnFramework::Qarn::LogTypes() -> decltype(std::declval<QarnFramework::Qarn&>().LogTypes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().LogTypes())>("Qarn.LogTypes");
}

auto QarnFramework::Qarn::Logs() -> decltype(std::declval<QarnFramework::Qarn&>().Logs()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Logs())>("Qarn.Logs");
}

auto QarnFramework::Qarn::AIBehaviours() -> decltype(std::declval<QarnFramework::Qarn&>().AIBehaviours()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().AIBehaviours())>("Qarn.AIBehaviours");
}

auto QarnFramework::Qarn::AIRulesets() -> decltype(std::declval<QarnFramework::Qarn&>().AIRulesets()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().AIRulesets())>("Qarn.AIRulesets");
}

auto QarnFramework::Qarn::Armors() -> decltype(std::declval<QarnFramework::Qarn&>().Armors()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Armors())>("Qarn.Armors");
}

// AttackAttributes and DefenceAttributes are independent calls; a change to one label or type does
// not carry over to the other.
auto QarnFramework::Qarn::AttackAttributes() -> decltype(std::declval<QarnFramework::Qarn&>().AttackAttributes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().AttackAttributes())>("Qarn.AttackAttributes");
}

auto QarnFramework::Qarn::Colors() -> decltype(std::declval<QarnFramework::Qarn&>().Colors()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Colors())>("Qarn.Colors");
}

auto QarnFramework::Qarn::Currencies() -> decltype(std::declval<QarnFramework::Qarn&>().Currencies()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Currencies())>("Qarn.Currencies");
}

auto QarnFramework::Qarn::DefenceAttributes() -> decltype(std::declval<QarnFramework::Qarn&>().DefenceAttributes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().DefenceAttributes())>(
        "Qarn.DefenceAttributes");
}

auto QarnFramework::Qarn::Formulas() -> decltype(std::declval<QarnFramework::Qarn&>().Formulas()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Formulas())>("Qarn.Formulas");
}

// Items, Weapons and Armors each have an accessor of their own, and this one does not combine the
// others.
auto QarnFramework::Qarn::Items() -> decltype(std::declval<QarnFramework::Qarn&>().Items()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Items())>("Qarn.Items");
}

auto QarnFramework::Qarn::LogTexts() -> decltype(std::declval<QarnFramework::Qarn&>().LogTexts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().LogTexts())>("Qarn.LogTexts");
}

// Menu is separate from MenuSettings and SaveGameMenu, each of which sends its own label.
auto QarnFramework::Qarn::Menu() -> decltype(std::declval<QarnFramework::Qarn&>().Menu()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Menu())>("Qarn.Menu");
}

auto QarnFramework::Qarn::Quests() -> decltype(std::declval<QarnFramework::Qarn&>().Quests()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Quests())>("Qarn.Quests");
}

auto QarnFramework::Qarn::ResearchTrees() -> decltype(std::declval<QarnFramework::Qarn&>().ResearchTrees()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().ResearchTrees())>("Qarn.ResearchTrees");
}

auto QarnFramework::Qarn::TextCodes() -> decltype(std::declval<QarnFramework::Qarn&>().TextCodes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().TextCodes())>("Qarn.TextCodes");
}

auto QarnFramework::Qarn::TextDisplaySettings()
    -> decltype(std::declval<QarnFramework::Qarn&>().TextDisplaySettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().TextDisplaySettings())>(
        "Qarn.TextDisplaySettings");
}

// The return type follows the parameter list, after the Qarn:: qualifier, so it is looked up in
// class scope and can name members that outside code could not reach.
auto QarnFramework::Qarn::VariableConditionTemplates()
    -> decltype(std::declval<QarnFramework::Qarn&>().VariableConditionTemplates()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().VariableConditionTemplates())>(
        "Qarn.VariableConditionTemplates");
}

auto QarnFramework::Qarn::Weapons() -> decltype(std::declval<QarnFramework::Qarn&>().Weapons()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Weapons())>("Qarn.Weapons");
}

auto QarnFramework::Qarn::Classes() -> decltype(std::declval<QarnFramework::Qarn&>().Classes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Classes())>("Qarn.Classes");
}

// Asking for the ticker does not advance anything in this body; it only forwards the label.
auto QarnFramework::Qarn::GameEventTicker() -> decltype(std::declval<QarnFramework::Qarn&>().GameEventTicker()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().GameEventTicker())>("Qarn.GameEventTicker");
}

auto QarnFramework::Qarn::StatusDevelopments() -> decltype(std::declval<QarnFramework::Qarn&>().StatusDevelopments()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().StatusDevelopments())>(
        "Qarn.StatusDevelopments");
}

auto QarnFramework::Qarn::Difficulties() -> decltype(std::declval<QarnFramework::Qarn&>().Difficulties()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Difficulties())>("Qarn.Difficulties");
}

// Like the other Status accessors, this one is parameterless, so only the method name selects
// between them.
auto QarnFramework::Qarn::StatusBonuses() -> decltype(std::declval<QarnFramework::Qarn&>().StatusBonuses()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().StatusBonuses())>("Qarn.StatusBonuses");
}

auto QarnFramework::Qarn::StatusTypes() -> decltype(std::declval<QarnFramework::Qarn&>().StatusTypes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().StatusTypes())>("Qarn.StatusTypes");
}

auto QarnFramework::Qarn::StatusValues() -> decltype(std::declval<QarnFramework::Qarn&>().StatusValues()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().StatusValues())>("Qarn.StatusValues");
}

auto QarnFramework::Qarn::FactionBenefits() -> decltype(std::declval<QarnFramework::Qarn&>().FactionBenefits()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().FactionBenefits())>("Qarn.FactionBenefits");
}

// Shares no data here with Factions or FactionBenefits; each call stands alone.
auto QarnFramework::Qarn::FactionSympathy() -> decltype(std::declval<QarnFramework::Qarn&>().FactionSympathy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().FactionSympathy())>("Qarn.FactionSympathy");
}
