/*
 * Turns steps of a battle AI graph into actions a combatant can take, or into changes to temporary
 * abilities. Steps for attacks, abilities, items and shortcuts build a candidate action and pass
 * it, even when empty, to `Finish`, which applies the rulesets, picks targets and measures the
 * time bar. Defending, escaping and changing members run shorter checks of their own.
 * `currentStep` tells the graph where to go on: -1 ends it, `next` moves it along, and
 * `IsCanUseCheck` receives it by reference for the rest. Refusals leave an empty action and a note
 * for the play trace.
 */
#include "framework/battle/ai/steps/action_steps.h"

#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/ai/steps/step_meanings.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/grid_move_action.h"
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework::AI::Steps {

// Holds the four keys shared by the steps derived from it. `NoneStep` and `DeathStep` derive from
// `BaseAIStep` instead and store `endPhase` and `blockBattleCamera` themselves, since they aim at
// nobody.
QARN_CLASS(BaseAITargetedActionStep, BaseAIActionStep) {
    QARN_STORED(endPhase, blockBattleCamera, forceFoundTargets, needTargets);
    QARN_MEANS(endPhase, "In a phase battle, the action ends the faction's phase once it is done.");
    QARN_MEANS(blockBattleCamera, "The battle camera stays where it is for the action.");
    QARN_MEANS(forceFoundTargets,
               "The action aims at the found targets even where its own targeting would choose others.");
    QARN_MEANS(needTargets,
               "When the action finds no target to aim at, it is not taken; off, it is taken all the same.");
}

QARN_CLASS(AttackStep, BaseAITargetedActionStep) {
    QARN_STORED(useCounter);
    QARN_MEANS(useCounter,
               "Uses the user's counter attack; off, its current base attack. Nothing is used while the user's effects "
               "block attacks.");
}

QARN_CLASS(AbilityStep, BaseAITargetedActionStep) {
    QARN_STORED(useRandom, limitType);
    // Stored together with the kind of data its number refers to, as an ID alone does not say
    // whether it means an ability, an item or a type.
    QARN_STORED_WITH(typeID, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(ability, Id(QarnDataType::Ability));
    QARN_STORED(useHighest, level);
    QARN_MEANS(useRandom, "Uses one of the user's abilities usable in battle, drawn at random; off, `ability`.");
    QARN_MEANS(limitType, "With `useRandom`, draws only from abilities of the type `typeID` and its sub-types.");
    QARN_MEANS(typeID, "The ability type of `limitType`.");
    QARN_MEANS(ability, "The ability used, without `useRandom`, if the user has it.");
    QARN_MEANS(useHighest, "Uses the ability at the highest level the user has; off, at `level`.");
    QARN_MEANS(level, "The level the ability is used at, without `useHighest`.");
}

QARN_CLASS(ClassAbilityStep, BaseAITargetedActionStep) {}

QARN_CLASS(ItemStep, BaseAITargetedActionStep) {
    QARN_STORED(useRandom, limitType);
    QARN_STORED_WITH(typeID, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(item, Id(QarnDataType::Item));
    QARN_STORED(inInventory);
    QARN_MEANS(useRandom,
               "Uses one of the items in the user's inventory usable in battle, drawn at random; off, `item`.");
    QARN_MEANS(limitType, "With `useRandom`, draws only from items of the type `typeID` and its sub-types.");
    QARN_MEANS(typeID, "The item type of `limitType`.");
    QARN_MEANS(item, "The item used, without `useRandom`.");
    QARN_MEANS(inInventory, "The item must be in the user's inventory; off, it is used without being held.");
}

// Defending, escaping and changing members do not go through `Finish`, so of the inherited keys
// only `endPhase` and `blockBattleCamera` affect them; `forceFoundTargets` and `needTargets` are
// read nowhere else.
QARN_CLASS(DefendStep, BaseAITargetedActionStep) {}

QARN_CLASS(EscapeStep, BaseAITargetedActionStep) {}

QARN_CLASS(ChangeMemberStep, BaseAITargetedActionStep) {
    QARN_STORED(memberIndex);
    QARN_MEANS(memberIndex,
               "Which member of the group's battle reserve takes the user's place; past the end, the first one.");
}

QARN_CLASS(ShortcutSlotStep, BaseAITargetedActionStep) {
    QARN_STORED(slot);
    QARN_MEANS(slot,
               "The shortcut slot whose content the user uses; a slot whose content belongs to another combatant gives "
               "nothing.");
}

QARN_CLASS(SelectedDataActionStep, BaseAITargetedActionStep) {
    QARN_STORED(selectedData, useRandom);
    QARN_MEANS(selectedData, "The selected data whose abilities, items and other usable content are tried, in order.");
    QARN_MEANS(useRandom,
               "Tries the content in a random order, drawn by the engine's own dice; off, in the order stored.");
}

QARN_CLASS(NoneStep, BaseAIStep) {
    QARN_STORED(endPhase, blockBattleCamera, isSilent);
    QARN_MEANS(endPhase, "In a phase battle, doing nothing ends the faction's phase.");
    QARN_MEANS(blockBattleCamera, "The battle camera stays where it is for the action.");
    QARN_MEANS(
        isSilent,
        "Does nothing without a battle text, console line or animation, and, outside active-time battles, at no cost.");
}

QARN_CLASS(DeathStep, BaseAIStep) {
    QARN_STORED(endPhase, blockBattleCamera);
    QARN_MEANS(endPhase, "In a phase battle, the user's death ends the faction's phase.");
    QARN_MEANS(blockBattleCamera, "The battle camera stays where it is for the action.");
}

QARN_CLASS(AddTemporaryAbilityStep, BaseAIStep) {
    QARN_STORED(ability, removeType, removeAfter, onFound, targetType, targetExcludeSelf, targetExcludeFoundTargets);
    // The four keys that choose the combatants get no meaning of their own in this class; the
    // shared helper is called here and in `RemoveTemporaryAbilityStep`, which stores the same
    // four.
    Meaning::OnFoundKeys<Self>(builder);
    QARN_MEANS(ability, "The ability given to the combatants as a temporary ability.");
    QARN_MEANS(removeType, "When the ability is taken back: never, after some turns, or after some seconds.");
    QARN_MEANS(removeAfter, "How many turns or seconds the ability stays, worked out for the user and each combatant.");
}

QARN_CLASS(RemoveTemporaryAbilityStep, BaseAIStep) {
    QARN_STORED(all);
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(onFound, targetType, targetExcludeSelf, targetExcludeFoundTargets);
    Meaning::OnFoundKeys<Self>(builder);
    QARN_MEANS(all, "Takes every temporary ability from the combatants; off, only `abilityID`.");
    QARN_MEANS(abilityID, "The temporary ability taken, without `all`.");
}

namespace {

/// What goes past the active-time bar cannot be afforded; filling it exactly can.
bool ActionStepExceedsTimebar(Ref<BaseAction> action, Ref<Combatant> user) {
    auto battle = Qarn::Battle();
    // The test for active time comes first so that the active-time settings and the user's used
    // bar are read only in such a battle; elsewhere the answer is false at once.
    return battle->IsActiveTime() &&
           user->Battle()->UsedActionBar() + action->ActionCost() > battle->SystemSettings()->activeTime->maxTimebar;
}

/// Tells the play trace why the step gives no action; while it is off, this costs the test of a flag.
void WhyNone(Ref<BattleAICall> call, const char* why) {
    if (PlayTrace::AI()) {
        // Assigning replaces an earlier note, so the last reason written is the one that stays.
        // That is why the checks in the steps test `action` first: once one check has emptied it,
        // the later ones neither run nor overwrite the reason.
        call->TraceNote() = why;
    }
}

constexpr const char* kAttacksBlocked = "a status effect blocks the combatant's attacks";
constexpr const char* kAbilitiesBlocked = "a status effect blocks the combatant's abilities";
constexpr const char* kItemsBlocked = "a status effect blocks the combatant's items";
constexpr const char* kEscapeBlocked = "a status effect blocks the combatant's escape";
constexpr const char* kNotAllowed = "an AI ruleset of the combatant does not allow the action";
constexpr const char* kOverrunsTimebar = "the action would overrun the time bar";
constexpr const char* kCannotUseItem =
    "the combatant cannot use the item now: it is not usable here, or its time, costs or requirements are not met";

/// The ability or attack as an action at the level given (-1 the highest, -2 as it stands), if the user can use it.
Ref<BaseAction> Ability(Ref<AbilityShortcut> ability, int level, Ref<BattleAICall> call) {
    // Stays null unless `CreateAbility` reports a reason. A note the caller wrote beforehand, such
    // as a missing ability, is then left as it was.
    const char* why = nullptr;
    auto action =
        BaseAction::CreateAbility(call->User(), ability, level, call->CheckTime(), call->CheckUseCosts(), &why);
    // Tests the trace flag itself instead of calling `WhyNone`, because the text is put together
    // here and that work would be wasted while the trace is off.
    if (why && PlayTrace::AI()) {
        call->TraceNote() = std::string("the combatant cannot use it now: ") + why;
    }
    return action;
}

Ref<BaseAction> Defend(Ref<BattleAICall> call) {
    if (call->User()->Status()->Effects()->BlockDefend()) {
        WhyNone(call, "a status effect blocks the combatant's defence");
        return {};
    }
    return Make<DefendAction>(call->User());
}

void ActionStepFlags(Ref<BaseAction> action, bool endPhase, bool blockBattleCamera) {
    // Callers pass the result of their checks without testing it, so an empty action has to be let
    // through here.
    if (action) {
        action->endPhaseFlag = endPhase;
        action->blockBattleCamera = blockBattleCamera;
    }
}

List<Ref<Combatant>> ActionStepCombatants(Ref<BattleAICall> call, bool onFound, BattleAITargetType targetType,
                                          bool excludeSelf, bool excludeFound) {
    // The target type and both exclusions count only without `onFound`; the found targets are
    // taken as they stand, even if the user is among them.
    return onFound ? call->FoundTargets() : BattleAI::GetTargetList(targetType, excludeSelf, excludeFound, call);
}

}  // namespace

// Finishing

Ref<BaseAction> BaseAITargetedActionStep::Finish(Ref<BaseAction> action, int& currentStep, Ref<BattleAICall> call,
                                                 bool targeted) {
    auto user = call->User();
    // The rulesets are asked before any targets are chosen, so a forbidden action costs no target
    // search and the trace names the ruleset as the reason.
    if (action && !user->AI()->CanUseAction(action)) {
        WhyNone(call, kNotAllowed);
        action = {};
    }
    if (action && targeted) {
        // Has to be set before `SetActionTargets` runs, since it is meant to steer which targets
        // the action ends up with.
        action->forceFoundTargets = forceFoundTargets;
        auto preferred = BattleAI::GetPreferredTargets(user, call->SharedFoundTargets());
        // `SetActionTargets` stands on the left of the `&&` on purpose: it does the targeting as
        // well as reporting on it. Were `needTargets` tested first, an action with that key off
        // would never be given targets. With the key off, a failed search is accepted and the
        // action goes on.
        if (!user->AI()->SetActionTargets(action, *preferred, call->Allies(), call->Enemies()) && needTargets) {
            WhyNone(call, "the action found no target of the kind it aims at in its use range");
            action = {};
        }
    }
    // An action that arrives with `targeted` off skips both the targeting above and this
    // measurement; for it, `Finish` applies the rulesets, the flags and the closing check.
    if (action && targeted && ActionStepExceedsTimebar(action, user)) {
        WhyNone(call, kOverrunsTimebar);
        action = {};
    }
    ActionStepFlags(action, endPhase, blockBattleCamera);
    // Reached with an empty action too. The steps that end here do not set `currentStep`
    // themselves, so returning early from a refusal would leave the graph without its next step.
    return IsCanUseCheck(action, currentStep);
}

std::string BaseAITargetedActionStep::PhaseText(std::string text) {
    return endPhase ? text + ", Ends Phase" : text;
}

// Sets `targeted` to true for abilities and items and leaves it alone for other kinds, so a caller
// has to start it at false. An empty result means that this shortcut gives nothing now, with the
// reason in the trace note.
Ref<BaseAction> BaseAITargetedActionStep::ShortcutAction(Ref<IShortcut> shortcut, Ref<BattleAICall> call,
                                                         bool& targeted) {
    auto user = call->User();
    auto effects = user->Status()->Effects();
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        targeted = true;
        // Base and counter attacks are ability shortcuts as well, yet a different status effect
        // blocks them. A combatant whose abilities are blocked can therefore still attack, and one
        // whose attacks are blocked can still use its other abilities.
        const bool attack = ability->IsBaseAttack() || ability->IsCounterAttack();
        if (attack ? effects->BlockAttack() : effects->BlockAbilities()) {
            WhyNone(call, attack ? kAttacksBlocked : kAbilitiesBlocked);
            return {};
        }
        // Level -2 keeps the level the shortcut already carries, as neither a slot nor selected
        // data names another one.
        return Ability(ability, -2, call);
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        targeted = true;
        if (effects->BlockItems()) {
            WhyNone(call, kItemsBlocked);
            return {};
        }
        if (!item->CanUse(user, call->CheckTime(), call->CheckUseCosts())) {
            WhyNone(call, kCannotUseItem);
            return {};
        }
        return Make<ItemAction>(user, item);
    }
    if (Is<DefendShortcut>(shortcut)) {
        return Defend(call);
    }
    if (Is<EscapeShortcut>(shortcut)) {
        if (effects->BlockEscape()) {
            WhyNone(call, kEscapeBlocked);
            return {};
        }
        return Make<EscapeAction>(user);
    }
    if (Is<NoneShortcut>(shortcut)) {
        return Make<NoneAction>(user, /*isSilent=*/false);
    }
    // Worked out only now, because the kinds handled above return without it; just the two grid
    // shortcuts below need it.
    auto preferred = BattleAI::GetPreferredTargets(user, call->SharedFoundTargets());
    if (auto move = As<GridMoveShortcut>(shortcut)) {
        Ref<GridMoveAction> action;
        // Both conditions must hold: the shortcut has grid move settings, and these find a move.
        // `GetMoveAction` hands the action back through its `action` argument, so that is returned
        // and not the result of the call.
        if (move->GridMove() &&
            move->GridMove()->GetMoveAction(user, *preferred, call->Allies(), call->Enemies(), action, move)) {
            return action;
        }
        WhyNone(call, "its grid move found no cell to move to");
        return {};
    }
    if (auto orientation = As<GridOrientationShortcut>(shortcut)) {
        // Turning on the grid takes effect right here and yields no action, so the code falls
        // through to the empty result. In `SelectedDataActionStep` the search then goes on to the
        // next candidate, with the orientation already used.
        orientation->Use(user, *preferred, /*useAction=*/false);
    }
    WhyNone(call, "its shortcut makes no action of its own");
    return {};
}

// Attacks and abilities

Ref<BaseAction> AttackStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    Ref<BaseAction> action;
    if (user->Status()->Effects()->BlockAttack()) {
        WhyNone(call, kAttacksBlocked);
    } else {
        auto abilities = user->Abilities();
        auto attack = useCounter ? abilities->GetCounterAttack() : abilities->GetCurrentBaseAttack();
        if (!attack) {
            WhyNone(call, useCounter ? "the combatant has no counter attack" : "the combatant has no base attack");
        }
        // Also runs when no attack was found, so `CreateAbility` gets an empty shortcut in that
        // case. The counter attack and the base attack are both used at the level they stand at.
        action = Ability(attack, -2, call);
    }
    return Finish(action, currentStep, call, /*targeted=*/true);
}

std::string AttackStep::GetNodeDetails() {
    return PhaseText(useCounter ? "Counter Attack" : "Base Attack");
}

void AbilityStep::SetData(Ref<DataObject> data) {
    // The base class reads the regular keys first. The `id` key is read into `ability` afterwards,
    // so a value taken from it has the last word.
    BaseAITargetedActionStep::SetData(data);
    if (data) {
        data->Get("id", ability);
    }
}

Ref<BaseAction> AbilityStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    Ref<AbilityShortcut> shortcut;
    if (useRandom) {
        auto abilities = limitType ? user->Abilities()->GetByType(typeID, UseableIn::Battle, IncludeCheckType::Yes,
                                                                  /*checkParent=*/true)
                                   : user->Abilities()->GetAbilities(UseableIn::Battle, IncludeCheckType::Yes);
        if (!abilities.IsEmpty()) {
            // Drawn once, with no second try: if the ability drawn cannot be used now, the step
            // gives no action even though others might do. The list must not be empty, and the
            // upper bound is not itself an index: four abilities give 0 to 3.
            shortcut = abilities[EngineWrapper::Range(0, abilities.Count())];
        } else {
            WhyNone(call, "the combatant has no ability to draw from that is usable in battle");
        }
    } else {
        shortcut = user->Abilities()->Get(ability);
        if (!shortcut) {
            WhyNone(call, "the combatant does not have the ability");
        }
    }
    // The level setting applies to a drawn ability just as to a fixed one. `useHighest` is passed
    // on as -1, which makes the stored `level` irrelevant.
    auto action = Ability(shortcut, useHighest ? -1 : level, call);
    return Finish(action, currentStep, call, /*targeted=*/true);
}

// A draw limited to a type named Magic, at level 3 and with `endPhase` on, reads "Random Magic,
// Level 3, Ends Phase".
std::string AbilityStep::GetNodeDetails() {
    std::string text = useRandom ? (limitType ? "Random " + Qarn::AbilityTypes()->GetName(typeID) : "Random")
                                 : Qarn::Abilities()->GetName(ability);
    text += useHighest ? ", Highest Level" : ", Level " + std::to_string(level);
    return PhaseText(text);
}

Ref<BaseAction> ClassAbilityStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    Ref<BaseAction> action;
    if (user->Abilities()->HasClassAbility()) {
        // This step stores no level, so the class ability is used at its highest, which -1 stands
        // for.
        action = Ability(user->Abilities()->GetClassAbility(), -1, call);
    } else {
        WhyNone(call, "the combatant has no class ability");
    }
    return Finish(action, currentStep, call, /*targeted=*/true);
}

std::string ClassAbilityStep::GetNodeDetails() {
    // `PhaseText` is not used here because, with no text in front, it would give ", Ends Phase"
    // with a stray comma.
    return endPhase ? "Ends Phase" : "";
}

// Items

void ItemStep::SetData(Ref<DataObject> data) {
    BaseAITargetedActionStep::SetData(data);
    if (data) {
        // Read after the regular keys, as in `AbilityStep`, and for the same key name, here
        // holding an item.
        data->Get("id", item);
    }
}

Ref<BaseAction> ItemStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    auto items = user->Inventory()->Items();
    Ref<ItemShortcut> shortcut;
    // A random draw comes from the inventory whatever `inInventory` says; that key matters only
    // for a fixed item.
    if (useRandom) {
        auto usable = limitType ? items->GetUseableItemsByType(typeID, UseableIn::Battle, /*checkParent=*/true)
                                : items->GetUseableItems(UseableIn::Battle);
        if (!usable.IsEmpty()) {
            shortcut = usable[EngineWrapper::Range(0, usable.Count())];
        } else {
            WhyNone(call, "the combatant's inventory holds no item to draw from that is usable in battle");
        }
    } else if (inInventory) {
        shortcut = items->Get(item);
        if (!shortcut) {
            WhyNone(call, "the combatant's inventory does not hold the item");
        }
    } else {
        // Builds a shortcut for the item without looking into the inventory, so here a combatant
        // that holds none gets past this point. `CanUse` below still has its say.
        shortcut = Make<ItemShortcut>(item, 1);
    }
    Ref<BaseAction> action;
    // Applies to drawn, held and newly built shortcuts alike. The second branch asks for a
    // shortcut again so that a note about an empty or lacking inventory is not replaced by the
    // general one.
    if (shortcut && shortcut->CanUse(user, call->CheckTime(), call->CheckUseCosts())) {
        action = Make<ItemAction>(user, shortcut);
    } else if (shortcut) {
        WhyNone(call, kCannotUseItem);
    }
    return Finish(action, currentStep, call, /*targeted=*/true);
}

std::string ItemStep::GetNodeDetails() {
    std::string text = useRandom ? (limitType ? "Random " + Qarn::ItemTypes()->GetName(typeID) : "Random")
                                 : Qarn::Items()->GetName(item);
    if (inInventory) {
        text += ", Inventory";
    }
    return PhaseText(text);
}

// Commands

Ref<BaseAction> DefendStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto action = Defend(call);
    // `Defend` has already refused a blocked combatant and noted why, so only the time bar is left
    // to test. Defending has no targets to pick.
    if (action && ActionStepExceedsTimebar(action, call->User())) {
        WhyNone(call, kOverrunsTimebar);
        action = {};
    }
    ActionStepFlags(action, endPhase, blockBattleCamera);
    return IsCanUseCheck(action, currentStep);
}

std::string DefendStep::GetNodeDetails() {
    return endPhase ? "Ends Phase" : "";
}

Ref<BaseAction> EscapeStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    Ref<BaseAction> action;
    if (user->Status()->Effects()->BlockEscape()) {
        WhyNone(call, kEscapeBlocked);
    } else {
        action = Make<EscapeAction>(user);
    }
    // The checks run from status effects over rulesets to the time bar, and the first to refuse
    // decides the note in the trace.
    if (action && !user->AI()->CanUseAction(action)) {
        WhyNone(call, kNotAllowed);
        action = {};
    }
    if (action && ActionStepExceedsTimebar(action, user)) {
        WhyNone(call, kOverrunsTimebar);
        action = {};
    }
    ActionStepFlags(action, endPhase, blockBattleCamera);
    return IsCanUseCheck(action, currentStep);
}

std::string EscapeStep::GetNodeDetails() {
    return endPhase ? "Ends Phase" : "";
}

// An index past the reserve takes its first member.
Ref<BaseAction> ChangeMemberStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    const auto reserve = user->Group()->GetBattleReserve();
    Ref<BaseAction> action;
    if (!reserve->IsEmpty()) {
        // Negative indices take the first member as well. With a reserve of three, 2 takes the
        // third, while 3 and -1 both take the first. Reading element 0 relies on the test for an
        // empty reserve above.
        auto member = memberIndex >= 0 && memberIndex < reserve->Count() ? (*reserve)[memberIndex] : (*reserve)[0];
        action = Make<ChangeMemberAction>(user, member);
    } else {
        WhyNone(call, "the combatant's group has no one in its battle reserve");
    }
    ActionStepFlags(action, endPhase, blockBattleCamera);
    return IsCanUseCheck(action, currentStep);
}

std::string ChangeMemberStep::GetNodeDetails() {
    return PhaseText("Member " + std::to_string(memberIndex));
}

// Shortcuts

Ref<BaseAction> ShortcutSlotStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    Ref<Combatant> owner;
    auto shortcut = slot->GetShortcut(user, owner);
    Ref<BaseAction> action;
    bool targeted = false;
    // `GetShortcut` fills in `owner` beside its result. Content of another combatant is turned
    // down because `ShortcutAction` would build the action for the user, with the user's own
    // effects and costs.
    if (shortcut && owner == user) {
        action = ShortcutAction(shortcut, call, targeted);
    } else {
        WhyNone(call, shortcut ? "the slot's content belongs to another combatant" : "the slot is empty");
    }
    return Finish(action, currentStep, call, targeted);
}

std::string ShortcutSlotStep::GetNodeDetails() {
    return PhaseText(slot->GetInfoText());
}

void SelectedDataActionStep::SetData(Ref<DataObject> data) {
    BaseAITargetedActionStep::SetData(data);
    // Data that holds `selectedKey` directly, and not inside a nested `selectedData`, is read by
    // handing the step's whole data to `selectedData`.
    if (data && data->GetFile("selectedKey")) {
        selectedData->SetData(data);
    }
}

Ref<BaseAction> SelectedDataActionStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    List<Ref<IShortcut>> candidates;
    // The key is worked out once and used for each store, so the stores are searched under the
    // same key. Their shortcuts end up in one list, in the order of the stores.
    const auto key = selectedData->selectedKey->GetValue(call);
    for (auto store : selectedData->Get(call)) {
        List<Ref<Managed>> data;
        store->Get(key, data);
        SelectedDataHelper::GetShortcuts(data, candidates);
    }
    Ref<BaseAction> action;
    bool targeted = false;
    if (!useRandom) {
        for (auto candidate : candidates) {
            // The assignment inside the condition is intended: the first candidate that makes an
            // action ends the loop, and empty entries are passed over. What `Finish` refuses later
            // does not bring the search back to the remaining candidates.
            if (candidate && (action = ShortcutAction(candidate, call, targeted))) {
                break;
            }
        }
    } else {
        while (!candidates.IsEmpty() && !action) {
            // This pick always rolls the engine's own dice, whatever dice the game routes draws to.
            const int index = Engine::Random::Range(0, candidates.Count());
            auto candidate = candidates[index];
            if (candidate) {
                action = ShortcutAction(candidate, call, targeted);
            }
            if (!action) {
                // Removing what failed, empty entries included, keeps it from being drawn again
                // and makes the loop end: three candidates take at most three draws. A successful
                // pick leaves the list alone, as the loop stops on `action`.
                candidates.RemoveAt(index);
            }
        }
    }
    if (!action) {
        // Replaces the notes of the single candidates, since the reason of whichever was tried
        // last would say little about the whole selection.
        WhyNone(call, "nothing in its selected data makes an action the combatant can use now");
    }
    return Finish(action, currentStep, call, targeted);
}

std::string SelectedDataActionStep::GetNodeDetails() {
    return PhaseText(selectedData->GetInfoText());
}

// Ends

Ref<BaseAction> NoneStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // Ends the graph here. The action is returned without asking the rulesets, the time bar or
    // `IsCanUseCheck`, so this step yields an action each time it runs.
    currentStep = -1;
    Ref<BaseAction> action = Make<NoneAction>(call->User(), isSilent);
    ActionStepFlags(action, endPhase, blockBattleCamera);
    return action;
}

std::string NoneStep::GetNodeDetails() {
    std::string text = isSilent ? "Ends the AI (silent)" : "Ends the AI";
    return endPhase ? text + ", Ends Phase" : text;
}

Ref<BaseAction> DeathStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // Ends the graph as `NoneStep` does, and likewise skips the checks that could refuse an
    // action.
    currentStep = -1;
    Ref<BaseAction> action = Make<DeathAction>(call->User(), /*natural=*/false);
    ActionStepFlags(action, endPhase, blockBattleCamera);
    return action;
}

std::string DeathStep::GetNodeDetails() {
    return endPhase ? "Ends the AI, Ends Phase" : "Ends the AI";
}

// Temporary abilities

void AddTemporaryAbilityStep::SetData(Ref<DataObject> data) {
    BaseAIStep::SetData(data);
    // An `abilityID` number at the top level means that the ability's settings lie directly in the
    // step's data, so the ability reads them from there.
    if (data && data->Contains(DataKind::Int, "abilityID")) {
        ability->SetData(data);
    }
}

// Without a removal time in the data, nothing is queued to take the ability back.
Ref<BaseAction> AddTemporaryAbilityStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    for (auto combatant :
         ActionStepCombatants(call, onFound, targetType, targetExcludeSelf, targetExcludeFoundTargets)) {
        if (!combatant) {
            continue;
        }
        // Stays -1 when the ability is not to be taken back or no removal value is there to ask.
        // Otherwise the value is worked out anew for each combatant, so one use of the step can
        // give different durations.
        float time = -1;
        if (removeType != EndAfter::None && removeAfter) {
            time = removeAfter->GetValue(call, user, combatant);
        }
        combatant->Abilities()->AddTemporaryAbility(ability->CreateShortcut(AbilityState::Temporary), removeType, time);
    }
    // Moves on even if there was no combatant to treat. The empty result is no failure here: it
    // means that the graph has not settled on an action yet.
    currentStep = next;
    return {};
}

std::string AddTemporaryAbilityStep::GetNodeDetails() {
    return (onFound ? std::string("Found Targets") : EnumName(targetType)) + ": " + ability->GetInfoText();
}

Ref<BaseAction> RemoveTemporaryAbilityStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    for (auto combatant :
         ActionStepCombatants(call, onFound, targetType, targetExcludeSelf, targetExcludeFoundTargets)) {
        if (!combatant) {
            continue;
        }
        // With `all` on, `abilityID` is not looked at.
        if (all) {
            combatant->Abilities()->ClearTemporaryAbilities();
        } else {
            combatant->Abilities()->RemoveTemporaryAbility(abilityID);
        }
    }
    currentStep = next;
    return {};
}

std::string RemoveTemporaryAbilityStep::GetNodeDetails() {
    // Found targets with `all` on read "Found Targets: All"; otherwise the target type and the
    // name of the ability take those places.
    return (onFound ? std::string("Found Targets") : EnumName(targetType)) + ": " +
           (all ? std::string("All") : Qarn::Abilities()->GetName(abilityID));
}

}  // namespace QarnFramework::AI::Steps
