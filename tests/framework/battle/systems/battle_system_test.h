/*
 * Gives battle tests a small project of their own and a way to run battles without a player.
 * StartProject writes status values, combatant kinds, formulas and factions, Fighter makes
 * combatants from those kinds and hooks them to the probe, and StartBattle joins them all. Perform
 * then steps frames, giving idle fighters a plain action, until the probe has logged enough action
 * starts. Changes to systems, speeds or points must come before StartProject, which reads them.
 */
#pragma once

#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/phase_battle.h"
#include "framework/battle/systems/real_time_battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/combatant_value_steps.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_values.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// Writes down whose action starts to be performed, in order, and apart from that whose turn starts.
class ActionOrderProbe : public Managed {
    QARN_DECLARE(ActionOrderProbe);

public:
    // One entry for each action start, so a fighter that acts twice is listed twice. Perform
    // counts these entries to know when to stop.
    List<std::string> names;
    List<std::string> turnsAndActions;  ///< "+A" where A's turn starts, "A" where its action does.

    // Called on each change of action state; the states other than InAction are passed over, so an
    // action is logged at its start and not again at its end.
    void StateChanged(Ref<Combatant> combatant) {
        if (combatant->Actions()->ActionState() == CombatantActionState::InAction) {
            names.Add(combatant->GetName());
            turnsAndActions.Add(combatant->GetName());
        }
    }
    void TurnChanged(Ref<Combatant> combatant) {
        if (combatant->Battle()->TurnState() == CombatantTurnState::InTurn) {
            turnsAndActions.Add("+" + combatant->GetName());
        }
    }
};

/// An action that does nothing but take its time: the cost of a defence in the running system.
class PlainAction : public BaseAction {
    QARN_DECLARE(PlainAction);

public:
    explicit PlainAction(Ref<Combatant> user) : BaseAction(user) {
        // The cost is asked of the running battle handler, so an action can be made only once
        // StartProject has run.
        actionCost = Qarn::Battle()->GetDefendActionCost(user);
    }

    bool IsType(ActionType type) override { return type == ActionType::Defend; }
    void Calculate(List<Ref<Combatant>>&, float, bool, Ref<Engine::WorldObject>,
                   const ActionCalculationFinished&) override {}

protected:
    void ActionStartSetup() override {}
    void ActionEndSetup() override {}
};

/// A blow that fells its target at once.
class FellingAction : public PlainAction {
    QARN_DECLARE(FellingAction);

public:
    // The base constructor runs first, so this blow costs as much as a defence although its type
    // is Attack.
    FellingAction(Ref<Combatant> user, Ref<Combatant> victim) : PlainAction(user) { target = {victim}; }

    bool IsType(ActionType type) override { return type == ActionType::Attack; }
    void Calculate(List<Ref<Combatant>>& targets, float, bool, Ref<Engine::WorldObject>,
                   const ActionCalculationFinished&) override {
        for (auto victim : targets) {
            // Status 1 is Health, which is set to die on its minimum. The barrier is ignored so
            // that the value really reaches 0, and CheckDeath then acts on it.
            victim->Status()->Get(1)->SetValue(0, /*isCritical=*/false, /*ignoreBarrier=*/true,
                                               /*showFlyingText=*/false, /*showConsole=*/false, {});
            victim->Status()->CheckDeath(user);
        }
    }
};

/// Battles between the player's group (faction 0) and enemies (faction 1), whose fighters take the actions that a
/// test gives them in place of choosing.
class BattleSystemTest : public FrameworkTest {
protected:
    // Test options are set here before StartProject passes the object to the project; tests that
    // change them later go through the battle handler's SystemSettings.
    Ref<BattleSystemSettings> systems = Make<BattleSystemSettings>();
    Ref<ActionOrderProbe> order = Make<ActionOrderProbe>();
    // Filled by Fighter and never emptied here, so a second StartBattle in the same test joins the
    // same fighters again.
    List<Ref<Combatant>> fighters;
    // The position is the combatant kind: StartProject makes one kind per entry, so a longer list
    // gives more kinds for Fighter.
    List<int> speeds = {30, 11, 19, 5};
    List<int> points;  ///< Each kind's action points, where formula 3 gives them; 1 where this list is short.

    // Both constants are positions in the list of status values that StartProject stores: Health
    // max 0, Health 1, Speed 2, Points 3. Reordering that list means changing them too.
    static constexpr int kSpeed = 2;
    static constexpr int kPoints = 3;

    void StartProject() {
        auto maximum = Make<StatusValueSetting>("Health max");
        maximum->maxValue = 9999;
        auto health = Make<StatusValueSetting>("Health");
        health->maxValue = 9999;
        health->type = StatusValueType::Consumable;
        // Health is capped by the value at position 0, Health max.
        health->maxStatusID = 0;
        health->deathOn = StatusValueDeathType::OnMinimum;
        auto speedValue = Make<StatusValueSetting>("Speed");
        speedValue->maxValue = 9999;
        auto pointsValue = Make<StatusValueSetting>("Points");
        pointsValue->maxValue = 9999;
        SetEntries(SettingsKind::StatusValuesSettings,
                   {maximum->GetData(), health->GetData(), speedValue->GetData(), pointsValue->GetData()});
        // One kind of combatant for each speed, as their base values hold.
        List<Ref<DataObject>> kinds;
        for (int i = 0; i < speeds.Count(); ++i) {
            auto kind = Make<DataObject>();
            kind->Set("noStatusDevelopment", true);
            // The numbers follow the order of the status values. Kind 2 with an empty points list
            // gets 100, 100, 19, 1.
            kind->Set("startValue", List<int>{100, 100, speeds[i], points.GetOr(i, 1)});
            kinds.Add(kind);
        }
        // Formula 0 is the user's speed, 1 gives its initial value, 2 one less, 3 the user's points, 4 its initial
        // value times the user's speed.
        auto step = Make<Formulas::Steps::StatusValueStep>();
        step->status = kSpeed;
        auto speed = Make<Formula>("Speed");
        speed->step = {step};
        // A start index of 0 enters the formula at its first step, while the -1 used below runs no
        // step and leaves just the start of the formula.
        speed->startIndex = 0;
        auto nothing = Make<Formula>("Nothing");
        nothing->startIndex = -1;
        auto drain = Make<Formula>("Drain");
        drain->startIndex = -1;
        drain->startValue = Make<FormulaFloat>(-1.0f);
        auto pointsStep = Make<Formulas::Steps::StatusValueStep>();
        pointsStep->status = kPoints;
        auto pointsFormula = Make<Formula>("Points");
        pointsFormula->step = {pointsStep};
        pointsFormula->startIndex = 0;
        auto timesStep = Make<Formulas::Steps::StatusValueStep>();
        timesStep->status = kSpeed;
        // Multiplying makes the initial value matter: 2 with speed 11 gives 22, and an initial 0
        // gives 0 for everybody, which is how a test gets a tie.
        timesStep->formulaOperator = FormulaOperator::Multiply;
        auto times = Make<Formula>("Times speed");
        times->step = {timesStep};
        times->startIndex = 0;
        auto formulas = Make<FormulasSettings>();
        // Tests name formulas by their position in this list, such as turnFormulaID 0 or
        // secondaryFormulaID 4, so new ones belong at the end.
        formulas->data = {speed, nothing, drain, pointsFormula, times};
        SetData(SettingsKind::FormulasSettings, formulas);
        SetEntries(SettingsKind::CombatantsSettings, kinds);
        auto factions = Make<FactionsSettings>();
        factions->data = {Make<FactionSetting>("Heroes"), Make<FactionSetting>("Monsters")};
        SetData(SettingsKind::FactionsSettings, factions);
        SetData(SettingsKind::BattleSystemSettings, systems);
        // Everything above has to be stored before this call, and what follows needs the game that
        // it starts.
        Start();
        // Fighter creates its combatants through this handler, so one is supplied where the game
        // has none yet.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        }
        FactionHandler::Instance()->LoadGame(Sympathy());
    }

    void SetEntries(SettingsKind settingsKind, const List<Ref<DataObject>>& stored) {
        auto data = Make<DataObject>();
        // Stores bare entries under "data", for kinds of settings that are written here as plain
        // data objects instead of a settings object.
        data->Set("data", stored);
        const std::string key = FileKey(settingsKind);
        SetFile(key, data->GetDataFile(key));
    }

    static Ref<DataObject> Sympathy() {
        List<Ref<DataObject>> rows;
        // Row and column are factions: 0 towards its own side and -100 towards the other, in both
        // directions, which sets heroes and monsters against each other.
        for (const auto& row : {List<float>{0, -100}, List<float>{-100, 0}}) {
            auto entry = Make<DataObject>();
            entry->Set("sympathy", row);
            rows.Add(entry);
        }
        auto data = Make<DataObject>();
        data->Set("faction", rows);
        return data;
    }

    /// A member of the player's group, or of `group`, whose speed is `speeds[kind]`.
    Ref<Combatant> Fighter(const std::string& name, int kind, Ref<Group> group = {}) {
        auto combatant = Qarn::Combatants()->Create(kind, group ? group : Qarn::Game()->ActiveGroup(),
                                                    /*showNotification=*/false, /*showConsole=*/false);
        combatant->SetRenameableName(name);
        auto status = combatant->Status();
        status->Init(1);
        // No death check yet, because the consumable start values, Health among them, are set only
        // by the next call.
        status->ResetStatus(/*checkDeath=*/false);
        status->SetConsumableStartValues();
        combatant->Actions()->ActionStateChanged() += QARN_BIND(order, StateChanged);
        combatant->Battle()->TurnStateChanged() += QARN_BIND(order, TurnChanged);
        fighters.Add(combatant);
        return combatant;
    }

    // The 1 is the position of Monsters in the factions list. Keep the result and pass it on to
    // put several fighters on the same side.
    static Ref<Group> Enemies() { return Make<Group>(1); }

    void StartBattle(BattleSystemType type) {
        auto battle = Qarn::Battle();
        battle->SetType(type);
        battle->Join(fighters);
        battle->StartBattle(/*allowEscape=*/true);
    }

    /// Each fighter takes a plain action whenever it may act.
    void KeepDefending() {
        for (auto fighter : fighters) {
            // Fills empty queues only, so an action that a test has queued itself is kept and
            // plain ones don't pile up.
            if (fighter->Actions()->GetNextAction().IsNull()) {
                fighter->Actions()->AddNextAction(Make<PlainAction>(fighter), NextBattleActionChange::Add);
            }
        }
    }

    /// Steps frames, the fighters defending, until `count` actions have started or the frames run out.
    List<std::string> Perform(int count, int frames = 600) {
        // The count includes names logged before this call, so clear the log before a second
        // battle. Several actions may start in one step, so the result can be longer than count;
        // the frame limit ends a battle in which nobody acts.
        for (int frame = 0; frame < frames && order->names.Count() < count; ++frame) {
            KeepDefending();
            Step();
        }
        return order->names;
    }

    static std::string Joined(const List<std::string>& names) {
        std::string text;
        for (const auto& name : names) {
            // The space goes before each name but the first: A and X give "A X", and an empty list
            // gives an empty text.
            text += (text.empty() ? "" : " ") + name;
        }
        return text;
    }
};

}  // namespace QarnFramework
