/*
 * Holds the settings that define one kind of combatant and declares the calls that answer
 * questions from them, such as its texts, price, model and death changes. SetData fills the fields
 * in two passes: the base class reads the record, then ReadOlderKeys converts values stored under
 * older keys. Many settings pair a switch with a record, and switching one on without supplying
 * its record breaks that pairing. Records that start out filled can be written into directly, and
 * the conversion relies on this for the model, events, steal content and movement.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/core/combatant_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/scene/scene_enums.h"
#include "framework/core/content.h"
#include "framework/items/definitions/definitions_enums.h"
#include "framework/items/fwd.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

/// The definition of a kind of combatant. A record that starts empty is only read when the flag before it is on.
class CombatantSetting : public BaseLanguageData, public virtual IContent {
    QARN_DECLARE(CombatantSetting);

public:
    int typeID = 0;
    float battleGroupSizeChange = 0.0f;
    bool ownNumberFormat = false;
    std::string levelFormat = "0";
    std::string classLevelFormat = "0";
    // An older whole-number price replaces this object during loading, so a stored buyPrice of 120
    // ends up as a FloatValue of 120.0. Without that key the conversion leaves the value alone.
    Ref<FloatValue> buyPriceValue = Make<FloatValue>(50.0f);
    // Must not be null when SetData runs, because older data that kept the model's values flat in
    // the combatant record is read straight into this object.
    Ref<CombatantModel> model = MakeDefault();
    bool setObjectName = false;
    List<Ref<CombatantConditionalModel>> conditionalModel;
    List<Ref<Sound>> battleSound;
    // Older data described a single set directly in the combatant record. Loading it replaces this
    // whole list with one entry built from that record.
    List<Ref<CombatantPortraitSet>> portraitSet;
    List<int> controlMap;
    bool useObjectVariables = false;
    bool useObjectVariableDescription = false;
    // For older data this is built from two flat keys, but only if useObjectVariables is already
    // on. With the switch off it is not created by the conversion.
    Ref<ObjectVariableSetting> objectVariables;

    // Texts and events
    bool ownConsoleAddDefend = false;
    Ref<ConsoleTextActionSimple> consoleAddDefend;
    bool ownConsoleDefend = false;
    Ref<ConsoleTextActionSimple> consoleDefend;
    bool ownConsoleAddEscape = false;
    Ref<ConsoleTextActionSimple> consoleAddEscape;
    bool ownConsoleEscape = false;
    Ref<ConsoleTextActionSimple> consoleEscape;
    bool ownConsoleAddDeath = false;
    Ref<ConsoleTextActionSimple> consoleAddDeath;
    bool ownConsoleDeath = false;
    Ref<ConsoleTextActionSimple> consoleDeath;
    bool ownConsoleAddNone = false;
    Ref<ConsoleTextActionSimple> consoleAddNone;
    bool ownConsoleNone = false;
    Ref<ConsoleTextActionSimple> consoleNone;
    bool ownConsoleAddChangeMember = false;
    Ref<ConsoleTextActionSingle> consoleAddChangeMember;
    bool ownConsoleChangeMember = false;
    Ref<ConsoleTextActionSingle> consoleChangeMember;
    bool ownConsoleAddJoinBattle = false;
    Ref<ConsoleTextActionSimple> consoleAddJoinBattle;
    bool ownConsoleJoinBattle = false;
    Ref<ConsoleTextActionSimple> consoleJoinBattle;
    bool ownConsoleAddGridMove = false;
    Ref<ConsoleTextActionSimple> consoleAddGridMove;
    bool ownConsoleGridMove = false;
    Ref<ConsoleTextActionSimple> consoleGridMove;
    bool ownConsoleLevelUp = false;
    Ref<ConsoleTextLevelUp> consoleLevelUp;
    bool ownConsoleLevelUpClass = false;
    Ref<ConsoleTextLevelUp> consoleLevelUpClass;
    bool ownConsoleJoinGroup = false;
    Ref<ConsoleTextCombatant> consoleJoinGroup;
    bool ownConsoleLeaveGroup = false;
    Ref<ConsoleTextCombatant> consoleLeaveGroup;
    bool blockNotificationsStatusValue = false;
    bool blockNotificationsStatusEffect = false;
    // The five flying text switches from here on were stored under blockNotifications keys in
    // older data, so a name in an old record can differ from the field it fills. The two status
    // switches above kept their key names.
    bool blockFlyingTextsAttributeImmunity = false;
    bool blockFlyingTextsLevelUp = false;
    bool blockFlyingTextsCastCancel = false;
    bool blockFlyingTextsMiss = false;
    bool blockFlyingTextsBlocking = false;
    bool ownPlayerGroupNotifications = false;
    Ref<PlayerGroupNotifications> playerGroupNotifications;
    List<Ref<CustomTextCode>> textCode;
    // Has to exist before loading, since older turn start events are read into it in place and
    // without a null test.
    Ref<CombatantEventSettings> eventSettings = MakeDefault();

    // Status
    int startLevel = 1;
    bool canLevelUp = true;
    // Also decides which equipment is available while ownEquipment is off: the start equipment is
    // then checked against this class. That happens during loading, so the class must be
    // obtainable from the class registry by then.
    int startClassID = 0;
    int startClassLevel = 1;
    bool canLevelUpClass = true;
    bool notScanable = false;
    bool noBestiaryEntry = false;
    bool noStatusDevelopment = false;
    List<int> startValue;
    int statusDevelopmentID = 0;
    AddRandomBonus randomSVBonusType = AddRandomBonus::All;
    int svBonusCount = 1;
    List<Ref<RandomStatusValueBonus>> randomSVBonus;
    bool useExpReward = false;
    List<Ref<CombatantExperienceReward>> expReward;
    List<Ref<NormalStatusValueReward>> normalSVReward;
    List<Ref<StatusTimeChange>> fieldStatusChange;
    List<Ref<StatusTimeChange>> battleStatusChange;
    List<int> defenceAttributeID;
    List<Ref<AtkAttrStartValue>> atkAttrStart;
    List<Ref<DefAttrStartValue>> defAttrStart;
    Ref<BonusSettings> bonus = MakeDefault();
    Ref<AutoEffects> autoEffects = MakeDefault();
    bool ownLvlUp = false;
    Ref<LevelUpBonus> lvlUp;

    // Abilities
    List<Ref<ActiveAbilitySelection>> baseAttack = {Make<ActiveAbilitySelection>()};
    Ref<ActiveAbilitySelection> counterAttack = MakeDefault();
    Ref<AutoAttack> autoAttack = MakeDefault();
    Ref<LearnAbilitySetting> abilityDevelopment = MakeDefault();
    bool replaceDefaultActionCombos = false;
    List<int> actionCombo;

    // Belongings
    List<int> money;
    List<Ref<ItemGain>> itemDrop;
    // Older data stored a yes or no here under lootInventory: true becomes StartInventory and
    // false becomes Loot.
    CombatantLootOrigin lootOrigin = CombatantLootOrigin::StartInventory;
    bool lootRandom = false;
    List<int> lootID;
    // Takes effect in the start equipment check only together with a filled equipment record. If
    // either is missing, the equipment of the start class is used instead.
    bool ownEquipment = false;
    Ref<AvailableEquipment> equipment;
    // Order matters. Each entry is checked against the maxLevel of the one before it, so moving
    // entries around changes the lower level they are checked with.
    List<Ref<StartEquipment>> startEquipment;
    // Filled in place from older data that carries a stealItem flag, so it must not be null at
    // that point.
    Ref<StealContent> stealContent = MakeDefault();

    // Battle
    bool ownBM = false;
    Ref<BattleMenuSelection> battleMenu;
    // While off, the battle settings' chance applies. Older data has no such switch, and the
    // conversion turns it on together with ownBlockChance and ownExperienceFactor, never one of
    // them alone.
    bool ownCounterChance = false;
    Ref<FloatValue> counterChance;
    bool ownBlockChance = false;
    Ref<FloatValue> blockChance;
    bool ownEscapeChance = false;
    Ref<FloatValue> escapeChance;
    bool ownActionTime = false;
    Ref<FloatValue> actionTime;
    bool ownExperienceFactor = false;
    Ref<FloatValue> experienceFactor;
    bool ownAutoStartBattles = false;
    Ref<AutoStartBattleSettings> autoStartBattles;
    // Older data had fixed keys per animation type instead of a list. Converting it discards what
    // the list holds and adds seven entries, or eight when the old record had its own grid move
    // animation.
    List<Ref<BattleAnimationOverride>> battleAnimation;
    bool ownGridMoveRange = false;
    Ref<FloatValue> gridMoveRange;
    bool ownGridMoveHeightLimit = false;
    Ref<GridMoveHeightLimit> gridMoveHeightLimit;
    bool useGridCellSize = false;
    Ref<GridCellAreaSettings> gridCellSize;

    // Death
    bool noRevive = false;
    bool leaveOnDeath = false;
    bool deathKeepModel = false;
    bool removeFromBattle = true;
    float sympathyChange = 0.0f;
    bool learnLog = false;
    bool completeLog = false;
    int logTextID = 0;
    int logID = 0;
    bool logShowConsole = true;
    LootVariableOrigin deathVarOrigin = LootVariableOrigin::Global;
    Ref<VariableSetter> variables = MakeDefault();

    // AI
    bool aiControlled = true;
    bool aiControlledPlayer = false;
    bool notControllable = false;
    bool aiStartBlocked = false;
    bool aiAutoTarget = false;
    bool aiNearestTarget = false;
    bool attackLastTarget = false;
    bool attackGroupTarget = false;
    bool attackIndividualTarget = false;
    AggressionType aggressionType = AggressionType::Always;
    bool aggressionNotifyGroup = true;
    bool aggressionReactGroup = true;
    bool aggressionNotifyFaction = false;
    bool aggressionReactFaction = false;
    // Both notify ranges are created with 20 from the start, so they hold a value whatever the
    // notify switches say. The aiRange below differs: it starts empty behind limitAIRange.
    Ref<Range> aggressionNotifyRangeGroup = Make<Range>(20.0f);
    Ref<Range> aggressionNotifyRangeFaction = Make<Range>(20.0f);
    bool limitAIRange = false;
    Ref<Range> aiRange;
    float aiTimeout = 0.0f;
    bool ownAIDecisionTime = false;
    Ref<AIDecisionTime> aiDecisionTime;
    List<Ref<BattleAISelection>> aiBehaviour;
    List<Ref<AIBehaviourSlotSetting>> aiBehaviourSlot;
    List<Ref<AIRulesetSlotSetting>> aiRulesetSlot;

    // Shortcuts
    bool useClassShortcuts = false;
    // Turned on during loading when a record has a shortcutListCount but no such switch. A record
    // with only a count of 3 therefore counts as having its own.
    bool ownShortcutListCount = false;
    int shortcutListCount = 1;
    bool replaceDefaultShortcuts = false;
    List<Ref<ShortcutSlotAssignment>> defaultShortcut;
    bool replaceDefaultAutoAddSlots = false;
    List<Ref<AutoShortcutSlots>> autoAddShortcuts;
    bool replaceDefaultAutoArrangeSlots = false;
    List<Ref<AutoShortcutSlots>> autoArrangeShortcuts;

    // Animation and movement
    AnimationSystem animationSystem = AnimationSystem::Legacy;
    std::string animationCustomName;
    int animationID = 0;
    bool useBattleAnims = false;
    int animationBattleID = 0;
    // Older data that mentions automatic movement animation turns this on even if it had the
    // animation disabled. The disabled state is then kept inside the record as enabled = false.
    bool ownAutoAnimation = false;
    Ref<AutoAnimationSetting> autoAnimation;
    // Must be present during loading: older movement values are read into it, and its ground
    // finding is then set to the character controller type.
    Ref<MovementSettings> moveSettings = MakeDefault();

    CombatantSetting();
    explicit CombatantSetting(const std::string& name);

    // Can rewrite more than the keys in the record suggest, since older keys may replace whole
    // lists and records and turn on switches. Code that changes fields by hand should do so after
    // this call.
    void SetData(Ref<DataObject> data) override;

    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    int ItemTypeID();
    Ref<IPortrait> GetPortrait(int setIndex, int portraitTypeID);
    std::string FormatLevel(int value);
    std::string FormatClassLevel(int value);
    /// The initial variables, for descriptions shown without a combatant.
    Ref<VariableHandler> DummyVariables();

    int GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    Ref<AutoStartBattleSettings> AutoStartBattles();
    void DoDeathChanges(Ref<Combatant> combatant);
    void GetRandomStatusValueBonus(List<int>& values);

    /// `modelIndex` becomes the index of the conditional model chosen, or -1 for the default one.
    Ref<WorldObject> GetModel(Ref<Combatant> combatant, int& modelIndex);
    void ModelRegisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener);
    void ModelUnregisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener);

private:
    void OnDefaults();
    // Expects the base class to have read the record already, because it tests switches such as
    // ownBM that it does not set itself. The helpers below are its steps.
    void ReadOlderKeys(Ref<DataObject> data);
    void UpgradeObjectVariables(Ref<DataObject> data);
    void UpgradeAutoAnimation(Ref<DataObject> data);
    // The one step that is not tied to an older key, so it runs on each load, including for data
    // in today's form.
    void CheckStartEquipment();
    void UpgradeOwnChances(Ref<DataObject> data);
    void UpgradeBattleAnimations(Ref<DataObject> data);
    void UpgradeBlockFlags(Ref<DataObject> data);
    void UpgradeMovement(Ref<DataObject> data);
    static void ReplaceCodes(std::string& text, std::string_view code, const std::string& replacement);
    static Ref<VariableHandler> SpawnerVariables(Ref<Combatant> combatant);
    void AddRandomBonuses(List<int>& values);

    Ref<VariableHandler> dummyVariables;
};

}  // namespace QarnFramework
