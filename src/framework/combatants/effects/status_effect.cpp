/*
 * Carries one effect on a combatant from the hit check to its end. ApplyEffect decides whether it
 * takes hold, stores the caster and the cast's variables, then starts conditions, events and
 * duration, all of which read those fields. TurnCheck and TimeCheck run what is due and return
 * true once the duration is over, leaving the removal to their caller; RemoveEffect then takes the
 * effect off and runs its end changes. A display-only instance has no conditions and starts no
 * events, but it still counts its duration and shows its texts.
 */
#include "framework/combatants/effects/status_effect.h"

#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_condition.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(StatusEffect, Managed) {
    QARN_HOLDS(condition, endAfter, castLocalVariables, castSelectedData, spawnedModels, setting, user, target, source);
}

namespace {

// Where this is false, effects made without an explicit displayOnly only show themselves and leave
// status values alone.
bool DecidesStatus() {
    return Qarn::Access()->Combatant()->HasStatusAuthority();
}

}  // namespace

StatusEffect::StatusEffect(int id) : displayOnly(!DecidesStatus()), realID(id) {
    Initialize();
}

// The saved data names no caster, so the carrier stands in as user. The target is set before Load,
// which adds the models to it.
StatusEffect::StatusEffect(Ref<DataObject> data, Ref<Combatant> carrier)
    : displayOnly(!DecidesStatus()), target(carrier), user(carrier) {
    Load(data);
}

// Takes the duration as given instead of working it out from the setting; Initialize leaves it
// untouched.
StatusEffect::StatusEffect(int id, Ref<Combatant> carrier, const std::string& guid, bool displayOnly, float duration,
                           float timestamp)
    : displayOnly(displayOnly),
      endAfterMax(duration),
      target(carrier),
      user(carrier),
      realID(id),
      guid(guid),
      timestamp(timestamp) {
    endAfter.Set(duration);
    Initialize();
}

// Needs realID and displayOnly to be set already, since they pick the setting and decide whether
// conditions are built.
void StatusEffect::Initialize() {
    setting = Qarn::StatusEffects()->Get(realID);
    for (auto entry : condition) {
        // KeepTimers releases the timers of conditions still in the list. One dropped without this
        // would keep pointing at a slot that may later belong to another timer.
        entry->Timer().Release();
    }
    condition.Clear();
    eventTime.Clear();
    if (displayOnly) {
        return;
    }
    for (auto entry : setting->condition) {
        condition.Add(Make<StatusCondition>(this, entry));
    }
    // Runs parallel to the setting's events, index by index. The 0 makes a timed event with
    // timeInitialUse start at the first time check.
    eventTime = List<float>::Filled(setting->effectEvent.Count(), 0.0f);
}

// Content, from the definition

int StatusEffect::ID() {
    return realID;
}
std::string StatusEffect::GetName() {
    return setting->GetName();
}
std::string StatusEffect::GetShortName() {
    return setting->GetShortName();
}
std::string StatusEffect::GetDescription() {
    return setting->GetDescription();
}
std::string StatusEffect::GetIconTextCode() {
    return setting->GetIconTextCode();
}
Ref<Texture> StatusEffect::GetIcon() {
    return setting->GetIcon();
}
Ref<DisplayContent> StatusEffect::GetContent() {
    return setting->GetContent();
}
int StatusEffect::TypeID() {
    return setting->TypeID();
}
Ref<IContentSimple> StatusEffect::GetTypeContent() {
    return setting->GetTypeContent();
}
std::string StatusEffect::GetInfo(Ref<Combatant>) {
    return {};
}

int StatusEffect::GetStackedCount() {
    return target ? target->Status()->Effects()->GetStackedCount(realID) : 0;
}

// Saving

Ref<DataObject> StatusEffect::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("realID", realID);
    data->Set("guid", guid);
    data->Set("displayOnly", displayOnly);
    data->Set("endAfter", endAfter.Get());
    data->Set("endAfterMax", endAfterMax);
    data->Set("timestamp", timestamp);
    if (!condition.IsEmpty()) {
        List<Ref<DataObject>> conditions;
        for (auto entry : condition) {
            conditions.Add(entry->SaveGame());
        }
        data->Set("condition", conditions);
    }
    return data;
}

void StatusEffect::LoadGame(Ref<DataObject> data) {
    Load(data);
}

void StatusEffect::Load(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    // The id and displayOnly come before Initialize, which builds the conditions from them; the
    // saved state of the conditions can be filled in only after that.
    data->Get("realID", realID);
    data->Get("guid", guid);
    data->Get("displayOnly", displayOnly);
    Initialize();
    float left = endAfter.Get();
    data->Get("endAfter", left);
    endAfter.Set(left);
    data->Get("endAfterMax", endAfterMax);
    data->Get("timestamp", timestamp);
    const auto saved = data->GetFileArray("condition");
    // Saved states are matched to conditions by position, up to the shorter list. With three saved
    // and two defined, the third is ignored; with one saved, the second condition keeps its
    // starting state.
    for (int index = 0; index < saved.Count() && index < condition.Count(); ++index) {
        condition[index]->LoadGame(saved[index]);
    }
    if (target) {
        AddModels(target);
    }
    // Loaded while applied, it may have other conditions now, whose timers the part takes in too.
    if (const auto part = endAfter.KeptBy()) {
        // The local part is a copy of the reference, because KeepTimers releases this timer and
        // thereby clears the one that KeptBy returns.
        part->KeepTimers();
    }
}

// Applying

bool StatusEffect::TakesHold(Ref<Combatant> caster, Ref<Combatant> carrier, Ref<StatusEffectCast> cast, bool force,
                             Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    // With a cast, its own hit check alone decides; the force flag, the automatic effects and the
    // autoRemove requirements are not looked at.
    if (cast) {
        return Held(cast->CheckHit(caster, carrier), "the cast's own hitChance missed");
    }
    // Being forced skips this check alone: the autoRemove requirements and the hit chance below
    // still apply.
    if (!force && !carrier->Status()->Effects()->CanApplyEffect(realID)) {
        return Held(false,
                    "automatic effects of the combatant (its own, its class's, its equipment's, its abilities' or an "
                    "effect's) keep it off");
    }
    if (setting->AutoRemove(carrier)) {
        return Held(false, "its autoRemove requirements hold for the combatant, which would take it off at once");
    }
    return Held(DefinitionHits(caster, carrier, localVariables, selectedData), "its hitChance missed");
}

bool StatusEffect::Held(bool held, const char* why) {
    // Passes the result through so that it can wrap a return, and clears an earlier reason when
    // the effect holds.
    refusal = held ? nullptr : why;
    return held;
}

bool StatusEffect::DefinitionHits(Ref<Combatant> caster, Ref<Combatant> carrier, Ref<VariableHandler> localVariables,
                                  Ref<SelectedDataHandler> selectedData) {
    // A definition that does not use a hit chance, or has none, hits without a roll.
    return !setting->useHitChance || !setting->hitChance ||
           Qarn::GameSettings()->CheckRandom(
               setting->hitChance->GetValue(caster, carrier, localVariables, selectedData));
}

bool StatusEffect::ApplyEffect(Ref<Combatant> caster, Ref<Combatant> carrier, Ref<StatusEffectCast> cast, bool force,
                               Ref<Managed> holder, Ref<VariableHandler> localVariables,
                               Ref<SelectedDataHandler> selectedData) {
    // Nothing about the cast is stored until the effect takes hold, so a refused one keeps its
    // former user, target and variables.
    if (!carrier || !TakesHold(caster, carrier, cast, force, localVariables, selectedData)) {
        return false;
    }
    user = caster;
    target = carrier;
    source = holder;
    castLocalVariables = localVariables;
    castSelectedData = selectedData;
    if (!displayOnly) {
        const bool changed = StartConditions();
        StartEvents();
        // Checked once, after all conditions and events have started, because SetChange leaves out
        // the death and level-up checks.
        if (changed) {
            target->Status()->CheckStatusBounds();
        }
    }
    if (setting->endAfter != EndAfterType::None) {
        ResetDuration();
    }
    return true;
}

bool StatusEffect::StartConditions() {
    bool changed = false;
    for (auto entry : condition) {
        if (!entry->IsChangeStatus()) {
            continue;
        }
        // With timeInitialUse the timer is left at 0 and fires at the first time check. With
        // setEvery at 3 seconds, the first change comes at once with the flag and after 3 seconds
        // without it.
        if (entry->OnTime() && !entry->Setting()->timeInitialUse) {
            entry->ArmTimer(user, target, castLocalVariables, castSelectedData);
        } else if (entry->OnApply()) {
            entry->SetChange(user, target, castLocalVariables, castSelectedData);
            changed = true;
        }
    }
    return changed;
}

void StatusEffect::StartEvents() {
    for (int index = 0; index < setting->effectEvent.Count(); ++index) {
        auto event = setting->effectEvent[index];
        // Works as for conditions: an event with timeInitialUse keeps its 0 and starts at the
        // first time check.
        if (event->OnTime() && !event->timeInitialUse) {
            eventTime[index] = event->GetTime(user, target, castLocalVariables, castSelectedData);
        } else if (event->OnApply()) {
            event->StartGameEvent(user, target, castLocalVariables, castSelectedData);
        }
    }
}

float StatusEffect::NewDuration() {
    // Reads the stored user, target and cast variables, so these must be set first. Without
    // endAfterDuration the result is 0, which counts as over at the first check.
    return setting->endAfterDuration
               ? setting->endAfterDuration->GetValue(user, target, castLocalVariables, castSelectedData)
               : 0.0f;
}

void StatusEffect::ResetDuration() {
    endAfterMax = NewDuration();
    endAfter.Set(endAfterMax);
    // The extra turn makes up for the turn in which a combatant casts on itself: with a duration
    // of 2 the count starts at 3, and the end of that turn brings it to 2. endAfterMax stays 2.
    if (setting->endAfter == EndAfterType::TurnEnd && setting->endUserExtraTurn && user == target) {
        endAfter.Set(endAfter.Get() + 1.0f);
    }
}

bool StatusEffect::ReApply(Ref<Combatant> caster, Ref<StatusEffectCast> cast, Ref<VariableHandler> localVariables,
                           Ref<SelectedDataHandler> selectedData) {
    if (setting->endAfter == EndAfterType::None) {
        return Held(false, "it is on the combatant already, and one without an end (endAfter None) is not renewed");
    }
    const bool hit =
        cast ? cast->CheckHit(caster, target) : DefinitionHits(caster, target, localVariables, selectedData);
    if (!Held(hit, "it is on the combatant already, and the hitChance of renewing it missed")) {
        return false;
    }
    // The new caster and variables replace the old ones before NewDuration reads them. Conditions
    // and events are not started again, but their later runs use the new caster.
    user = caster;
    castLocalVariables = localVariables;
    castSelectedData = selectedData;
    if (setting->effectRecast == EffectRecast::Reset) {
        ResetDuration();
    } else if (setting->effectRecast == EffectRecast::Add) {
        const float added = NewDuration();
        // With 2 left and a new duration of 3, the effect now lasts 5; endAfterMax keeps its
        // earlier value. EffectRecast::None leaves the time as it is, yet the call still returns
        // true.
        endAfter.Set(endAfter.Get() + added);
    }
    return true;
}

// Turns and time

void StatusEffect::RunConditions(StatusConditionSetOn moment, bool& checkStatusBounds) {
    for (auto entry : condition) {
        if (entry->IsChangeStatus() && entry->IsSetOn(moment)) {
            entry->SetChange(user, target, castLocalVariables, castSelectedData);
            // The flag is raised here but not lowered, so a caller can pass one flag through
            // several effects and check the bounds once at the end.
            checkStatusBounds = true;
        }
    }
}

void StatusEffect::RunEvents(StatusConditionSetOn moment) {
    if (displayOnly) {
        return;
    }
    for (auto event : setting->effectEvent) {
        if (event->useOn == moment) {
            event->StartGameEvent(user, target, castLocalVariables, castSelectedData);
        }
    }
}

void StatusEffect::MarkTimeDisplay() {
    if (!target) {
        return;
    }
    if (const auto& ui = target->UI()) {
        ui->MarkChangeEffectTime();
    }
}

bool StatusEffect::TurnCheck(bool turnStart, bool& checkStatusBounds) {
    const auto moment = turnStart ? StatusConditionSetOn::TurnStart : StatusConditionSetOn::TurnEnd;
    // Conditions and events run at their own moment, whatever the duration counts by, so this
    // comes before the early return below.
    if (!displayOnly) {
        RunConditions(moment, checkStatusBounds);
        RunEvents(moment);
    }
    const auto counting = turnStart ? EndAfterType::TurnStart : EndAfterType::TurnEnd;
    if (setting->endAfter != counting) {
        return false;
    }
    if (endAfter.Get() > 0.0f) {
        endAfter.Set(endAfter.Get() - 1.0f);
        MarkTimeDisplay();
    }
    // The roll is made only when no turns are left. If it misses, the count stays at 0 and the
    // roll is repeated at each later check of this kind.
    return endAfter.Get() <= 0.0f && Qarn::GameSettings()->CheckRandom(setting->endChance);
}

// CombatantEffects::CountDownKeptTimers counts the same timers down in frames where nothing falls
// due. A change to which timers count here, or when, has to be made there as well.
bool StatusEffect::TimeCheck(float time, bool& checkStatusBounds) {
    if (Qarn::Game()->Paused()) {
        return false;
    }
    if (!displayOnly) {
        // Each frame of each combatant comes here: conditions are read in place, over the live length.
        for (int index = 0; index < condition.Count(); ++index) {
            StatusCondition* entry = condition[index].Get();
            // A time of exactly 0 is not skipped, since it stands for a condition that is due;
            // below 0 means spent.
            if (!entry->IsChangeStatus() || !entry->OnTime() || entry->SetAfter() < 0.0f) {
                continue;
            }
            entry->SetSetAfter(entry->SetAfter() - time);
            // SetChange sets the timer anew from the full interval. With 0.1 left, a frame of 0.3
            // and an interval of 1, the condition fires once and then has 1 to go, not 0.8.
            if (entry->SetAfter() <= 0.0f) {
                entry->SetChange(user, target, castLocalVariables, castSelectedData);
                checkStatusBounds = true;
            }
        }
        if (!setting->effectEvent.IsEmpty()) {
            TimeEvents(time);
        }
    }
    if (setting->endAfter != EndAfterType::Time) {
        return false;
    }
    if (endAfter.Get() > 0.0f && CountsTimeNow()) {
        endAfter.Set(endAfter.Get() - time);
        MarkTimeDisplay();
    }
    // Tested wherever the carrier is: being in a place where time does not count stops the
    // countdown, but does not hold back an effect whose time is up.
    return endAfter.Get() <= 0.0f;
}

bool StatusEffect::CountsTimeNow() {
    const Combatant* carrier = target.Get();
    // Without a target there is no battle to ask about, so the field setting decides.
    if (!carrier) {
        return setting->endAfterTimeInField;
    }
    return carrier->InBattle() ? setting->endAfterTimeInBattle : setting->endAfterTimeInField;
}

void StatusEffect::TimeEvents(float time) {
    for (int index = 0; index < setting->effectEvent.Count(); ++index) {
        auto event = setting->effectEvent[index];
        if (!event->OnTime() || eventTime[index] < 0.0f) {
            continue;
        }
        eventTime[index] -= time;
        if (eventTime[index] <= 0.0f) {
            // The next time is set before the event starts, so a time check reached from within
            // the event would not find it still due. With timeOnlyOnce, -1 keeps it from starting
            // again.
            eventTime[index] =
                event->timeOnlyOnce ? -1.0f : event->GetTime(user, target, castLocalVariables, castSelectedData);
            event->StartGameEvent(user, target, castLocalVariables, castSelectedData);
        }
    }
}

bool StatusEffect::ChangeDuration(float value, FormulaOperator op) {
    // An effect without an end has no time to change, so the call does nothing and does not report
    // it as over.
    if (setting->endAfter == EndAfterType::None) {
        return false;
    }
    float left = endAfter.Get();
    ValueHelper::UseOperator(left, value, op);
    endAfter.Set(left);
    MarkTimeDisplay();
    // True tells the caller that the change used up the time; the effect is not removed here.
    return endAfter.Get() <= 0.0f;
}

void StatusEffect::DurationEnd() {
    // With endStackOnDuration the removal goes by id and not for a single instance, so the others
    // in the stack do not wait for their own time.
    if (setting->stackable != EffectStacking::None && setting->endStackOnDuration) {
        target->Status()->Effects()->Remove(realID, /*force=*/false, /*single=*/false, {});
    } else {
        RemoveEffect(target, /*force=*/false, /*showFlyingText=*/true, /*showConsole=*/true);
    }
}

// Ending

void StatusEffect::RemoveEffect(Ref<Combatant> carrier, bool force, bool showFlyingText, bool showConsole) {
    auto effects = carrier->Status()->Effects();
    // An end change of an effect ended earlier in the same pass may have taken this one already.
    if (!effects->Contains(this)) {
        return;
    }
    // An effect that came with a source stays while CanRemoveEffect refuses, unless the removal is
    // forced or its autoRemove requirements hold. One without a source is not held back.
    if (!force && source && !effects->CanRemoveEffect(realID) && !setting->AutoRemove(carrier)) {
        return;
    }
    // Taken off the list before its end changes run, so that a removal reached from them stops at
    // the Contains check and does not run them twice.
    effects->Remove(this, showFlyingText, showConsole);
    if (!displayOnly) {
        EndChanges(carrier);
    }
}

void StatusEffect::EndChanges(Ref<Combatant> carrier) {
    bool changed = false;
    RunConditions(StatusConditionSetOn::Remove, changed);
    RunEvents(StatusConditionSetOn::Remove);
    // The bounds are checked before the end casts and the end action, which therefore start from
    // values already brought within them.
    if (changed) {
        carrier->Status()->CheckStatusBounds();
    }
    for (auto cast : setting->endCast) {
        // The carrier is passed as both combatants; the one who cast this effect plays no part in
        // what follows its end.
        cast->ChangeEffect(carrier, carrier, /*isAuto=*/false, {}, {}, {}, {});
    }
    setting->UseEndAction(carrier);
}

// Conditions

void StatusEffect::ResetChange(Ref<Combatant> carrier, bool combined) {
    // Passes the combined flag on to the conditions, each of which skips a value of the other
    // group.
    if (displayOnly) {
        return;
    }
    for (auto entry : condition) {
        if (entry->IsChangeStatus()) {
            entry->ResetChange(carrier, combined);
        }
    }
}

// A display-only instance holds no conditions, so it neither blocks nor absorbs.
bool StatusEffect::CanChangeStatusValue(int statusID, int change) {
    for (auto entry : condition) {
        // A single condition that blocks the change is enough to stop it.
        if (!entry->Setting()->CanChange(statusID, change)) {
            return false;
        }
    }
    return true;
}

Ref<AbsorbStatusValue> StatusEffect::GetEffectAbsorb(int statusID, int change) {
    for (auto entry : condition) {
        // The first condition that absorbs the change wins, in the order of the setting's list;
        // without one the result is null.
        if (entry->Setting()->Absorbs(statusID, change)) {
            return entry->Setting()->absorbSettings;
        }
    }
    return {};
}

void StatusEffect::GetUnmodifiedChanges(List<int>& changes) {
    for (auto entry : condition) {
        // Asks the settings directly, so the conditions' overflow, changeDone and timers stay as
        // they are.
        entry->Setting()->GetUnmodifiedChange(changes, user, target, Make<StatusValueChangeSource>(this, user),
                                              castLocalVariables, castSelectedData);
    }
}

// Models and texts

void StatusEffect::AddModels(Ref<Combatant> carrier) {
    // Takes away models from an earlier call first, so that loading an effect again does not leave
    // a second set.
    DestroyModels();
    for (auto model : setting->model) {
        spawnedModels.Add(model->Create(carrier));
    }
}

void StatusEffect::DestroyModels() {
    for (int index = 0; index < spawnedModels.Count() && index < setting->model.Count(); ++index) {
        // Each spawned model is destroyed by the model setting at the same index, the one that
        // created it in AddModels, so both lists must keep their order.
        setting->model[index]->Destroy(spawnedModels[index]);
    }
    spawnedModels.Clear();
}

void StatusEffect::ShowAddText(Ref<Combatant> combatant, bool showFlyingText, bool showConsole) {
    ShowNotice(Notice::Add, combatant, showFlyingText, showConsole);
}

void StatusEffect::ShowMissText(Ref<Combatant> combatant, bool showFlyingText, bool showConsole) {
    ShowNotice(Notice::Miss, combatant, showFlyingText, showConsole);
}

void StatusEffect::ShowRemoveText(Ref<Combatant> combatant, bool showFlyingText, bool showConsole) {
    ShowNotice(Notice::Remove, combatant, showFlyingText, showConsole);
}

void StatusEffect::ShowNotice(Notice notice, Ref<Combatant> combatant, bool showFlyingText, bool showConsole) {
    // A hidden effect shows neither flying text nor console text.
    if (setting->hidden || !combatant) {
        return;
    }
    // The combatant's block covers the flying text alone; the console text below is still printed.
    if (showFlyingText && !combatant->Setting()->blockNotificationsStatusEffect) {
        const auto& groups = setting->ownFlyingText ? setting->flyingText : Qarn::BattleTexts()->statusEffectFlyingText;
        if (auto texts = FlyingTextGroup<StatusEffectFlyingTextSettings>::Find(groups, combatant)) {
            const std::string name = setting->GetName();
            switch (notice) {
                case Notice::Add:
                    texts->ShowAdd(name, combatant, this);
                    break;
                case Notice::Miss:
                    texts->ShowMiss(name, combatant, this);
                    break;
                case Notice::Remove:
                    texts->ShowRemove(name, combatant, this);
                    break;
            }
        }
    }
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayStatus) {
        Ref<ConsoleTextStatusEffect> text;
        switch (notice) {
            case Notice::Add:
                // Each kind of notice has its own switch, so an effect can bring its own text for
                // one and use the shared text for the others.
                text = setting->ownConsoleApply ? setting->consoleApply : console->statusApplyEffect;
                break;
            case Notice::Miss:
                text = setting->ownConsoleMiss ? setting->consoleMiss : console->statusMissEffect;
                break;
            case Notice::Remove:
                text = setting->ownConsoleRemove ? setting->consoleRemove : console->statusRemoveEffect;
                break;
        }
        if (text) {
            text->Print(combatant, this);
        }
    }
}

std::string StatusEffect::RemainingTimeHUD(int decimals, const std::string& noTimeText) {
    return DurationText(endAfter.Get(), decimals, noTimeText);
}

std::string StatusEffect::RemainingTimeMaxHUD(int decimals, const std::string& noTimeText) {
    return DurationText(endAfterMax, decimals, noTimeText);
}

std::string StatusEffect::DurationText(float duration, int decimals, const std::string& noTimeText) {
    // The last countdown can go past 0: with 0.1 left, a frame of 0.3 leaves -0.2, which is shown
    // as 0.
    const float shown = std::max(duration, 0.0f);
    switch (setting->endAfter) {
        case EndAfterType::None:
            return noTimeText;
        case EndAfterType::Time:
            if (decimals == 2) {
                return FormatNumber(shown, "0.00");
            }
            if (decimals == 1) {
                return FormatNumber(shown, "0.0");
            }
            // Any number of decimals other than 1 or 2 ends here and gives a whole number.
            return std::to_string(ToInt(shown));
        case EndAfterType::TurnStart:
        case EndAfterType::TurnEnd:
            break;
    }
    // Reached by the durations counted in turns, which ignore the decimals asked for.
    return FormatNumber(shown, "0");
}

int StatusEffectSorter::Compare(Ref<StatusEffect> x, Ref<StatusEffect> y) const {
    // Compared, not subtracted: the difference of priorities far apart passes the int's range.
    const int xPriority = x->Setting()->priority;
    const int yPriority = y->Setting()->priority;
    if (xPriority != yPriority) {
        // The lower priority sorts first.
        return xPriority < yPriority ? -1 : 1;
    }
    // Equal priorities fall back to the id: 3 sorts before 8. For equal ids the last comparison is
    // false, which becomes 0.
    return x->RealID() < y->RealID() ? -1 : x->RealID() > y->RealID();
}

}  // namespace QarnFramework
