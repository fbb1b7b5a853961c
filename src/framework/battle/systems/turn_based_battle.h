#pragma once

#include "framework/battle/systems/battle_sorters.h"
#include "framework/battle/systems/sequenced_battle.h"
#include "framework/battle/systems/systems_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"
#include "framework/values/text/text_enums.h"

namespace QarnFramework {

/// Combatants take their turns in the order that a formula gives them.
class TurnBasedBattle : public ActionPointBattle {
    QARN_DECLARE(TurnBasedBattle);

public:
    TurnBasedMode mode = TurnBasedMode::Classic;
    bool autoStartTurn = false;
    int turnFormulaID = 0;
    float initialValueTurn = 0.0f;
    bool invertTurnOrder = false;
    bool turnUseSecondaryCheck = false;
    int turnSecondaryFormulaID = 0;
    float initialValue2nd = 0.0f;
    bool groupLeadersFirst = false;
    bool battleMenuKeyEndsTurn = false;
    bool canAutoAttack = true;
    bool blockAutoAttackMenu = false;
    EnemyCounting turnOrderCounter = EnemyCounting::None;
    List<std::string> turnOrderSelectingInfo = PerLanguage();
    List<std::string> turnOrderNoneInfo = PerLanguage();

    void SetData(Ref<DataObject> data) override;
    bool CanAutoAttack() override { return canAutoAttack; }
    bool MenuBlockAutoAttack() override { return blockAutoAttackMenu; }
    void StartBattle(bool changed) override;
    void Tick() override;
    void EndBattle() override;
    void BattleMenuCanceled(Ref<Combatant> combatant) override;
    void RemoveFromOrder(Ref<Combatant> combatant) override;
    void CombatantJoinTurnOrder(Ref<Combatant> combatant) override;
    void CombatantLeftBattleGroup(Ref<Combatant> combatant) override;
    void OrderChange(Ref<Combatant> combatant, float change) override;
    void CombatantChanged(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) override;
    void ActionAdded(Ref<BaseAction> action) override;
    void ActionFinished(Ref<BaseAction> action) override;
    void PerformNextAction3() override;

    float GetTurnCalculation(Ref<Combatant> combatant);
    void TurnValuesUpdated();
    /// A forecast of the coming turns. A negative length runs until everybody has had one.
    List<Ref<Combatant>> GetTurnOrder(bool addSelecting, int maximumLength, bool usePreview);
    /// The combatant's place in the order, as a text.
    std::string GetTurnOrderInfo(Ref<Combatant> combatant, bool usePreview);
    /// One step of the forecast of single turns: the values of `list` grow or wait, and the list is sorted.
    void MultiTurnsOrderForecast(List<Ref<Combatant>>& list, bool usePreview);
    Notify& UpdateHUD() { return updateHUDHandler; }
    void FireHUDUpdate();

    // The flow of a battle turn. The callbacks go on when a combatant's turn start or end has run.
    void StartTurn();
    void TurnStart();
    void GetNextAction();
    Ref<Combatant> GetNextSelectingCombatant();
    bool TurnOrderFinished();
    void TurnEndClassic();
    void TurnEndMultiTurns();

private:
    Routine GetNextActionNextFrame();
    TurnSorter OrderSorter() const;
    void SortTurnOrder();
    void GroupTurnInit(const List<Ref<Combatant>>& group, List<Ref<Combatant>>& list, int lastOrderCount);
    bool CanGoOnChoosing(Ref<Combatant> combatant);

    List<Ref<Combatant>> turnOrder;
    int firstMoveRounds = 1;
    bool isFirstTurn = false;

    Notify updateHUDHandler;
};

/// What a use does to its target's place in a turn-based battle.
class TurnBasedOrderChanges : public BaseData {
    QARN_DECLARE(TurnBasedOrderChanges);

public:
    bool removeTurnOrder = false;
    bool changeOrder = false;
    Ref<FloatValue> changeValue;
    Rounding changeRounding = Rounding::None;

    void SetData(Ref<DataObject> data) override;
    void Use(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
             Ref<SelectedDataHandler> selectedData);
    void Preview(Ref<StatusPreview> preview, Ref<Combatant> user, Ref<Combatant> target,
                 Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
};

}  // namespace QarnFramework
