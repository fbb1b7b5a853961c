/*
 * Carries out the stateless battle commands: defend, escape and doing nothing. The shared part
 * picks texts by language, limits targets to the user and judges whether the user is free to act;
 * each command adds its own blocking effect, action cost and outcome. Use repeats the full CanUse
 * check and then tests the targets before it changes anything, so a refused call leaves the battle
 * as it was. Costs come from two places: CanUse asks the battle handler, while the displayed cost
 * is looked up by battle system type.
 */
#include "framework/items/shortcuts/command_shortcut.h"

#include "framework/battle/actions/command_actions.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/phase_battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/use_cost_display.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/game_settings.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(CommandShortcut, BaseShortcut) {}

QARN_CLASS(ActionCommandShortcut, CommandShortcut) {}

QARN_CLASS(DefendShortcut, ActionCommandShortcut) {}

QARN_CLASS(EscapeShortcut, ActionCommandShortcut) {}

QARN_CLASS(NoneShortcut, ActionCommandShortcut) {}

namespace {

// The result can be null, so each caller tests it before reading and otherwise returns an empty
// value.
Ref<LanguageContent> CommandTextIn(List<Ref<LanguageContent>>& texts) {
    return texts.GetOr(CurrentLanguage());
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// What all commands share

bool CommandShortcut::UserReady(Ref<Combatant> user) {
    // The null test has to come first, since the tests after it read the user's status and battle
    // parts.
    if (!user || user->Status()->IsDead() || !user->Battle()->InBattle()) {
        return false;
    }
    auto actions = user->Actions();
    // Only the Available state passes, so a combatant in any other action state is refused even
    // when no effect blocks its actions.
    return !actions->BlockActionUse() && actions->ActionState() == CombatantActionState::Available;
}

// Exactly one entry is required: an empty list fails, and so does a list that names the user
// twice. The list from GetPossibleTargets passes.
bool CommandShortcut::TargetsOnlyUser(Ref<Combatant> user, const List<Ref<Combatant>>& targets) {
    return targets.Count() == 1 && targets[0] == user;
}

// Holds the choice of system in one place; the callback says which cost to ask for. The system is
// taken from the settings by type, so this also works when no battle is running.
float ActionCommandShortcut::SystemActionCost(BattleSystemType type, FunctionRef<float(Ref<BaseBattle>)> cost) {
    auto systems = Qarn::Battle()->SystemSettings();
    switch (type) {
        case BattleSystemType::TurnBased:
            return cost(systems->turnBased);
        case BattleSystemType::ActiveTime:
            return cost(systems->activeTime);
        case BattleSystemType::Phase:
            return cost(systems->phase);
        // Leaves the switch for the shared return below, so a real-time battle yields 0 without
        // the callback being called.
        case BattleSystemType::RealTime:
            break;
    }
    return 0.0f;
}

std::string CommandShortcut::GetName() {
    auto text = CommandTextIn(Texts());
    return text ? text->GetName() : std::string();
}

std::string CommandShortcut::GetShortName() {
    auto text = CommandTextIn(Texts());
    return text ? text->GetShortName() : std::string();
}

std::string CommandShortcut::GetDescription() {
    auto text = CommandTextIn(Texts());
    return text ? text->GetDescription() : std::string();
}

Ref<Texture> CommandShortcut::GetIcon() {
    auto text = CommandTextIn(Texts());
    return text ? text->GetIcon() : Ref<Texture>();
}

Ref<DisplayContent> CommandShortcut::GetContent() {
    auto text = CommandTextIn(Texts());
    return text ? text->GetContent() : Ref<DisplayContent>();
}

// Creates a new object from the class info, so the concrete commands need no copy code of their
// own. Nothing has to be carried over, and the quantity has no meaning for a command.
Ref<IShortcut> CommandShortcut::GetCopy(int /*quantity*/) {
    return As<IShortcut>(GetClassInfo().Create());
}

// Commands compare by kind, as they have no state to compare: one defend command equals another,
// but not an escape command. Null is ruled out first because the class info of the other object is
// read next.
bool CommandShortcut::IsEqual(Ref<IShortcut> other) {
    return !other.IsNull() && As<Managed>(other)->GetClassInfo().IsA(GetClassInfo());
}

// The user is the answer whatever the available list contains, even if that list is empty or
// leaves the user out.
List<Ref<Combatant>> CommandShortcut::GetPossibleTargets(Ref<Combatant> user,
                                                         const std::optional<List<Ref<Combatant>>>& /*available*/) {
    return {user};
}

// The type name from the base is enough to restore a command, since there is no state to add.
Ref<DataObject> CommandShortcut::SaveGame() {
    return BaseShortcut::SaveGame();
}

std::string ActionCommandShortcut::GetUseCostText(Ref<Combatant> user) {
    auto battle = Qarn::Battle();
    auto display = Qarn::TextDisplaySettings()->useCostDisplay;
    // During a battle its own type decides. Outside one, for example in a menu, the type set in
    // the display settings stands in, so that a cost can still be shown.
    auto type = battle->System() ? battle->Type() : display->actionCostBattleType;
    return display->GetActionCost(GetActionCost(user, type));
}

// ---------------------------------------------------------------------------------------------------------------------
// Defend

bool DefendShortcut::CanUse(Ref<Combatant> user, bool checkTime, bool /*checkUseCosts*/) {
    if (!UserReady(user) || user->Status()->Effects()->BlockDefend()) {
        return false;
    }
    // Without checkTime the cost is not looked at, and the answer means only that the user is
    // ready and not blocked.
    return !checkTime || user->Battle()->CanUse(Qarn::Battle()->GetDefendActionCost(user));
}

bool DefendShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) {
    // Time is checked here regardless of what the caller tested before, because the user's
    // situation may have changed since.
    if (!CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true) || !TargetsOnlyUser(user, targets)) {
        return false;
    }
    // Either an action is queued for the user or the defending state is set at once, never both.
    if (useAction) {
        user->Actions()->AddAccess(Make<DefendAction>(user), /*newTurn=*/false);
    } else {
        user->Battle()->SetDefending(true);
    }
    return true;
}

Ref<QarnFramework::CastTimeSettings> DefendShortcut::CastTimeSettings() {
    return Qarn::Battle()->Settings()->defendCastTime;
}

float DefendShortcut::GetActionCost(Ref<Combatant> user, BattleSystemType type) {
    // The lambda borrows the user by reference, which holds because SystemActionCost calls it
    // before returning.
    return SystemActionCost(type, [&](Ref<BaseBattle> system) { return system->GetDefendActionCost(user); });
}

List<Ref<LanguageContent>>& DefendShortcut::Texts() {
    return Qarn::BattleTexts()->defendCommandText;
}

// ---------------------------------------------------------------------------------------------------------------------
// Escape

bool EscapeShortcut::CanUse(Ref<Combatant> user, bool checkTime, bool /*checkUseCosts*/) {
    if (!UserReady(user) || user->Status()->Effects()->BlockEscape()) {
        return false;
    }
    return !checkTime || user->Battle()->CanUse(Qarn::Battle()->GetEscapeActionCost(user));
}

bool EscapeShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) {
    if (!CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true) || !TargetsOnlyUser(user, targets)) {
        return false;
    }
    // The queued path makes no roll here; the escape chance is tested only when the command takes
    // effect directly.
    if (useAction) {
        user->Actions()->AddAccess(Make<EscapeAction>(user), /*newTurn=*/false);
    } else if (Qarn::GameSettings()->CheckRandom(user->Status()->GetEscapeChance())) {
        user->Battle()->Escape();
    }
    // True means that the attempt was made, not that it worked: a failed roll also ends here, with
    // the user still in battle.
    return true;
}

Ref<QarnFramework::CastTimeSettings> EscapeShortcut::CastTimeSettings() {
    return Qarn::Battle()->Settings()->escapeCastTime;
}

float EscapeShortcut::GetActionCost(Ref<Combatant> user, BattleSystemType type) {
    return SystemActionCost(type, [&](Ref<BaseBattle> system) { return system->GetEscapeActionCost(user); });
}

List<Ref<LanguageContent>>& EscapeShortcut::Texts() {
    return Qarn::BattleTexts()->escapeCommandText;
}

// ---------------------------------------------------------------------------------------------------------------------
// Doing nothing: the turn ends

bool NoneShortcut::CanUse(Ref<Combatant> user, bool checkTime, bool /*checkUseCosts*/) {
    // Only readiness counts here. Effects that block defending or escaping do not stop a user from
    // doing nothing.
    if (!UserReady(user)) {
        return false;
    }
    return !checkTime || user->Battle()->CanUse(Qarn::Battle()->GetNoneActionCost(user));
}

// The flag for queueing an action is ignored: the turn is ended directly in both cases.
bool NoneShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool /*useAction*/) {
    if (!CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true) || !TargetsOnlyUser(user, targets)) {
        return false;
    }
    user->Battle()->EndTurnCommand(/*isSilent=*/false);
    return true;
}

Ref<QarnFramework::CastTimeSettings> NoneShortcut::CastTimeSettings() {
    return Qarn::Battle()->Settings()->noneCastTime;
}

float NoneShortcut::GetActionCost(Ref<Combatant> user, BattleSystemType type) {
    return SystemActionCost(type, [&](Ref<BaseBattle> system) { return system->GetNoneActionCost(user); });
}

// Hands out the list in the settings by reference, so a change made through it would alter the
// settings themselves.
List<Ref<LanguageContent>>& NoneShortcut::Texts() {
    return Qarn::BattleTexts()->noneCommandText;
}

}  // namespace QarnFramework
