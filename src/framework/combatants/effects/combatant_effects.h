#pragma once

#include "framework/battle/actions/base_action.h"
#include "framework/combatants/core/timed_work.h"
#include "framework/combatants/effects/effects_enums.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The status effects applied to a combatant, sorted by priority, and what they forbid it.
class CombatantEffects : public Managed, public virtual ISaveData {
    QARN_DECLARE(CombatantEffects);

public:
    explicit CombatantEffects(Ref<Combatant> owner) : carrier(owner.Get()), owner(owner) {}

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    int Count();
    Ref<StatusEffect> At(int index);
    /// The list itself.
    const List<Ref<StatusEffect>>& GetEffects();
    /// Puts the given instances in place of the list's contents.
    void SetEffects(const List<Ref<StatusEffect>>& list);
    Ref<StatusEffect> Get(const std::string& guid);
    /// Whether the instance is still applied.
    bool Contains(Ref<StatusEffect> instance);
    /// The first instance of the effect.
    Ref<StatusEffect> Get(int effectID);
    bool IsApplied(int effectID);
    int GetStackedCount(int effectID);
    bool IsTypeApplied(int typeID);
    int GetTypeAppliedCount(int typeID);
    int GetHUDEffectsCount();
    List<Ref<StatusEffect>> GetHUDEffects(bool combineStacked, const std::optional<List<int>>& typeIDs);

    // Adding and removing
    void Add(int effectID, Ref<Combatant> user, Ref<StatusEffectCast> cast, bool force, bool isAuto,
             Ref<Managed> source, Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    void Remove(int effectID, bool force, bool single, Ref<Managed> source);
    void RemoveType(int typeID, EffectTypeRemoveType removeType, bool force, Ref<Managed> source);
    /// Only takes the instance out of the list; `StatusEffect::RemoveEffect` is the whole removal.
    void Remove(Ref<StatusEffect> instance, bool showFlyingText, bool showConsole);
    bool CanApplyEffect(int effectID);
    bool CanRemoveEffect(int effectID);
    /// The play trace's line that the effect, named as the line shows it, was not put on `carrier`: `what` came of
    /// the cast, and why.
    static void TraceNotApplied(Ref<Combatant> carrier, const std::string& effect, const char* what, const char* why);
    Notify& Changed() { return changedHandler; }
    NotifyCombatantStatusEffect& Added() { return addedHandler; }
    NotifyCombatantStatusEffect& Removed() { return removedHandler; }

    // Occasions on which effects end
    void CheckTime(float time);
    void CheckTurn(bool turnStart);
    void EndBattle();
    void CheckEndDeath();
    void CheckEndAttack();
    void CheckEndAbility(int abilityID, int typeID);
    void CheckEndItem(int itemID, int typeID);

    // Automatic effects. Marks are answered once, by `FireChecks` at the end of the owner's tick.
    void MarkStartEffectCheck();
    void MarkAutoEffectCheck();
    /// Takes in the timers of the applied effects, in their order, and their count, after the list or an effect's
    /// conditions changed.
    void KeepTimers();
    void FireChecks();
    void SetStartEffects();
    void UseAttackEffects(Ref<Combatant> target);
    void UseDefenceEffects(Ref<Combatant> target);

    // What the effects forbid or force
    bool BlockAllActions() const { return blockAllActions > 0; }
    bool BlockAttack() const { return BlockAllActions() || blockAttack > 0; }
    bool BlockAbilities() const { return BlockAllActions() || blockAbilities > 0; }
    bool BlockItems() const { return BlockAllActions() || blockItems > 0; }
    bool BlockEquipmentChange() const { return BlockAllActions() || blockEquipmentChange > 0; }
    bool BlockCommand() const { return BlockAllActions() || blockCommand > 0; }
    bool BlockDefend();
    bool BlockEscape();
    bool StopMovement() const { return stopMovement > 0; }
    void ChangeStopMovement(int change);
    bool AutoAttack() const { return autoAttack > 0; }
    bool AttackAllies() const { return attackAllies > 0; }
    bool Reflect() const { return reflectAbilities > 0; }
    bool NoTurnOrderChange() const { return noTurnOrderChange > 0; }
    bool NoTurnRemove() const { return noTurnRemove > 0; }
    bool ForceAIControlled() const { return forceAIControlled > 0; }
    bool IsAbilityTypeBlocked(int typeID);
    bool IsItemTypeBlocked(int typeID);
    bool IsAbilityUseBlocked(int abilityID, int typeID);
    bool IsAbilityChangesBlocked(int abilityID, int typeID);
    bool IsItemUseBlocked(int itemID, int typeID);
    bool IsItemChangesBlocked(int itemID, int typeID);
    bool IsAttackChangesBlocked();
    bool CanChangeStatusValue(int statusID, int change);
    Ref<AbsorbStatusValue> GetAbsorb(int statusID, int change);

    // What the effects give
    void ResetChange(bool combined);
    void GetStatusChanges(Ref<StatusPreviewInformation> info);
    void GetAttackAttributes(List<int>& ids);
    List<int> GetAttackAttributes();
    bool UpdateAnimations() const { return updateAnimations; }
    void SetUpdateAnimations(bool value) { updateAnimations = value; }
    void GetAnimationSettings(List<Ref<AnimationSetting>>& list);
    void AddComponents();

private:
    friend class EffectTimer;

    /// A timer kept here, with what a frame reads to count it down without reading the effect that it belongs to.
    struct Clock {
        float left = 0.0f;
        bool displayOnly = false;
        /// Whether it is the timer of one of the effect's conditions rather than the effect's duration.
        bool ofCondition = false;
        /// The definition of the effect, or of the condition, whose timer it is.
        union {
            const StatusEffectSetting* effect = nullptr;
            const StatusConditionSetting* condition;
        };
    };
    void Keep(EffectTimer& timer, const Clock& clock);
    /// The kept timers, in their order.
    std::span<Clock> KeptClocks() { return {clocks.data(), static_cast<std::size_t>(clockCount)}; }
    /// A kept timer by its place, with the error of a place out of range.
    Clock& KeptClock(int slot);
    /// Counts the kept timers down, as the effects would, when none of them falls due in this frame and no effect has
    /// other timed work; false, with nothing changed, leaves the frame to the effects.
    bool CountDownKeptTimers(float time);
    bool IsStackable(int effectID, Ref<Combatant> user, Ref<Managed> source);
    /// A cast's effect that did not take hold, or was not renewed, and why; automatic effects say nothing.
    void TraceNotApplied(int effectID, const char* why);
    /// The applied instance that a new cast renews, if any.
    Ref<StatusEffect> FindToRenew(int effectID, Ref<Combatant> user);
    void RecastStack(Ref<StatusEffect> renewed, Ref<Combatant> user, Ref<VariableHandler> localVariables,
                     Ref<SelectedDataHandler> selectedData);
    void SetTimestamp(Ref<StatusEffect> instance);
    void Insert(Ref<StatusEffect> instance);
    void SortEffects();
    void PlaceInOrder(Ref<StatusEffect> instance);
    void CheckOwnAnimations(Ref<StatusEffect> instance);
    bool InBattle();
    void AfterChange(Ref<StatusEffect> instance, NotifyCombatantStatusEffect& handler);
    void ChangeCounters(Ref<StatusEffect> instance, int step);
    /// Counts, as it joins or leaves the list, what its always-on casts can ward off or keep on.
    void CountCasts(Ref<StatusEffect> instance, int step);
    /// Ends what a pass collected; a holder's own stacked instances go even where others keep the effect.
    void EndAll(const List<Ref<StatusEffect>>& collected, bool force, Ref<Managed> source);
    /// Runs `end` with the removals from the list gathered, so that effects that end together leave it in one walk
    /// rather than each moving up those after it; whatever reads the list in between carries them out first.
    void EndTogether(FunctionRef<void()> end);
    void EndByDuration(const List<Ref<StatusEffect>>& ended);
    void EndWhere(bool showFlyingText, const std::function<bool(Ref<StatusEffectSetting>)>& ends);
    bool Permits(int effectID, bool apply);
    bool AnyDefinition(const std::function<bool(Ref<StatusEffectSetting>)>& check);

    // What every frame reads comes first, within a line or two of the part's start.
    // Marks wait for the tick's end; an applied effect is counted down and shown in turn.
    TimedWork<TickPart::Always, bool> markStartEffectCheck;
    TimedWork<TickPart::Always, bool> markAutoEffectCheck;
    /// Whether every applied effect has all of its timers here.
    bool keepsAllTimers = true;
    /// How many effects the list holds, as `KeepTimers` found: the interface and the sleep read it every frame, and
    /// the list's own count lies a line further.
    TimedWork<TickPart::Always, int> applied;
    /// The owner, which the frame's count reads, in half the room of the reference below.
    Combatant* carrier = nullptr;
    /// The kept timers lie in the part itself, right after what the frame reads before them, so that counting them
    /// down reads no storage of their own. There is room for the timers of a few effects with a change or two each;
    /// a carrier with more leaves the frame to its effects, as one does that lists an effect carried by another.
    static constexpr int kKeptClocks = 8;
    int clockCount = 0;
    std::array<Clock, kKeptClocks> clocks{};
    Ref<Combatant> owner;
    GUIDCollection<StatusEffect> effect;
    /// How many `EndTogether` calls are running, one inside another.
    int endingTogether = 0;
    /// Whether an effect left while they ran, and the timers are to be taken in again once they end. Until then no
    /// frame counts them down, and each timer, kept here or not, reads the same time.
    bool keepTimersAfterEnding = false;
    float lastTimestamp = -1.0f;
    /// Whether `effect` stands in the sorter's order, as after a sort and the removals and placings since; a list
    /// set or loaded whole is sorted when the next effect is added.
    bool inOrder = true;

    /// How many applied instances have an always-on cast that removes an effect, and one that adds one: only while
    /// there are some can an applied effect keep another off or on, and so need asking.
    int wardingOff = 0;
    int keepingOn = 0;

    // How many applied instances set each flag
    int blockAllActions = 0;
    int stopMovement = 0;
    int autoAttack = 0;
    int attackAllies = 0;
    int blockAttack = 0;
    int blockAbilities = 0;
    int blockItems = 0;
    int blockDefend = 0;
    int blockEscape = 0;
    int blockEquipmentChange = 0;
    int blockCommand = 0;
    int reflectAbilities = 0;
    int noTurnOrderChange = 0;
    int noTurnRemove = 0;
    int forceAIControlled = 0;

    /// The effects whose timers are kept here.
    List<Ref<StatusEffect>> timed;
    Notify changedHandler;
    NotifyCombatantStatusEffect addedHandler;
    NotifyCombatantStatusEffect removedHandler;
    bool updateAnimations = false;
};

}  // namespace QarnFramework
