/*
 * Models one ability in somebody's hands by joining a reference to the ability's setting with the
 * state of this particular holding: learned level, use level, level points, use count and kind.
 * The inline queries answer straight from those fields. A single AbilityState value separates base
 * attacks, counter attacks and temporary abilities from the rest, so one class serves them all.
 * The fields here name no holder, which is why methods that depend on one take a combatant as a
 * parameter. A default-constructed object starts blank, with no ability and no use count, and has
 * to be loaded before it stands for anything.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/instance_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/shortcuts/shortcuts_enums.h"
#include "framework/items/shortcuts/target_range_toggle.h"
#include "framework/menu/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// An ability that somebody holds, with its learned level, the level chosen for use, and its use count.
class AbilityShortcut : public InstanceShortcut,
                        public TargetSettingsRange,
                        public virtual ICastTime,
                        public virtual IUseCostDisplay,
                        public virtual IReuseTime,
                        public virtual ILevelUpSpend,
                        public virtual ILevelUpCostText,
                        public virtual IStatusValueChangeSource,
                        public virtual IKeyEventStarter {
    QARN_DECLARE(AbilityShortcut);

public:
    /// A blank instance, to be loaded.
    AbilityShortcut() = default;
    AbilityShortcut(int id, int level, AbilityState state);

    /// The object itself, or the ability that a shop entry or a tree leaf shows.
    static Ref<AbilityShortcut> GetAbilityShortcut(Ref<Managed> shortcut);

    Ref<Ability> Setting();
    Ref<ActiveAbility> GetActiveLevel();
    Ref<PassiveAbility> GetPassiveLevel();
    // One enum value holds the kind, so the kinds exclude each other: an instance cannot be a base
    // attack and temporary at once.
    AbilityState State() const { return state; }
    // Only stores the value. Start effects and status registrations are left as they are, so a
    // change of kind that should affect them needs separate calls.
    void SetState(AbilityState value) { state = value; }
    bool IsBaseAttack() const { return state == AbilityState::BaseAttack; }
    bool IsCounterAttack() const { return state == AbilityState::CounterAttack; }
    // Defined by exclusion, so every state other than the two attack kinds counts. Temporary gives
    // true here, and so does None, the state of a blank instance.
    bool IsAbility() const { return !IsBaseAttack() && !IsCounterAttack(); }
    bool IsTemporary() const { return state == AbilityState::Temporary; }
    bool IsPassive();

    // Content
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    // The info text is the use cost, so a change to GetUseCostText shows up here as well.
    std::string GetInfo(Ref<Combatant> combatant) override { return GetUseCostText(combatant); }
    Ref<IPortrait> GetPortrait(int typeID) override;
    int BuyPrice(Ref<Combatant> user) override;
    Ref<IShortcut> GetCopy(int quantity) override;
    bool IsEqual(Ref<IShortcut> shortcut) override;

    // Levels
    int Level() const { return level; }
    void SetLevel(int value);
    // This is the chosen level, which may differ from Level(). Both fields start at 1, whereas
    // GetLevel() counts from 0, so the numbers are not interchangeable.
    int UseLevel() const { return useLevel; }
    void SetUseLevel(int value);
    /// The index, from 0, of the level settings in use.
    int GetLevel();
    std::string LevelFormatted();
    bool ChangeUseLevel(int change, bool loop);
    void SetHighestUseLevel(Ref<Combatant> user);
    // Virtual, so a derived class can take its points from elsewhere. SetLevelPoints is not
    // virtual and writes the field here, which such an override need not read.
    virtual int LevelPoints() { return lvlPoints; }
    void SetLevelPoints(int value) { lvlPoints = value; }
    virtual int MinLevelPoints();
    virtual int MaxLevelPoints();
    std::string FormatLevelPoints(int value);
    void UsesExperience(Ref<Combatant> combatant, int points) override;
    void CheckLevelUp(Ref<Combatant> combatant, int points) override;
    bool CanLevelUp() override;
    bool CanLevelUpSpend(Ref<Combatant> combatant) override;
    void SpendExperience(Ref<Combatant> combatant) override;
    std::string GetLevelUpCostString(Ref<Combatant> combatant) override;
    virtual void RegisterStatusChanges(Ref<Combatant> combatant);
    virtual void UnregisterStatusChanges(Ref<Combatant> combatant);
    virtual void StatusValueChanged(Ref<Combatant> combatant, int statusValueID, int change);

    // Use count
    bool HasUseCount() const { return maxUseCount >= 0; }
    // Has meaning only while HasUseCount() is true. The starting value is -1, which is no real
    // count.
    int UseCount() const { return useCount; }
    // The sign carries the rule: -1 means that no count is kept, while 0 is a real maximum. With a
    // maximum of 0 HasUseCount() is therefore true, and with -1 it is false.
    int MaxUseCount() const { return maxUseCount; }
    void SetUseCount(int value);
    void SetUseCount(int newUseCount, int newMaxUseCount);
    void ResetUseCount(Ref<Combatant> user, UseCountResetType resetType);
    void ChangeUseCount(int change, FormulaOperator op);

    // Use
    bool IsUseable(UseableIn useIn) override;
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) override;
    /// Why `CanUse` fails, in the play trace's words, or null when it holds.
    const char* Hindrance(Ref<Combatant> user, bool checkTime, bool checkUseCosts);
    // The target list is passed by mutable reference, so the caller's own list can come back
    // changed.
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    /// Queues an action that picks its own targets.
    bool AutoUse(Ref<Combatant> user);
    void CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) override;
    bool OnScreenCombatant();
    std::string GetUseCostText(Ref<Combatant> user) override;
    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) override;

    // Targets
    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user,
                                            const std::optional<List<Ref<Combatant>>>& available) override;
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) override;
    bool InRange(Ref<Combatant> user, Ref<Combatant> target);

    // Times
    Ref<QarnFramework::CastTimeSettings> CastTimeSettings() override;
    bool IsReuseTime(EndAfter type) override;
    std::string GetReuseTimeText(Ref<Combatant> user, int decimals) override;
    float GetReuseTime(Ref<Combatant> user) override;
    float GetMaxReuseTime(Ref<Combatant> user) override;
    float GetAvailableTime();
    float GetTimeUse();

    // Events and passive effects
    void UseAddEvent(Ref<Combatant> combatant);
    void UseRemoveEvent(Ref<Combatant> combatant);
    // The two object parameters stand side by side with the same type, so swapping them by mistake
    // still compiles.
    void StartKeyEvent(const std::string& eventKey, Ref<Managed> eventObject, Ref<Managed> startingObject,
                       Ref<VariableHandler> localVariables, Notify finishedCallback) override;
    // The owner is passed in both here and to RemoveStartEffects, because no field here remembers
    // to whom the effects were given.
    void SetStartEffects(Ref<Combatant> owner);
    void RemoveStartEffects(Ref<Combatant> owner);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    void OnConstructed() override;
    Ref<ShortcutVariableChanges> VariableSettings() override;
    List<Ref<ShortcutVariableChanges>> InitialVariableSettings() override;
    Ref<ConsoleTextActionPreview> CastingText() override;
    Ref<ConsoleTextActionPreview> CancelCastingText() override;

private:
    // Private access does not hide this override from virtual calls made through the base that
    // declares it; it only keeps it out of this class's own interface.
    Ref<TargetSettings> Targets() override;
    Ref<IVariableSource> TargetVariables() override;
    bool CanChangeUseLevel();
    void LevelUp(Ref<Combatant> combatant, Ref<Ability> setting);
    int MissingLevelPoints();
    /// The value whose changes give level points, for an instance that gains them that way.
    Ref<QarnFramework::StatusValue> AutoExperience(Ref<Combatant> combatant);
    void StartLevelEvent(Ref<AssetSource<QarnGameEvent>> source, Ref<Combatant> combatant);
    Ref<StatusPreview> ActivePreview(Ref<ActiveAbility> active, Ref<Combatant> combatant,
                                     Ref<PreviewSelection> selectedPreview);
    void PreviewTargetChanges(Ref<ActiveAbility> active, Ref<StatusPreview> preview, Ref<Combatant> user,
                              Ref<Combatant> target, Ref<SelectedDataHandler> selectedData);

    int level = 1;
    // Kept apart from level, so choosing a level for use leaves the learned one untouched.
    int useLevel = 1;
    // Reading through LevelPoints() respects classes that override it; reading the field directly
    // bypasses them.
    int lvlPoints = 0;
    // Null in a blank instance, so whatever reads the setting has to reckon with that until the
    // instance is loaded.
    Ref<Ability> ability;
    AbilityState state = AbilityState::None;
    int useCount = -1;
    // This field alone decides HasUseCount(); useCount has no part in it, so a used-up count of 0
    // out of 3 still counts as having one.
    int maxUseCount = -1;
    // Stays true after default construction, when the other fields still hold the defaults above.
    bool isBlank = true;
};

}  // namespace QarnFramework
