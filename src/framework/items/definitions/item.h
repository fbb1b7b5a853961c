/*
 * Holds the settings that describe an item and declares the steps of using one. Many settings come
 * as a flag with the value that belongs to it, grouped by the part of a use they serve. Before a
 * use, `CanUse` answers yes or no, and `Hindrance` gives the first of its tests that failed. The
 * work on single targets is split into private methods that share one `TargetUse`, so a value that
 * every target needs belongs in that struct rather than in one more parameter.
 */
#pragma once

#include "framework/battle/actions/action_callbacks.h"
#include "framework/battle/actions/actions_enums.h"
#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/items/definitions/definitions_enums.h"
#include "framework/items/definitions/goods_definition.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// The definition of an item, and what using one does.
class Item : public GoodsDefinition, public virtual IPortraitContent {
    QARN_DECLARE(Item);

public:
    bool ownDamageType = false;
    int damageTypeID = 0;
    bool hidden = false;
    Ref<AssetSource<QarnGameEvent>> initGameEvent = MakeDefault();
    Ref<ItemModelSettings> modelSettings = MakeDefault();

    UseableIn useableIn = UseableIn::Both;
    bool allowDeadUser = false;
    bool consumeShowNotification = true;
    bool consumeShowConsole = true;
    bool revive = false;
    bool scanTarget = false;
    bool scanIgnoreNotScanable = false;
    bool scanIgnoreNoEntry = false;
    bool selectionKeepOpen = false;
    bool useScreenCombatant = false;

    // The ability that it teaches or uses
    ItemAbilityType itemAbility = ItemAbilityType::None;
    int learnAbilityID = 0;
    bool isGroupAbility = false;
    int useAbilityID = 0;
    AbilityActionType actionType = AbilityActionType::Ability;
    int abilityLevel = 1;
    bool abilityShowNotification = true;
    bool abilityShowConsole = true;

    // What else a use gives
    Ref<VariableSetter> variables = MakeDefault();
    bool addItems = false;
    bool addRandomItem = false;
    bool itemsShowNotification = true;
    bool itemsShowConsole = true;
    // `ItemGain::Add` works out an entry's quantity and chance with the inventory's owner as both
    // user and target, so a formula here sees whoever receives the content. An entry left at its
    // defaults gives 1 at 100 percent.
    List<Ref<ItemGain>> items;
    bool learnRecipe = false;
    int recipeID = 0;
    int recipeQuantity = 1;
    bool recipeShowNotification = true;
    bool recipeShowConsole = true;
    bool learnLog = false;
    bool completeLog = false;
    int logTextID = 0;
    int logID = 0;
    bool logShowConsole = true;

    // Time
    bool ownTurnActionCost = false;
    // Starts empty, like the other `Ref` members that have no `MakeDefault()`. Code that switches
    // on a flag such as `ownTurnActionCost` has to assign the matching setting too, and code that
    // reads the setting has to look at the flag or the `Ref` first.
    Ref<ActionCost> turnActionCostSetting;
    bool ownPhaseActionCost = false;
    Ref<ActionCost> phaseActionCostSetting;
    bool ownCastTime = false;
    Ref<CastTimeSettings> castTime;
    EndAfter reuseType = EndAfter::None;
    UseBlockScope reuseScope = UseBlockScope::Single;
    // Has no flag of its own beside it: `reuseType` starts as `EndAfter::None` while this is still
    // empty.
    Ref<FloatValue> reuseAfter;
    bool ownDelay = false;
    bool useDelay = false;
    Ref<FloatValue> delayTime;

    // Effects on the game and on the targets
    bool callGlobalEvent = false;
    int globalEventID = 0;
    bool changeClass = false;
    Ref<ClassChange> classChange = MakeDefault();
    bool setRandomBattleFactor = false;
    float randomBattleFactor = 0;
    float randomBattleFactorTime = 60;
    Ref<TurnBasedOrderChanges> turnBasedOrderChanges = MakeDefault();
    bool changeTimebar = false;
    FormulaOperator timebarChangeOperator = FormulaOperator::Add;
    Ref<FloatValue> timebarChange;
    Rounding timebarChangeRounding = Rounding::None;
    bool changeActionsPerTurn = false;
    bool changeUsedActionsPerTurn = false;
    FormulaOperator actionsPerTurnChangeOperator = FormulaOperator::Add;
    // One value, with one operator and one rounding, stands beside both flags above, so an item
    // cannot hold one amount for the actions per turn and another for the used ones.
    Ref<FloatValue> actionsPerTurnChange;
    Rounding actionsPerTurnChangeRounding = Rounding::None;
    List<Ref<EquipmentPartChange>> equipmentPartChange;

    // The battle action
    bool useStartAnimation = true;
    bool useEndAnimation = true;
    Ref<BattleAnimationSetting> battleAnimation = MakeDefault();
    List<std::string> activationTags;
    Ref<DamageDealerActivation> ddActivation = MakeDefault();
    Ref<TargetSettings> targetSettings = MakeDefault();

    // Requirements, costs and status changes
    bool useRequirements = false;
    Ref<SimpleCombatantRequirement> requirement;
    bool consume = true;
    UseCostAutoConsumeType autoConsumeType = UseCostAutoConsumeType::No;
    Ref<StatusChange> useCost = MakeDefault();
    bool itemShowNotification = true;
    bool itemShowConsole = true;
    // `ItemCost::AllHeld` and `ItemCost::PayAll` take a list of this type. The first only tests;
    // the second takes the entries in list order and keeps what it took when a later one is not
    // held. With a first cost that is held and a second that is not, `AllHeld` is false and
    // changes nothing, while `PayAll` takes the first, subject to its chance, and then returns
    // false.
    List<Ref<ItemCost>> itemConsume;
    Ref<StatusChange> userChange = MakeDefault();
    List<Ref<TargetStatusChange>> targetChange;
    Ref<ShortcutVariableChanges> variableSettings = MakeDefault();

    // Texts
    bool ownBattleInfoText = false;
    Ref<BattleInfo> battleInfoText;
    bool ownConsoleAddAction = false;
    Ref<ConsoleTextActionPreview> consoleAddAction;
    bool ownConsoleAction = false;
    Ref<ConsoleTextActionPreview> consoleAction;
    bool ownConsoleCast = false;
    Ref<ConsoleTextActionPreview> consoleCast;
    bool ownConsoleCastCancel = false;
    Ref<ConsoleTextActionPreview> consoleCastCancel;

    void SetData(Ref<DataObject> data) override;

    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    std::string FormatQuantity(int value) override;
    Ref<IPortrait> GetPortrait(int typeID) override;
    Ref<IPortrait> GetPortrait(Ref<IVariableSource> source, int typeID);

    bool IsUseable(UseableIn useIn);
    // Goes together with `Hindrance`, which takes the same arguments and follows the same tests in
    // the same order: true here matches null there. A test that is added or moved has to show in
    // both.
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts, Ref<ItemShortcut> item,
                Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    /// Why the user cannot use it now: the first test of `CanUse` that fails, in its order, or null.
    const char* Hindrance(Ref<Combatant> user, bool checkTime, bool checkUseCosts, Ref<ItemShortcut> item,
                          Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    // Has the same parameters as `Use`, in the same order. The three flags in a row and the two
    // floats in a row convert to each other silently, so swapped arguments still compile; check
    // their order at each call.
    void UseAccess(Ref<ItemShortcut> item, Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                   Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate, bool doUseCosts,
                   float damageFactor, float damageMultiplier, Ref<VariableHandler> localVariables,
                   Ref<SelectedDataHandler> selectedData, ActionCalculationFinished notify, Ref<ItemAction> action);
    void Use(Ref<ItemShortcut> item, Ref<Combatant> user, const List<Ref<Combatant>>& targets,
             Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate, bool doUseCosts,
             float damageFactor, float damageMultiplier, Ref<VariableHandler> localVariables,
             Ref<SelectedDataHandler> selectedData, ActionCalculationFinished notify, Ref<ItemAction> action);
    Ref<ActionResultsPredetermined> PredetermineResults(const List<Ref<Combatant>>& targets);
    void UseCosts(Ref<Combatant> user, Ref<ItemShortcut> item, Ref<VariableHandler> localVariables,
                  Ref<SelectedDataHandler> selectedData);
    bool CheckItems(Ref<Combatant> combatant);
    bool ConsumeItems(Ref<Combatant> combatant);
    void Consume(Ref<Combatant> user, Ref<ItemShortcut> item);
    void SetReuseAfter(Ref<Combatant> user, Ref<SelectedDataHandler> selectedData);
    /// Changes the target's action bar, or the part of it that was used; abilities change it the same way.
    static void ChangeActionBar(Ref<Combatant> target, bool used, float value, FormulaOperator op, Rounding rounding);

private:
    /// What every target of one use shares.
    struct TargetUse {
        // The struct has no constructor, so a braced list fills the members in this order. Moving
        // one changes what such a list means, and the compiler does not notice when the types
        // still convert.
        Ref<Combatant> user;
        Ref<ItemShortcut> item;
        Ref<WorldObject> flyingTextTargetObject;
        // This flag, the two floats below it and `reviving` have no initializer. A local
        // `TargetUse` declared without braces leaves them indeterminate, whereas `TargetUse{}`
        // makes them false and 0.
        bool animate;
        float damageFactor;
        float damageMultiplier;
        Ref<DamageType> damageType;
        Ref<VariableHandler> localVariables;
        Ref<SelectedDataHandler> selectedData;
        Ref<ActionResults> results;
        bool reviving;
    };

    Ref<DamageType> UseDamageType();
    bool Revives(Ref<Combatant> target);
    // Takes the shared struct by plain reference, so a member changed for one target stays changed
    // for the next one that gets the same struct. `Apply` takes it as const and cannot replace a
    // member, but it can still change the objects that the `Ref` members point to.
    void UseOn(TargetUse& use, Ref<Combatant> target, Ref<ActionResultsPredetermined> predetermined);
    void Apply(const TargetUse& use, Ref<Combatant> target);
    void FinishUse(Ref<Combatant> user, const List<Ref<Combatant>>& targets, Ref<SelectedDataHandler> selectedData,
                   bool fromAction);
    // Gets the whole target list at once, unlike `UseOn` and `Apply`, and is the only private
    // method that is handed `notify`.
    bool UseAbility(const TargetUse& use, const List<Ref<Combatant>>& targets, ActionCalculationFinished notify);

    Ref<ItemShortcut> descriptionInstance;  ///< Supplies the variables that the description shows.
};

}  // namespace QarnFramework
