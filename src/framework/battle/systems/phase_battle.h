#pragma once

#include "engine/scene/fwd.h"
#include "framework/battle/fwd.h"
#include "framework/battle/systems/sequenced_battle.h"
#include "framework/battle/systems/systems_enums.h"
#include "framework/core/fwd.h"
#include "framework/events/core/event_starter.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// The factions act one after another, each in a phase of its own, in which the player may pick who goes next.
class PhaseBattle : public ActionPointBattle, public virtual IEventStarter {
    QARN_DECLARE(PhaseBattle);

public:
    bool activeCommand = false;
    PhaseTurnStartType autoStartTurn = PhaseTurnStartType::PhaseEnd;
    bool battleMenuKeyBack = false;
    Ref<PhaseCombatantChoice> combatantChoice = MakeDefault();

    // The order of the factions
    bool calculatePhase = false;
    int phaseFormulaID = 0;
    float initialValuePhase = 0.0f;
    bool sumValues = false;
    Ref<TypeSorter> sorter;

    // The order within a phase
    bool calculateCombatantOrder = false;
    int combatantOrderFormulaID = 0;
    float initialValueCombatantOrder = 0.0f;
    bool calculateUseSecondaryCheck = false;
    int calculateSecondaryFormulaID = 0;
    float initialValue2nd = 0.0f;
    Ref<TypeSorter> combatantSorter;
    bool groupLeadersFirst = false;

    PhaseBattle();

    bool IsMenuBackAllowed() override;
    void StartBattle(bool changed) override;
    void Tick() override;
    void EndBattle() override;
    bool CombatantClicked(Ref<Combatant> combatant) override;
    void BattleMenuCanceled(Ref<Combatant> combatant) override;
    void CombatantJoinTurnOrder(Ref<Combatant> combatant) override;
    void CombatantLeftBattleGroup(Ref<Combatant> combatant) override;
    void CombatantChanged(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) override;
    void ActionAdded(Ref<BaseAction> action) override;
    void ActionFinished(Ref<BaseAction> action) override;
    void PerformNextAction3() override;
    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

    /// -1 outside a turn.
    int CurrentFactionID();
    bool PhaseEventRunning() const { return !phaseEvent.IsNull(); }
    /// The player's pick; none ends the phase.
    void CombatantSelected(Ref<Combatant> combatant);
    void CombatantCanceled(Ref<Combatant> user, bool unsetLatestTurn);
    void ClearCurrentFaction();

    // The flow of a turn of phases
    void StartTurn();
    void NextPhase();
    void TurnStart();
    void TurnEnd();
    void PhaseEndEvent();
    void CheckPhaseCombatants();
    float GetFactionValue(const List<Ref<Combatant>>& combatants);
    void SelectAction(Ref<Combatant> combatant);
    void ClearPlayerChoice(bool close);
    void GetNextAction();

private:
    Routine GetNextActionNextFrame();
    Routine NextPhaseNextFrame();
    void BuildPhaseOrder();
    bool StartPhaseEvent(Ref<QarnPhaseChangeEvent> asset, Ref<SharedList<Ref<Combatant>>> members);
    void ChoiceKeys();

    enum class PhasePart : int { None = 0, Start = 1, End = 2 };

    struct Phase {
        int factionID = 0;
        /// Shared with the phase's start or end event, whose actor 0 it is.
        Ref<SharedList<Ref<Combatant>>> members;

        QARN_TRACED(members);
    };

    List<Phase> phaseOrder;
    std::optional<List<Ref<Combatant>>> currentFaction;  ///< Those of the running phase who have not been picked yet.
    int currentFactionID = -1;
    Ref<PhaseChangeEvent> phaseEvent;
    PhasePart phaseEventFlag = PhasePart::None;
    bool inPlayerSelection = false;
    /// Offered in the combatant choice, which is handed this very list: it lists the members as they stand here.
    Ref<SharedList<Ref<Combatant>>> playerControlled = Make<SharedList<Ref<Combatant>>>();
    int selectingCombatantIndex = -1;
    int firstPhaseRounds = 1;
};

}  // namespace QarnFramework
