/*
 * Keeps the project's settings in one macro table, which other macros turn into code row by row.
 * Whoever uses it defines a macro of three parameters and passes its name as KIND; each row then
 * becomes one call of it, from top to bottom. The rows have no separator between them, so that
 * macro must bring its own semicolon or comma. Each row but the last ends in a backslash, and
 * lines are joined before comments are removed, so a // comment inside the table would swallow the
 * rows below it.
 */
#pragma once

/// Every kind of settings in a project, in the order of loading: while one loads it can reach only those above it.
/// A row gives the class, its accessor on `Qarn` and the `QarnDataType` of its entries.
// clang-format off
#define QARN_SETTINGS_KINDS(KIND) \
    KIND(EditorSettings, EditorSettings, None) \
    KIND(BackupSettings, Backups, None) \
    KIND(LanguagesSettings, Languages, Language) \
    KIND(ColorsSettings, Colors, Color) \
    KIND(GameControlsSettings, GameControls, None) \
    KIND(InputKeysSettings, InputKeys, InputKey) \
    KIND(ControlMapsSettings, ControlMaps, ControlMap) \
    KIND(FormulaTypesSettings, FormulaTypes, FormulaType) \
    KIND(FormulasSettings, Formulas, Formula) \
    KIND(RequirementsSettings, Requirements, Requirement) \
    KIND(DamageTypesSettings, DamageTypes, DamageType) \
    KIND(AnimationTypesSettings, AnimationTypes, AnimationType) \
    KIND(AnimationsSettings, Animations, Animation) \
    KIND(SoundTypesSettings, SoundTypes, SoundType) \
    KIND(PortraitTypesSettings, PortraitTypes, PortraitType) \
    KIND(VariableConditionTemplatesSettings, VariableConditionTemplates, VariableConditionTemplate) \
    KIND(StatusRequirementTemplatesSettings, StatusRequirementTemplates, StatusRequirementTemplate) \
    KIND(QuestSettings, QuestSettings, None) \
    KIND(GameSettings, GameSettings, None) \
    KIND(ConsoleSettings, ConsoleSettings, None) \
    KIND(ConsoleTypesSettings, ConsoleTypes, ConsoleType) \
    KIND(SceneConnectionSettings, SceneConnections, None) \
    KIND(AreaTypesSettings, AreaTypes, AreaType) \
    KIND(AreasSettings, Areas, Area) \
    KIND(TeleportsSettings, Teleports, Teleport) \
    KIND(CameraPositionsSettings, CameraPositions, CameraPosition) \
    KIND(MusicClipsSettings, MusicClips, MusicClip) \
    KIND(GlobalEventsSettings, GlobalEvents, GlobalEvent) \
    KIND(LogTypesSettings, LogTypes, LogType) \
    KIND(LogsSettings, Logs, Log) \
    KIND(LogTextsSettings, LogTexts, LogText) \
    KIND(SceneObjectTypesSettings, SceneObjectTypes, SceneObjectType) \
    KIND(SceneObjectsSettings, SceneObjects, SceneObject) \
    KIND(QuestTypesSettings, QuestTypes, QuestType) \
    KIND(QuestsSettings, Quests, Quest) \
    KIND(QuestTasksSettings, QuestTasks, QuestTask) \
    KIND(BattleSystemSettings, BattleSystem, None) \
    KIND(AttackAttributesSettings, AttackAttributes, AttackAttributes) \
    KIND(DefenceAttributesSettings, DefenceAttributes, DefenceAttributes) \
    KIND(StatusTypesSettings, StatusTypes, StatusType) \
    KIND(StatusValuesSettings, StatusValues, StatusValue) \
    KIND(AbilityTypesSettings, AbilityTypes, AbilityType) \
    KIND(AbilitiesSettings, Abilities, Ability) \
    KIND(StatusEffectTypesSettings, StatusEffectTypes, StatusEffectType) \
    KIND(StatusEffectsSettings, StatusEffects, StatusEffect) \
    KIND(StatusBonusesSettings, StatusBonuses, StatusBonus) \
    KIND(StatusDevelopmentsSettings, StatusDevelopments, StatusDevelopment) \
    KIND(AbilityDevelopmentsSettings, AbilityDevelopments, AbilityDevelopment) \
    KIND(AbilityTreesSettings, AbilityTrees, AbilityTree) \
    KIND(DifficultiesSettings, Difficulties, Difficulty) \
    KIND(InventorySettings, InventorySettings, None) \
    KIND(ItemTypesSettings, ItemTypes, ItemType) \
    KIND(CurrenciesSettings, Currencies, Currency) \
    KIND(ItemsSettings, Items, Item) \
    KIND(EquipmentPartsSettings, EquipmentParts, EquipmentPart) \
    KIND(WeaponsSettings, Weapons, Weapon) \
    KIND(ArmorsSettings, Armors, Armor) \
    KIND(CraftingTypesSettings, CraftingTypes, CraftingType) \
    KIND(CraftingRecipesSettings, CraftingRecipes, CraftingRecipe) \
    KIND(FactionBenefitsSettings, FactionBenefits, FactionBenefit) \
    KIND(FactionsSettings, Factions, Faction) \
    KIND(FactionSympathySettings, FactionSympathy, None) \
    KIND(ClassesSettings, Classes, Class) \
    KIND(BattleAIsSettings, BattleAIs, BattleAI) \
    KIND(ActionCombosSettings, ActionCombos, ActionCombo) \
    KIND(AITypesSettings, AITypes, AIType) \
    KIND(AIBehavioursSettings, AIBehaviours, AIBehaviour) \
    KIND(AIRulesetsSettings, AIRulesets, AIRuleset) \
    KIND(CombatantTypesSettings, CombatantTypes, CombatantType) \
    KIND(CombatantsSettings, Combatants, Combatant) \
    KIND(CombatantGroupsSettings, CombatantGroups, CombatantGroup) \
    KIND(MoveAIsSettings, MoveAIs, MoveAI) \
    KIND(LootSettings, Loot, Loot) \
    KIND(ResearchTypesSettings, ResearchTypes, ResearchType) \
    KIND(ResearchTreesSettings, ResearchTrees, ResearchTree) \
    KIND(BattleTargetSettings, TargetSettings, None) \
    KIND(BattleCameraSettings, BattleCamera, None) \
    KIND(BattleSettings, BattleSettings, None) \
    KIND(BattleSpotsSettings, BattleSpots, None) \
    KIND(BattleMenusSettings, BattleMenus, BattleMenu) \
    KIND(BattleTextsSettings, BattleTexts, None) \
    KIND(BattleEndSettings, BattleEnd, None) \
    KIND(FormationsSettings, Formations, Formation) \
    KIND(BattleGridCellTypesSettings, BattleGridCellTypes, BattleGridCellType) \
    KIND(BattleRangeTemplatesSettings, BattleRangeTemplates, BattleRangeTemplate) \
    KIND(BattleGridFormationsSettings, BattleGridFormations, BattleGridFormation) \
    KIND(GUILayersSettings, GUILayers, GUILayer) \
    KIND(GUILayoutsSettings, GUILayouts, GUILayout) \
    KIND(GUIBoxesSettings, GUIBoxes, GUIBox) \
    KIND(MainMenuSettings, MainMenu, None) \
    KIND(SaveGameMenuSettings, SaveGameMenu, None) \
    KIND(TextDisplaySettings, TextDisplaySettings, None) \
    KIND(CursorSettings, CursorSettings, None) \
    KIND(MenuSettings, MenuSettings, None) \
    KIND(TextCodeSettings, TextCodes, None) \
    KIND(CombatantSelectionsSettings, CombatantSelections, CombatantSelection) \
    KIND(QuantitySelectionsSettings, QuantitySelections, QuantitySelection) \
    KIND(MenuScreensSettings, MenuScreens, MenuScreen) \
    KIND(HUDsSettings, HUDs, HUD) \
    KIND(ShopLayoutsSettings, ShopLayouts, ShopLayout) \
    KIND(ShopsSettings, Shops, Shop) \
    KIND(ShortcutSettings, ShortcutSettings, None) \
    KIND(PluginsSettings, Plugins, Plugin)
// clang-format on

namespace QarnFramework {

// Takes the class name alone from a row: KIND(LootSettings, Loot, Loot) becomes `class
// LootSettings;`. The accessor and the entry type are dropped, so neither `Qarn` nor
// `QarnDataType` has to be declared here, and a row with None gives the same kind of line as the
// others. The semicolon belongs to the macro because the rows have none. The name is undefined
// right after its one use, since macros pay no heed to namespaces and it would otherwise stay
// defined in whatever includes this header.
#define QARN_KIND_CLASS(Class, Accessor, Type) class Class;
// Declares the classes without defining them, inside QarnFramework, so a row must name a class of
// that namespace. This is enough for pointers and references; code that calls a member, creates an
// object or derives from a class needs its full definition. Declaring a class again is allowed, so
// the definition may come before or after this header. A misspelt class name passes here as a new,
// separate class and shows up only where the complete class is needed. QuestSettings and
// QuestsSettings, for example, are two different classes with a row each.
QARN_SETTINGS_KINDS(QARN_KIND_CLASS)
#undef QARN_KIND_CLASS

}  // namespace QarnFramework
