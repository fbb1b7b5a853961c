/*
 * Describes a status effect as data fields with defaults, plus queries and actions built on them.
 * A StatusEffectSetting is a definition: the methods that concern someone take the Combatant as an
 * argument, and no field here holds a carrier or a remaining time. Abilities and items are asked
 * about by ID and type ID through two parallel sets of queries. A new definition forbids nothing
 * and neither applies nor removes itself automatically, while saving and ending on death start
 * switched on. StatusEffectType is a separate, much smaller record.
 */
#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/effects/effects_enums.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/core/content.h"
#include "framework/core/enums.h"
#include "framework/gui/fwd.h"
#include "framework/gui/pointer/flying_text_group.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/requirements/status_changed.h"

namespace QarnFramework {

/// The definition of a state that a combatant can carry for a while, such as poison or haste.
class StatusEffectSetting : public BaseLanguageData, public virtual IContent, public virtual IStatusChanged {
    QARN_DECLARE(StatusEffectSetting);

public:
    int typeID = 0;
    int priority = 0;
    bool hidden = false;
    bool saveGame = true;
    EffectStacking stackable = EffectStacking::None;
    bool endStackOnDuration = false;
    bool recastOnStack = false;
    bool setMaxStack = false;
    int maxStack = 99;
    bool useHitChance = false;
    // Starts as an empty Ref, unlike the fields set with MakeDefault(), and useHitChance beside it
    // starts false. Code that reads it has to expect an empty one until it has been filled.
    Ref<FloatValue> hitChance;

    // What it forbids or forces
    bool blockAllActions = false;
    bool stopMovement = false;
    bool forceAIControlled = false;
    bool autoAttack = false;
    bool attackAllies = false;
    bool blockAttack = false;
    bool blockDefend = false;
    bool blockEscape = false;
    bool blockEquipmentChange = false;
    bool blockCommand = false;
    bool reflectAbilities = false;
    bool noTurnOrderChange = false;
    bool noTurnRemove = false;
    bool blockAbilities = false;
    // MakeDefault() gives every new definition a limit object of its own. The other LimitAbility
    // and LimitItem fields start the same way, so they differ from Refs such as hitChance that
    // start empty.
    Ref<LimitAbility> blockAbilityUse = MakeDefault();
    bool blockItems = false;
    Ref<LimitItem> blockItemUse = MakeDefault();
    List<Ref<AttackAttributeSelection>> setAtkAttribute;
    List<Ref<DefenceAttributeSelection>> setDefAttribute;

    // How it ends
    EndAfterType endAfter = EndAfterType::None;
    // Empty by default, which goes with EndAfterType::None above; choosing another end type means
    // filling this as well.
    Ref<FloatValue> endAfterDuration;
    bool endAfterTimeInBattle = true;
    bool endAfterTimeInField = true;
    bool endUserExtraTurn = false;
    float endChance = 100.0f;
    EffectRecast effectRecast = EffectRecast::Reset;
    bool endWithBattle = false;
    bool endOnAttack = false;
    bool endOnDeath = true;
    bool endOnAbilities = false;
    Ref<LimitAbility> endOnAbilityUse = MakeDefault();
    bool endOnItems = false;
    Ref<LimitItem> endOnItemUse = MakeDefault();
    List<Ref<StatusEffectCast>> endCast;
    bool useEndAction = false;
    NextBattleActionChange endActionChange = NextBattleActionChange::Add;
    // Starts empty while useEndAction starts false, so turning that flag on calls for an action
    // here.
    Ref<ActionSelection> endAction;
    bool endActionBlockBattleCamera = false;

    // What it does meanwhile
    List<Ref<StatusConditionSetting>> condition;
    List<Ref<StatusEffectEvent>> effectEvent;
    bool blockChangesAttacks = false;
    bool blockChangesAbilities = false;
    Ref<LimitAbility> blockAbilityChanges = MakeDefault();
    bool blockChangesItems = false;
    Ref<LimitItem> blockItemChanges = MakeDefault();
    List<int> addEquipmentPart;
    List<int> blockedEquipmentPart;
    Ref<BonusSettings> bonus = MakeDefault();
    Ref<AutoEffects> autoEffects = MakeDefault();

    // When it comes and goes by itself
    bool autoApply = false;
    Needed applyNeeded = Needed::All;
    List<Ref<StatusRequirement>> applyRequirement;
    // Removal has its own flag, Needed value and requirement list, apart from the three used for
    // applying. A change to one side therefore leaves the other as it was.
    bool autoRemove = false;
    Needed removeNeeded = Needed::All;
    List<Ref<StatusRequirement>> removeRequirement;

    // How it shows
    List<Ref<EffectModel>> model;
    bool ownAnims = false;
    int animationID = 0;
    bool ownAnimsBattle = false;
    int animationBattleID = 0;
    bool ownFlyingText = false;
    List<Ref<FlyingTextGroup<StatusEffectFlyingTextSettings>>> flyingText;
    bool ownConsoleApply = false;
    // The four console texts start empty and their flags start false. A flag that is turned on
    // needs its text filled too.
    Ref<ConsoleTextStatusEffect> consoleApply;
    bool ownConsoleReapply = false;
    Ref<ConsoleTextStatusEffect> consoleReapply;
    bool ownConsoleMiss = false;
    Ref<ConsoleTextStatusEffect> consoleMiss;
    bool ownConsoleRemove = false;
    Ref<ConsoleTextStatusEffect> consoleRemove;

    using BaseLanguageData::BaseLanguageData;

    void SetData(Ref<DataObject> data) override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;

    // Takes no ability ID, so it can only answer for a whole type; IsAbilityUseBlocked takes both
    // IDs. The item queries are split in the same way.
    bool IsAbilityTypeBlocked(int abilityTypeID);
    bool IsAbilityUseBlocked(int abilityID, int abilityTypeID);
    bool IsAbilityChangesBlocked(int abilityID, int abilityTypeID);
    bool EndOnAbility(int abilityID, int abilityTypeID);
    bool IsItemTypeBlocked(int itemTypeID);
    bool IsItemUseBlocked(int itemID, int itemTypeID);
    bool IsItemChangesBlocked(int itemID, int itemTypeID);
    bool EndOnItem(int itemID, int itemTypeID);

    // Hands its result over through the caller's list, as GetUnmodifiedChanges does, so the caller
    // must own a list to pass in.
    void GetDefenceAttributeIDs(List<int>& ids);
    void GetUnmodifiedChanges(List<int>& changes, Ref<Combatant> user, Ref<Combatant> target,
                              Ref<StatusValueChangeSource> source, Ref<VariableHandler> localVariables,
                              Ref<SelectedDataHandler> selectedData);
    void UseEndAction(Ref<Combatant> user);

    // Differs from the field autoRemove only in the case of its first letter: the field is a
    // stored switch, this is a call for one combatant.
    bool AutoRemove(Ref<Combatant> combatant);
    void CheckAuto(Ref<Combatant> combatant);
    /// Marks an automatic check for the end of the combatant's tick.
    void OnStatusChanged(Ref<Combatant> combatant) override;

private:
    // Older keys
    void UpgradeEnd(Ref<DataObject> data);
    void UpgradeLimits(Ref<DataObject> data);
    void UpgradeFlyingTexts(Ref<DataObject> data);
};

/// A kind of status effect, by which effects are listed and removed together.
class StatusEffectType : public BaseLanguageData {
    QARN_DECLARE(StatusEffectType);

public:
    using BaseLanguageData::BaseLanguageData;

    // Declares no fields of its own; this override is what sets the type apart from its base.
    std::string GetIconTextCode() override;
};

}  // namespace QarnFramework
