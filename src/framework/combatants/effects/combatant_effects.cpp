/*
 * Keeps the status effects that are on one combatant: it puts them on, renews, ends, saves and
 * loads them, and answers what they block or give. `Add` chooses between a new instance, which
 * enters by `Insert`, and a renewal of one that is there; an instance leaves by `Remove`. These
 * two keep the cast counts, the timers and the block counters in step with the list, then mark the
 * status for a reset and call the handlers. Endings of several effects run inside `EndTogether`,
 * which puts off the timers until the last has gone.
 */
#include "framework/combatants/effects/combatant_effects.h"

#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/status_condition.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/value_change.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantEffects, Managed) {
    QARN_HOLDS(owner, effect, timed, changedHandler, addedHandler, removedHandler);
}

namespace {

// Without this authority, `Permits` refuses nothing and `SetStartEffects` changes nothing.
bool DecidesEffects() {
    return Qarn::Access()->Combatant()->HasStatusAuthority();
}

}  // namespace

// Saving

Ref<DataObject> CombatantEffects::SaveGame() {
    auto data = Make<DataObject>();
    // With no effects, nothing is written, not even the timestamp; `LoadGame` then finds no list
    // and stops with the part empty.
    if (effect.Count() == 0) {
        return data;
    }
    List<Ref<DataObject>> saved;
    for (auto instance : effect) {
        if (instance->Setting()->saveGame) {
            saved.Add(instance->SaveGame());
        }
    }
    data->Set("effect", saved);
    data->Set("lastTimestamp", lastTimestamp);
    return data;
}

void CombatantEffects::LoadGame(Ref<DataObject> data) {
    effect.Clear();
    // Both counts describe the list that was just cleared, so they start again from zero, and
    // `CountCasts` adds each loaded effect back in.
    wardingOff = keepingOn = 0;
    // A save written by hand may list its effects in any order.
    inOrder = false;
    // Run here as well as at the end, since the early return below would otherwise skip it with
    // the list already emptied.
    KeepTimers();
    // Every combatant saves its effects with these keys.
    static const DataKey kEffects("effect");
    static const DataKey kRealID("realID");
    static const DataKey kLastTimestamp("lastTimestamp");
    List<Ref<DataObject>> entries;
    if (!data || !data->Get(kEffects, entries)) {
        return;
    }
    auto registry = Qarn::StatusEffects();
    for (auto entry : entries) {
        if (!entry) {
            continue;
        }
        const int id = entry->GetOr(kRealID, -1);
        // An entry without an ID reads as -1. It is skipped, as are an ID past the registry's end
        // and an effect whose setting does not save; the other entries still load.
        if (id < 0 || id >= registry->Count() || !registry->Get(id)->saveGame) {
            continue;
        }
        auto instance = Make<StatusEffect>(entry, owner);
        effect.Add(instance);
        CountCasts(instance, 1);
        // Counted before the counters, whose change may end the turn, and so reach anything that reads the list. The
        // timers are taken in once, after the last effect, so that a load takes time in proportion to the effects;
        // until then a frame leaves them to the effects.
        applied.Set(owner, effect.Count());
        keepsAllTimers = false;
        ChangeCounters(instance, 1);
    }
    KeepTimers();
    data->Get(kLastTimestamp, lastTimestamp);
}

// Queries

int CombatantEffects::Count() {
    // Effects ending together are counted as they leave, though their timers are taken in once all have gone.
    return keepTimersAfterEnding ? effect.Count() : applied;
}

Ref<StatusEffect> CombatantEffects::At(int index) {
    return effect[index];
}

const List<Ref<StatusEffect>>& CombatantEffects::GetEffects() {
    return effect.Values();
}

void CombatantEffects::SetEffects(const List<Ref<StatusEffect>>& list) {
    effect.Clear();
    effect.AddRange(list);
    wardingOff = keepingOn = 0;
    for (auto instance : list) {
        CountCasts(instance, 1);
    }
    // A list of none or one is in order as it stands. A longer one counts as unsorted until the
    // next `PlaceInOrder` sorts it.
    inOrder = list.Count() < 2;
    KeepTimers();
}

Ref<StatusEffect> CombatantEffects::Get(const std::string& guid) {
    return effect.Get(guid);
}

bool CombatantEffects::Contains(Ref<StatusEffect> instance) {
    // The GUID finds the entry and the comparison then asks for the very same instance, so another
    // object with an equal GUID does not count. A null instance is never contained.
    return instance && effect.Get(instance->GUID()) == instance;
}

Ref<StatusEffect> CombatantEffects::Get(int effectID) {
    for (auto instance : effect) {
        if (instance->RealID() == effectID) {
            return instance;
        }
    }
    return {};
}

bool CombatantEffects::IsApplied(int effectID) {
    return !Get(effectID).IsNull();
}

int CombatantEffects::GetStackedCount(int effectID) {
    int count = 0;
    for (auto instance : effect) {
        count += instance->RealID() == effectID ? 1 : 0;
    }
    return count;
}

bool CombatantEffects::IsTypeApplied(int typeID) {
    return GetTypeAppliedCount(typeID) > 0;
}

int CombatantEffects::GetTypeAppliedCount(int typeID) {
    int count = 0;
    for (auto instance : effect) {
        count += instance->Setting()->typeID == typeID ? 1 : 0;
    }
    return count;
}

int CombatantEffects::GetHUDEffectsCount() {
    int count = 0;
    for (auto instance : effect) {
        count += instance->Setting()->hidden ? 0 : 1;
    }
    return count;
}

// Without `typeIDs` every type passes, while a list that is given but empty lets none through.
// With `combineStacked`, visible effects with the IDs 2, 5, 2 give the first 2 and the 5.
List<Ref<StatusEffect>> CombatantEffects::GetHUDEffects(bool combineStacked, const std::optional<List<int>>& typeIDs) {
    List<Ref<StatusEffect>> list;
    List<int> shown;
    for (auto instance : effect) {
        auto setting = instance->Setting();
        if (setting->hidden || (typeIDs && !typeIDs->Contains(setting->typeID))) {
            continue;
        }
        if (combineStacked) {
            if (shown.Contains(instance->RealID())) {
                continue;
            }
            shown.Add(instance->RealID());
        }
        list.Add(instance);
    }
    return list;
}

// Adding

void CombatantEffects::Add(int effectID, Ref<Combatant> user, Ref<StatusEffectCast> cast, bool force, bool isAuto,
                           Ref<Managed> source, Ref<VariableHandler> localVariables,
                           Ref<SelectedDataHandler> selectedData) {
    // A first application and a further stack both make a new instance; anything else renews one
    // that is already on. `IsApplied` has to be asked too, since `IsStackable` is false for an
    // effect that does not stack, even when none of it is on.
    if (!IsApplied(effectID) || IsStackable(effectID, user, source)) {
        auto instance = Make<StatusEffect>(effectID);
        // The instance is tried before it enters the list, so a refused one has touched neither
        // the counts nor the timers nor the last timestamp.
        if (instance->ApplyEffect(user, owner, cast, force, source, localVariables, selectedData)) {
            // The older instances of the stack are renewed and stamped before the new one, which
            // so gets the latest timestamp of them.
            RecastStack(instance, user, localVariables, selectedData);
            SetTimestamp(instance);
            Insert(instance);
        } else {
            if (PlayTrace::Events() && !isAuto) {
                TraceNotApplied(effectID, instance->Refusal());
            }
            instance->ShowMissText(owner, /*showFlyingText=*/true, /*showConsole=*/true);
        }
        return;
    }
    auto found = FindToRenew(effectID, user);
    // Empty only when the effect stacks once for each user and no instance on the combatant is
    // this user's. Any other effect that is on yields an instance to renew.
    if (!found) {
        if (PlayTrace::Events() && !isAuto) {
            TraceNotApplied(effectID,
                            "it stacks once for each user, and other users have put it on as often as its maxStack "
                            "allows");
        }
        return;
    }
    if (!found->ReApply(user, cast, localVariables, selectedData)) {
        if (PlayTrace::Events() && !isAuto) {
            TraceNotApplied(effectID, found->Refusal());
        }
        found->ShowMissText(owner, /*showFlyingText=*/true, /*showConsole=*/true);
        return;
    }
    RecastStack(found, user, localVariables, selectedData);
    SetTimestamp(found);
    auto setting = found->Setting();
    auto console = Qarn::ConsoleSettings();
    // A renewal does not pass through `Insert` and its add text, so it prints its own console line
    // here. One made automatically stays silent, as does one of a hidden effect.
    if (!isAuto && console->displayStatus && !setting->hidden) {
        auto text = setting->ownConsoleReapply ? setting->consoleReapply : console->statusReapplyEffect;
        if (text) {
            text->Print(owner, found);
        }
    }
}

void CombatantEffects::TraceNotApplied(int effectID, const char* why) {
    TraceNotApplied(owner, "\"" + Qarn::StatusEffects()->Get(effectID)->GetName() + "\"", "is not applied", why);
}

void CombatantEffects::TraceNotApplied(Ref<Combatant> carrier, const std::string& effect, const char* what,
                                       const char* why) {
    // Reads like: status effect "Burn" on "Wolf": is not applied, since it did not take hold.
    // Those last words stand in when `why` is null.
    PlayTrace::Write("status effect " + effect + " on \"" + carrier->GetName() + "\": " + what + ", since " +
                     (why ? why : "it did not take hold"));
}

bool CombatantEffects::IsStackable(int effectID, Ref<Combatant> user, Ref<Managed> source) {
    auto setting = Qarn::StatusEffects()->Get(effectID);
    if (setting->stackable == EffectStacking::None) {
        return false;
    }
    // Nothing below could refuse it.
    if (setting->stackable == EffectStacking::Enabled && !source && !setting->setMaxStack) {
        return true;
    }
    int count = 0;
    for (auto instance : effect) {
        if (instance->RealID() != effectID) {
            continue;
        }
        ++count;
        // One source gives an effect only once: applied again from the same source, the effect is
        // renewed and not stacked. Without a source this test is left out, so that instances
        // without one do not block each other.
        if (source && instance->Source() == source) {
            return false;
        }
        if (setting->stackable == EffectStacking::OncePerCombatant && instance->User() == user) {
            return false;
        }
    }
    // The count is of instances already on, so with a `maxStack` of 3 a third may join two, and a
    // fourth is refused.
    return !setting->setMaxStack || count < setting->maxStack;
}

Ref<StatusEffect> CombatantEffects::FindToRenew(int effectID, Ref<Combatant> user) {
    for (auto instance : effect) {
        if (instance->RealID() != effectID) {
            continue;
        }
        // The user matters only to an effect that stacks once for each user. For any other, the
        // first instance in the list's order is renewed, whoever put it on.
        if (instance->Setting()->stackable != EffectStacking::OncePerCombatant || instance->User() == user) {
            return instance;
        }
    }
    return {};
}

void CombatantEffects::RecastStack(Ref<StatusEffect> renewed, Ref<Combatant> user, Ref<VariableHandler> localVariables,
                                   Ref<SelectedDataHandler> selectedData) {
    auto setting = renewed->Setting();
    if (setting->stackable == EffectStacking::None || !setting->recastOnStack) {
        return;
    }
    // Walks a copy, so that a renewal which adds or ends effects cannot upset the walk.
    for (auto instance : List<Ref<StatusEffect>>(effect.Values())) {
        if (instance == renewed || instance->RealID() != renewed->RealID()) {
            continue;
        }
        // Each instance is renewed in the name of the combatant that put it on; the new user
        // stands in only where there is none.
        auto caster = instance->User() ? instance->User() : user;
        if (instance->ReApply(caster, {}, localVariables, selectedData)) {
            SetTimestamp(instance);
        }
    }
}

// Effects stamped at the same game time are set apart by a hundredth: at time 12, three in a row
// get 12, 12.01 and 12.02. `RemoveType` relies on this to tell the first from the last.
void CombatantEffects::SetTimestamp(Ref<StatusEffect> instance) {
    float time = Qarn::Game()->GameTime();
    if (time <= lastTimestamp) {
        time = lastTimestamp + 0.01f;
    }
    lastTimestamp = time;
    instance->SetTimestamp(time);
}

// The list, the cast counts and the timers are brought up to date first. `ChangeCounters` may end
// the owner's turn and the handlers may ask this part anything, and both must find the effect
// already applied.
void CombatantEffects::Insert(Ref<StatusEffect> instance) {
    PlaceInOrder(instance);
    CountCasts(instance, 1);
    KeepTimers();
    instance->ShowAddText(owner, /*showFlyingText=*/true, /*showConsole=*/true);
    instance->AddModels(owner);
    CheckOwnAnimations(instance);
    ChangeCounters(instance, 1);
    AfterChange(instance, addedHandler);
}

// Changes nothing but the order: the same instances go back in, so the cast counts and block
// counters stay as they are.
void CombatantEffects::SortEffects() {
    List<Ref<StatusEffect>> sorted = effect.Values();
    sorted.Sort(StatusEffectSorter());
    effect.Clear();
    effect.AddRange(sorted);
    inOrder = true;
}

// A stable sort of the ordered list with the new effect at its end puts the effect after every one that does not sort
// after it; so it goes there, without the list sorted anew.
void CombatantEffects::PlaceInOrder(Ref<StatusEffect> instance) {
    // After a load or `SetEffects` the order is not known, and the search below would be
    // meaningless on an unsorted list. One full sort settles it, and later effects take the short
    // way.
    if (!inOrder) {
        effect.Add(instance);
        SortEffects();
        return;
    }
    const auto& list = effect.Values();
    const StatusEffectSorter sorter;
    int place = list.Count();
    // Steps back only past effects that sort after the new one, so equal ones keep their order of
    // arrival. If the sorter compared plain numbers, a new 2 in 1, 2, 2, 3 would get place 3,
    // behind both others.
    while (place > 0 && sorter.Compare(list[place - 1], instance) > 0) {
        --place;
    }
    effect.Insert(place, instance);
}

// Called for an effect that comes and for one that goes, as either changes which animations apply.
// Animations meant for battle raise the mark only during one. `GetAnimationSettings` clears it.
void CombatantEffects::CheckOwnAnimations(Ref<StatusEffect> instance) {
    auto setting = instance->Setting();
    if (setting->ownAnims || (setting->ownAnimsBattle && InBattle())) {
        updateAnimations = true;
    }
}

bool CombatantEffects::InBattle() {
    return owner->Battle() && owner->Battle()->InBattle();
}

// The status is marked for its reset before anyone is told, so a handler that looks at the owner
// finds the mark already set. The handler for this one change runs before the general one.
void CombatantEffects::AfterChange(Ref<StatusEffect> instance, NotifyCombatantStatusEffect& handler) {
    owner->Status()->MarkResetStatus();
    handler(owner, instance);
    changedHandler();
    owner->FireChanged(/*markUIChanged=*/false);
}

void CombatantEffects::ChangeCounters(Ref<StatusEffect> instance, int step) {
    auto setting = instance->Setting();
    // Read before the counting, to tell the step from free to blocked from a further block on top
    // of one.
    const bool wasBlocking = blockAllActions > 0;
    auto count = [&](bool flag, int& counter) {
        if (flag) {
            // Counting lets effects overlap: when one of two that stop movement ends, the counter
            // goes from 2 to 1 and movement stays stopped. The floor at zero matters because a
            // negative count would swallow the next block.
            counter = std::max(counter + step, 0);
        }
    };
    count(setting->blockAllActions, blockAllActions);
    count(setting->stopMovement, stopMovement);
    count(setting->autoAttack, autoAttack);
    count(setting->attackAllies, attackAllies);
    count(setting->blockAttack, blockAttack);
    count(setting->blockAbilities, blockAbilities);
    count(setting->blockItems, blockItems);
    count(setting->blockDefend, blockDefend);
    count(setting->blockEscape, blockEscape);
    count(setting->blockEquipmentChange, blockEquipmentChange);
    count(setting->blockCommand, blockCommand);
    count(setting->reflectAbilities, reflectAbilities);
    count(setting->noTurnOrderChange, noTurnOrderChange);
    count(setting->noTurnRemove, noTurnRemove);
    count(setting->forceAIControlled, forceAIControlled);
    // Only the effect that starts the block ends the turn, and only while the owner is still
    // choosing in battle. `InBattle` comes before the use of `Battle()` because it also rules out
    // an owner without that part.
    if (!wasBlocking && blockAllActions > 0 && InBattle() && owner->Actions() && owner->Actions()->IsChoosing()) {
        owner->Battle()->EndTurnCommand(/*isSilent=*/false);
    }
}

// Removing

void CombatantEffects::Remove(int effectID, bool force, bool single, Ref<Managed> source) {
    // Gathered before anything ends, since an ending effect leaves the list that is being walked.
    List<Ref<StatusEffect>> collected;
    for (auto instance : effect) {
        if (instance->RealID() != effectID) {
            continue;
        }
        collected.Add(instance);
        // For an effect that does not stack, the first match is taken as the only one, even
        // without `single`.
        if (single || instance->Setting()->stackable == EffectStacking::None) {
            break;
        }
    }
    EndAll(collected, force, source);
}

void CombatantEffects::EndAll(const List<Ref<StatusEffect>>& collected, bool force, Ref<Managed> source) {
    EndTogether([&] {
        for (auto instance : collected) {
            // A stacking effect goes as if forced when the source that gave it takes it back. With
            // instances from sources A and B and a removal by A, only A's is forced; B's is
            // removed under the caller's own `force`.
            const bool ownSource =
                instance->Setting()->stackable != EffectStacking::None && source && instance->Source() == source;
            instance->RemoveEffect(owner, force || ownSource, /*showFlyingText=*/true, /*showConsole=*/true);
        }
    });
}

// Runs `end` as one gathering of removals, so that the work which follows a removal for the whole
// list is done once and not for each effect.
void CombatantEffects::EndTogether(FunctionRef<void()> end) {
    struct Gathering {
        CombatantEffects& part;
        explicit Gathering(CombatantEffects& part) : part(part) {
            // Calls may nest, as when an ending effect ends others. Only the outermost opens and
            // closes the removals, so an inner call cannot close them while the outer one still
            // walks its effects.
            if (part.endingTogether++ == 0) {
                part.effect.BeginRemovals();
            }
        }
        // Placed in a destructor so that the count and the removals are closed however `end` is
        // left.
        ~Gathering() {
            if (--part.endingTogether == 0) {
                part.effect.EndRemovals();
                // Set by `Remove`. If every removal was refused, the list has not changed and the
                // timers stand as they are.
                if (part.keepTimersAfterEnding) {
                    part.keepTimersAfterEnding = false;
                    part.KeepTimers();
                }
            }
        }
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;
    } gathering(*this);
    end();
}

void CombatantEffects::RemoveType(int typeID, EffectTypeRemoveType removeType, bool force, Ref<Managed> source) {
    List<Ref<StatusEffect>> collected;
    for (auto instance : effect) {
        if (instance->Setting()->typeID == typeID) {
            collected.Add(instance);
        }
    }
    // The random pick and the start at `collected[0]` below both need at least one effect.
    if (collected.IsEmpty()) {
        return;
    }
    switch (removeType) {
        case EffectTypeRemoveType::All:
            EndAll(collected, force, source);
            return;
        case EffectTypeRemoveType::Random:
            EndAll({collected[EngineWrapper::Range(0, collected.Count())]}, force, source);
            return;
        case EffectTypeRemoveType::First:
        case EffectTypeRemoveType::Last: {
            const bool first = removeType == EffectTypeRemoveType::First;
            auto chosen = collected[0];
            for (auto instance : collected) {
                // First and last go by timestamp and not by place in the list, which follows the
                // sorter. As a renewal stamps anew, a renewed effect counts as recent. Of the
                // times 3, 5 and 4, `First` takes 3 and `Last` takes 5; in a tie the one earlier
                // in the list stays chosen.
                if (first ? instance->Timestamp() < chosen->Timestamp() : instance->Timestamp() > chosen->Timestamp()) {
                    chosen = instance;
                }
            }
            EndAll({chosen}, force, source);
            return;
        }
    }
}

void CombatantEffects::Remove(Ref<StatusEffect> instance, bool showFlyingText, bool showConsole) {
    // The result of the list's own removal guards everything below: an instance that has already
    // gone stops here, so a second call cannot lower the counts twice.
    if (!instance || !effect.Remove(instance)) {
        return;
    }
    CountCasts(instance, -1);
    // Inside `EndTogether` the timers wait for the last removal, so ten effects that end together
    // cause one `KeepTimers` and not ten.
    if (endingTogether > 0) {
        keepTimersAfterEnding = true;
    } else {
        KeepTimers();
    }
    instance->ShowRemoveText(owner, showFlyingText, showConsole);
    instance->DestroyModels();
    CheckOwnAnimations(instance);
    ChangeCounters(instance, -1);
    AfterChange(instance, removedHandler);
}

// Permissions by always-on casts

bool CombatantEffects::CanApplyEffect(int effectID) {
    return Permits(effectID, /*apply=*/true);
}

bool CombatantEffects::CanRemoveEffect(int effectID) {
    return Permits(effectID, /*apply=*/false);
}

bool CombatantEffects::Permits(int effectID, bool apply) {
    if (!DecidesEffects()) {
        return true;
    }
    auto allows = [&](Ref<AutoEffects> casts) {
        return apply ? casts->CanApplyEffect(owner, effectID, {}) : casts->CanRemoveEffect(owner, effectID, {});
    };
    // The owner's setting and class are asked first, then equipment, abilities where there are
    // any, and the effects themselves. The first refusal settles it.
    if (!allows(owner->Setting()->autoEffects) || !allows(owner->Class()->Current()->autoEffects)) {
        return false;
    }
    auto equipment = owner->Equipment();
    auto abilities = owner->Abilities();
    if (apply ? !equipment->CanApplyEffect(effectID) : !equipment->CanRemoveEffect(effectID)) {
        return false;
    }
    if (abilities && (apply ? !abilities->CanApplyEffect(effectID) : !abilities->CanRemoveEffect(effectID))) {
        return false;
    }
    // An applied effect without such a cast permits anything, and asks no requirement that could draw a number.
    if (apply ? wardingOff == 0 : keepingOn == 0) {
        return true;
    }
    for (auto instance : effect) {
        if (!allows(instance->Setting()->autoEffects)) {
            return false;
        }
    }
    return true;
}

// `wardingOff` counts the effects with at least one cast that removes, which may refuse an
// application; `keepingOn` counts those with one that adds, which may refuse a removal. An effect
// counts once in each however many casts it has: two that remove and one that adds raise both by
// 1. Adding and removing read the same casts, so their steps cancel out.
void CombatantEffects::CountCasts(Ref<StatusEffect> instance, int step) {
    const Ref<AutoEffects> casts = instance->Setting()->autoEffects;
    // Without casts at all, asking it fails as it did: it counts as one that may be asked.
    bool removes = !casts;
    bool adds = !casts;
    for (int i = 0; casts && i < casts->effect.Count(); ++i) {
        removes = removes || casts->effect[i]->effectCast == EffectCast::Remove;
        adds = adds || casts->effect[i]->effectCast == EffectCast::Add;
    }
    wardingOff += removes ? step : 0;
    keepingOn += adds ? step : 0;
}

// Occasions on which effects end

void CombatantEffects::CheckTime(float time) {
    // When the kept timers have dealt with this frame, no effect needs to be asked.
    if (CountDownKeptTimers(time)) {
        return;
    }
    bool checkBounds = false;
    List<Ref<StatusEffect>> ended;
    // Over the live length, as a change that a condition makes may add or end effects; an instance is read in place,
    // since nothing is freed during a frame.
    for (int index = 0; index < effect.Count(); ++index) {
        StatusEffect* instance = effect.Values()[index].Get();
        // Ended effects are only noted here. Taking one out inside the loop would move the next
        // into its index, and that one would be passed over.
        if (instance->TimeCheck(time, checkBounds)) {
            ended.Add(Ref<StatusEffect>(instance));
        }
    }
    if (!ended.IsEmpty()) {
        EndByDuration(ended);
    }
    // One effect is enough to ask for the check, and it is marked once for all of them.
    // `CheckTurn` makes it at once instead.
    if (checkBounds) {
        owner->Status()->MarkStatusBoundsCheck();
    }
}

void CombatantEffects::CheckTurn(bool turnStart) {
    bool checkBounds = false;
    List<Ref<StatusEffect>> ended;
    for (auto instance : effect) {
        if (instance->TurnCheck(turnStart, checkBounds)) {
            ended.Add(instance);
        }
    }
    // Comes before the bounds check, so that the check finds the status without the effects that
    // have run out.
    EndByDuration(ended);
    if (checkBounds) {
        owner->Status()->CheckStatusBounds();
    }
}

void CombatantEffects::EndByDuration(const List<Ref<StatusEffect>>& ended) {
    EndTogether([&] {
        for (auto instance : ended) {
            // A stack that ended together, or an end change, may have taken it already.
            if (Contains(instance)) {
                instance->DurationEnd();
            }
        }
    });
}

// The test sees only the setting, so all instances of one effect are chosen alike. They are
// gathered before the first one ends, and their removal is not forced.
void CombatantEffects::EndWhere(bool showFlyingText, const std::function<bool(Ref<StatusEffectSetting>)>& ends) {
    List<Ref<StatusEffect>> collected;
    for (auto instance : effect) {
        if (ends(instance->Setting())) {
            collected.Add(instance);
        }
    }
    EndTogether([&] {
        for (auto instance : collected) {
            instance->RemoveEffect(owner, /*force=*/false, showFlyingText, /*showConsole=*/true);
        }
    });
}

void CombatantEffects::EndBattle() {
    if (effect.Count() > 0) {
        // Flying text is a matter of the battle texts' settings when a battle or a life ends;
        // endings by attack, ability or item ask for it outright.
        EndWhere(Qarn::BattleTexts()->effectRemoveTextEndBattle,
                 [](Ref<StatusEffectSetting> setting) { return setting->endWithBattle; });
    }
}

void CombatantEffects::CheckEndDeath() {
    EndWhere(Qarn::BattleTexts()->effectRemoveTextEndDeath,
             [](Ref<StatusEffectSetting> setting) { return setting->endOnDeath; });
}

void CombatantEffects::CheckEndAttack() {
    EndWhere(/*showFlyingText=*/true, [](Ref<StatusEffectSetting> setting) { return setting->endOnAttack; });
}

void CombatantEffects::CheckEndAbility(int abilityID, int typeID) {
    EndWhere(/*showFlyingText=*/true,
             [=](Ref<StatusEffectSetting> setting) { return setting->EndOnAbility(abilityID, typeID); });
}

void CombatantEffects::CheckEndItem(int itemID, int typeID) {
    EndWhere(/*showFlyingText=*/true,
             [=](Ref<StatusEffectSetting> setting) { return setting->EndOnItem(itemID, typeID); });
}

// Automatic effects

void CombatantEffects::MarkStartEffectCheck() {
    // The mark is timed work, so setting it gets the owner ticked until the check clears it.
    // Setting it again before then changes no count.
    markStartEffectCheck.Set(owner, true);
}

void CombatantEffects::MarkAutoEffectCheck() {
    markAutoEffectCheck.Set(owner, true);
}

void CombatantEffects::FireChecks() {
    // Start effects go first, so the automatic check that may follow already finds them on the
    // combatant.
    if (markStartEffectCheck) {
        SetStartEffects();
    }
    if (markAutoEffectCheck) {
        // Cleared before the check and not after, so that a mark set again by what the check
        // changes is kept for the next call.
        markAutoEffectCheck.Set(owner, false);
        Qarn::StatusEffects()->CheckAuto(owner);
    }
}

void CombatantEffects::SetStartEffects() {
    if (!DecidesEffects()) {
        return;
    }
    // Cleared before the casts run, so that a mark set by one of them is not lost. The return
    // above leaves it set for a combatant whose status is not decided here.
    markStartEffectCheck.Set(owner, false);
    // The last owner of a cast goes along as its source: this part for the setting and the class,
    // the instance for an effect's own casts. `IsStackable` and `EndAll` compare such sources.
    owner->Setting()->autoEffects->ChangeEffects(owner, owner, this, {}, {}, {});
    owner->Class()->Current()->autoEffects->ChangeEffects(owner, owner, this, {}, {}, {});
    // The copy is made after the casts of the setting and the class, so effects that those put on
    // take part. Effects added during this loop do not, which keeps a chain of effects that add
    // effects from running on here.
    for (auto instance : List<Ref<StatusEffect>>(effect.Values())) {
        instance->Setting()->autoEffects->ChangeEffects(owner, owner, instance, {}, {}, {});
    }
    owner->Equipment()->SetStartEffects();
    if (owner->Abilities()) {
        owner->Abilities()->SetStartEffects();
    }
}

void CombatantEffects::UseAttackEffects(Ref<Combatant> target) {
    owner->Class()->Current()->autoEffects->UseAttackEffects(owner, target, {}, {}, {});
    owner->Setting()->autoEffects->UseAttackEffects(owner, target, {}, {}, {});
    if (owner->Abilities()) {
        owner->Abilities()->UseAttackEffects(target);
    }
    owner->Equipment()->UseAttackEffects(target);
    // Walks a copy, since a cast may put effects on the owner or end them in the middle of the
    // loop.
    for (auto instance : List<Ref<StatusEffect>>(effect.Values())) {
        instance->Setting()->autoEffects->UseAttackEffects(owner, target, {}, {}, {});
    }
}

// Asks the same holders in the same order as `UseAttackEffects`, class before setting, so the two
// should be changed together.
void CombatantEffects::UseDefenceEffects(Ref<Combatant> target) {
    owner->Class()->Current()->autoEffects->UseDefenceEffects(owner, target, {}, {}, {});
    owner->Setting()->autoEffects->UseDefenceEffects(owner, target, {}, {}, {});
    if (owner->Abilities()) {
        owner->Abilities()->UseDefenceEffects(target);
    }
    owner->Equipment()->UseDefenceEffects(target);
    for (auto instance : List<Ref<StatusEffect>>(effect.Values())) {
        instance->Setting()->autoEffects->UseDefenceEffects(owner, target, {}, {}, {});
    }
}

// What the effects forbid

bool CombatantEffects::BlockDefend() {
    // A delay time that is still running blocks defending just as an effect would, so the answer
    // can be true with no effect on. Escaping follows the same rule.
    return (owner->Battle() && owner->Battle()->DelayTime() > 0.0f) || BlockAllActions() || blockDefend > 0;
}

bool CombatantEffects::BlockEscape() {
    return (owner->Battle() && owner->Battle()->DelayTime() > 0.0f) || BlockAllActions() || blockEscape > 0;
}

void CombatantEffects::ChangeStopMovement(int change) {
    // The counter is shared with the effects that stop movement, so a caller must take back
    // exactly what it added: one step down too many would lift an effect's block.
    stopMovement = std::max(stopMovement + change, 0);
}

// For questions that depend on an ID or type, which the counters cannot answer. With no effects it
// is false.
bool CombatantEffects::AnyDefinition(const std::function<bool(Ref<StatusEffectSetting>)>& check) {
    for (auto instance : effect) {
        if (check(instance->Setting())) {
            return true;
        }
    }
    return false;
}

bool CombatantEffects::IsAbilityTypeBlocked(int typeID) {
    // A general block settles it from the counter, and only without one are the effects walked.
    // The item and use checks work the same way.
    return BlockAbilities() ||
           AnyDefinition([=](Ref<StatusEffectSetting> setting) { return setting->IsAbilityTypeBlocked(typeID); });
}

bool CombatantEffects::IsItemTypeBlocked(int typeID) {
    return BlockItems() ||
           AnyDefinition([=](Ref<StatusEffectSetting> setting) { return setting->IsItemTypeBlocked(typeID); });
}

bool CombatantEffects::IsAbilityUseBlocked(int abilityID, int typeID) {
    return BlockAbilities() || AnyDefinition([=](Ref<StatusEffectSetting> setting) {
               return setting->IsAbilityUseBlocked(abilityID, typeID);
           });
}

bool CombatantEffects::IsAbilityChangesBlocked(int abilityID, int typeID) {
    // The general block on abilities is left out on purpose of this question: only what a setting
    // says about changes counts, so abilities may be blocked while their changes still apply.
    return AnyDefinition(
        [=](Ref<StatusEffectSetting> setting) { return setting->IsAbilityChangesBlocked(abilityID, typeID); });
}

bool CombatantEffects::IsItemUseBlocked(int itemID, int typeID) {
    return BlockItems() ||
           AnyDefinition([=](Ref<StatusEffectSetting> setting) { return setting->IsItemUseBlocked(itemID, typeID); });
}

bool CombatantEffects::IsItemChangesBlocked(int itemID, int typeID) {
    return AnyDefinition(
        [=](Ref<StatusEffectSetting> setting) { return setting->IsItemChangesBlocked(itemID, typeID); });
}

bool CombatantEffects::IsAttackChangesBlocked() {
    return AnyDefinition([](Ref<StatusEffectSetting> setting) { return setting->blockChangesAttacks; });
}

bool CombatantEffects::CanChangeStatusValue(int statusID, int change) {
    // A single refusal is enough; a combatant without effects allows every change.
    for (auto instance : effect) {
        if (!instance->CanChangeStatusValue(statusID, change)) {
            return false;
        }
    }
    return true;
}

Ref<AbsorbStatusValue> CombatantEffects::GetAbsorb(int statusID, int change) {
    // The first effect in the list's order that absorbs the change is the one used, so the sorting
    // decides between two that could.
    for (auto instance : effect) {
        if (auto absorb = instance->GetEffectAbsorb(statusID, change)) {
            return absorb;
        }
    }
    return {};
}

// What the effects give

void CombatantEffects::ResetChange(bool combined) {
    // Works on a copy, as a reset may lead to effects being added or ended.
    for (auto instance : List<Ref<StatusEffect>>(effect.Values())) {
        instance->ResetChange(owner, combined);
    }
}

void CombatantEffects::GetStatusChanges(Ref<StatusPreviewInformation> info) {
    // Goes from the last effect to the first, the other way round from `GetAttackAttributes`, so
    // the first in the order is the last to write to `info`.
    for (int index = effect.Count() - 1; index >= 0; --index) {
        auto setting = effect[index]->Setting();
        setting->bonus->GetBonus(info);
        setting->autoEffects->GetBonus(info);
        setting->GetDefenceAttributeIDs(*info->defIDs);
    }
}

void CombatantEffects::GetAttackAttributes(List<int>& ids) {
    for (auto instance : effect) {
        for (auto selection : instance->Setting()->setAtkAttribute) {
            // -1 means not set yet, so the first effect to set an attribute wins, and what the
            // caller has already filled in stays. With [-1, 4], an effect that sets attribute 0 to
            // 2 and attribute 1 to 3 gives [2, 4]. A selection outside the list is ignored.
            if (ids.HasIndex(selection->index) && ids[selection->index] == -1) {
                ids[selection->index] = selection->subIndex;
            }
        }
    }
}

List<int> CombatantEffects::GetAttackAttributes() {
    auto ids = List<int>::Filled(Qarn::AttackAttributes()->Count(), -1);
    GetAttackAttributes(ids);
    return ids;
}

void CombatantEffects::GetAnimationSettings(List<Ref<AnimationSetting>>& list) {
    const bool inBattle = InBattle();
    for (auto instance : effect) {
        auto setting = instance->Setting();
        // An effect may give both kinds in battle, and its battle animations then stand before its
        // general ones.
        if (inBattle && setting->ownAnimsBattle) {
            list.Add(Qarn::Animations()->Get(setting->animationBattleID));
        }
        if (setting->ownAnims) {
            list.Add(Qarn::Animations()->Get(setting->animationID));
        }
    }
    // The caller now holds the current settings, which settles the mark that `CheckOwnAnimations`
    // raised.
    updateAnimations = false;
}

// Gives models to the effects that are already on, as `Insert` does for each new one.
void CombatantEffects::AddComponents() {
    for (auto instance : effect) {
        instance->AddModels(owner);
    }
}

}  // namespace QarnFramework
