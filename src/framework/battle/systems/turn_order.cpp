/*
 * Ranks combatants by a formula, moves them when a use changes the order, and predicts the coming
 * turns. Two numbers per combatant carry this: the turn value, which the real order follows, and a
 * scratch ("dummy") value, which the forecast overwrites freely. `TurnBasedOrderChanges::Use` goes
 * through the battle system to `RemoveFromOrder` or `OrderChange`, while `Preview` only notes the
 * same change in a `StatusPreview`, which `GetTurnOrder` reads when `usePreview` is set. The
 * multi-turn mode works with values and sorts, the other modes with places in `turnOrder`. Scratch
 * values outlive a forecast, so a new one has to fill them before it reads them.
 */
#include "engine/storage/input_limits.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/systems/battle_sorters.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_helper.h"

// The order side of the turn-based system: turn values, the forecast of coming turns and changes of the order.

namespace QarnFramework {

QARN_CLASS(TurnBasedOrderChanges, BaseData) {
    QARN_STORED(removeTurnOrder, changeOrder, changeValue, changeRounding);
    QARN_MEANS(removeTurnOrder,
               "The target loses its place in the turn order of the round; `changeOrder` is not made then.");
    QARN_MEANS(changeOrder,
               "The target moves in the turn order by `changeValue`: so many places later, or in a multi-turn "
               "battle its turn value is lowered by it.");
    QARN_MEANS(changeValue, "How far the target moves, with `changeOrder`: places later, or earlier when negative.");
    QARN_MEANS(changeRounding, "How `changeValue` is rounded before it is used.");
}

namespace {

bool TurnOrderIsAlive(Ref<Combatant> combatant) {
    // The null check has to come first, because entries of the order and `selectingCombatant` are
    // passed in unchecked.
    return combatant && !combatant->Status()->IsDead();
}

bool TurnOrderHasPreview(Ref<Combatant> combatant, bool usePreview) {
    // Does not check for null, so callers pass combatants that `TurnOrderIsAlive` has accepted.
    return usePreview && combatant->Status()->PreviewAvailable();
}

}  // namespace

TurnSorter TurnBasedBattle::OrderSorter() const {
    // A secondary formula ID of -1 stands for no second check. `MultiTurnsOrderForecast` hands the
    // same four values to `DummyTurnSorter`; change both together, or the forecast ranks
    // combatants differently from the battle.
    return TurnSorter{invertTurnOrder, turnUseSecondaryCheck ? turnSecondaryFormulaID : -1, initialValue2nd, false};
}

void TurnBasedBattle::SortTurnOrder() {
    turnOrder.Sort(OrderSorter());
}

float TurnBasedBattle::GetTurnCalculation(Ref<Combatant> combatant) {
    // The combatant is both user and target of the formula. The forecast builds its call in the
    // same way, so a change here belongs there too.
    return Qarn::Formulas()->Get(turnFormulaID)->Calculate(FormulaCall(initialValueTurn, combatant, combatant));
}

void TurnBasedBattle::OrderChange(Ref<Combatant> combatant, float change) {
    if (combatant->Status()->Effects()->NoTurnOrderChange()) {
        return;
    }
    if (mode == TurnBasedMode::MultiTurns) {
        // A positive change lowers the value, and the sort then finds the new place.
        // `GetTurnOrder` does the same subtraction for a preview.
        combatant->Battle()->SetTurnValue(combatant->Battle()->TurnValue() - change);
        SortTurnOrder();
    } else {
        const int places = ToInt(change);
        if (const int index = turnOrder.IndexOf(combatant); index >= 0) {
            // The count is taken before the removal, so `count - 1` is the end of the shortened
            // list. In A B C D, moving B by 2 gives index min(1 + 2, 3) = 3 and A C D B; moving it
            // by 5 gives the same, and by -3 it is held at 0, giving B A C D.
            const int count = turnOrder.Count();
            turnOrder.RemoveAt(index);
            turnOrder.Insert(std::max(0, std::min(index + places, count - 1)), combatant);
        } else {
            // A combatant without an entry in `turnOrder` has its change passed to the action
            // handler, in the same number of places.
            Qarn::Battle()->Actions()->ChangeOrderFromUser(combatant, places);
        }
    }
    FireHUDUpdate();
}

void TurnBasedBattle::TurnValuesUpdated() {
    // Other modes are left unsorted: there `OrderChange` moves entries by places without touching
    // their turn values, and a sort by value would lose those moves.
    if (mode == TurnBasedMode::MultiTurns) {
        SortTurnOrder();
        FireHUDUpdate();
    }
}

std::string TurnBasedBattle::GetTurnOrderInfo(Ref<Combatant> combatant, bool usePreview) {
    const int language = CurrentLanguage();
    if (combatant && combatant == selectingCombatant) {
        return turnOrderSelectingInfo.GetOr(language);
    }
    if (mode == TurnBasedMode::MultiTurns) {
        // The length of -1 lets the forecast run on until everybody has come up, so that a slow
        // combatant is found as well. `IndexOf` takes the first appearance, and the place
        // therefore counts turns and not combatants: in S A S B, with S choosing, B is at index 3
        // and gets place 2.
        auto forecast = GetTurnOrder(/*addSelecting=*/true, -1, usePreview);
        if (const int index = forecast.IndexOf(combatant); index >= 0) {
            // The places count from the first combatant after the one that is choosing. Without one, the forecast
            // starts with the next to act, which is place 0 and not -1.
            const int first = TurnOrderIsAlive(selectingCombatant) ? 1 : 0;
            return TextHelper::GetCounter(turnOrderCounter, std::max(0, index - first));
        }
    } else {
        for (int i = 0; i < turnOrder.Count(); ++i) {
            if (TurnOrderIsAlive(turnOrder[i]) && turnOrder[i] == combatant) {
                return TextHelper::GetCounter(turnOrderCounter, i);
            }
        }
    }
    return turnOrderNoneInfo.GetOr(language);
}

List<Ref<Combatant>> TurnBasedBattle::GetTurnOrder(bool addSelecting, int maximumLength, bool usePreview) {
    List<Ref<Combatant>> result;
    const bool selectingAlive = TurnOrderIsAlive(selectingCombatant);
    if (addSelecting && selectingAlive) {
        result.Add(selectingCombatant);
    }
    if (mode != TurnBasedMode::MultiTurns) {
        // A limit that the order reaches leaves one slot for the choosing combatant: with a limit
        // of 5 and 8 entries, 4 are examined. Dead or removed entries among them are skipped
        // without a replacement, so the result can be shorter than the limit.
        const int examined =
            maximumLength < 0 || turnOrder.Count() < maximumLength ? turnOrder.Count() : std::max(0, maximumLength - 1);
        for (int i = 0; i < examined; ++i) {
            auto combatant = turnOrder[i];
            if (!TurnOrderIsAlive(combatant)) {
                continue;
            }
            if (TurnOrderHasPreview(combatant, usePreview)) {
                auto preview = combatant->Status()->Preview();
                if (preview->removeTurn) {
                    continue;
                }
                // In this mode the scratch value is no turn value but a mark that the entry still
                // has to move. The moves wait until the list is complete, because their places
                // refer to the whole result.
                combatant->Battle()->SetTurnValueDummy(preview->turnValueChange);
            }
            result.Add(combatant);
        }
        if (usePreview) {
            // The choosing combatant leads the result with the scratch value it was left with, since only the
            // entries of the order are given theirs above: it moves by its change only where that is not 0.
            // Each round moves one entry by its change and clears it, so this ends.
            for (bool moved = true; moved;) {
                moved = false;
                for (int j = 0; j < result.Count(); ++j) {
                    auto combatant = result[j];
                    if (!combatant->Status()->PreviewAvailable() || combatant->Battle()->TurnValueDummy() == 0.0f) {
                        continue;
                    }
                    // Cleared before the move, or the scan would find the same entry again and
                    // never end. Take A B C, where B changes by 1 and C by -2: B moves first,
                    // giving A C B, then C goes to max(0, 1 - 2) = 0, giving C A B.
                    combatant->Battle()->SetTurnValueDummy(0.0f);
                    const int places = ToInt(combatant->Status()->Preview()->turnValueChange);
                    const int count = result.Count();
                    result.RemoveAt(j);
                    result.Insert(std::max(0, std::min(j + places, count - 1)), combatant);
                    moved = true;
                    // The move has shifted the indices, so the scan starts again from the front.
                    break;
                }
            }
        }
        return result;
    }

    List<Ref<Combatant>> working;
    // The choosing combatant takes part in the simulation even when `addSelecting` is false, since
    // its next turn competes with the others. The flag only decides whether it is listed at the
    // head.
    if (selectingAlive) {
        // From its own turn value, as the real turns left it, and not from what a forecast before left in its scratch
        // value: an inverted forecast takes that value from every other wait.
        selectingCombatant->Battle()->SetTurnValueDummy(selectingCombatant->Battle()->TurnValue());
        working.Add(selectingCombatant);
    } else if (!turnOrder.IsEmpty()) {
        result.Add(turnOrder[0]);
    }
    for (auto combatant : turnOrder) {
        if (!TurnOrderIsAlive(combatant)) {
            continue;
        }
        auto battle = combatant->Battle();
        if (TurnOrderHasPreview(combatant, usePreview)) {
            auto preview = combatant->Status()->Preview();
            // The real turn value stays untouched. With a value of 40 and a previewed change of 15
            // the forecast starts from 25; a removed turn starts from 0.
            battle->SetTurnValueDummy(preview->removeTurn ? 0.0f : battle->TurnValue() - preview->turnValueChange);
        } else {
            battle->SetTurnValueDummy(battle->TurnValue());
        }
        working.Add(combatant);
    }
    if (working.IsEmpty()) {
        return result;
    }
    // The leader has used its turn, so its value starts again from 0. An inverted order skips this
    // because the forecast step needs the leader's remaining wait and replaces it itself.
    if (!invertTurnOrder) {
        working[0]->Battle()->SetTurnValueDummy(0.0f);
    }
    List<Ref<Combatant>> seen;
    seen.Add(working[0]);
    // A forecast of single turns stops at the setting even when somebody never comes first.
    const int steps = Engine::Limits().turnOrderForecastSteps;
    for (int step = 0; step < steps; ++step) {
        // With a limit, the length of the result ends the loop. Without one it ends when `seen`,
        // which holds each combatant once, is as long as `working`; fast combatants may be listed
        // several times by then.
        if (maximumLength >= 0 ? result.Count() >= maximumLength : seen.Count() >= working.Count()) {
            break;
        }
        MultiTurnsOrderForecast(working, usePreview);
        result.Add(working[0]);
        seen.AddUnique(working[0]);
        if (!invertTurnOrder) {
            working[0]->Battle()->SetTurnValueDummy(0.0f);
        }
    }
    return result;
}

void TurnBasedBattle::MultiTurnsOrderForecast(List<Ref<Combatant>>& list, bool usePreview) {
    // The inverted branch reads `list[0]`, which an empty list does not have.
    if (list.IsEmpty()) {
        return;
    }
    auto formula = Qarn::Formulas()->Get(turnFormulaID);
    auto turn = [&](Ref<Combatant> combatant) {
        FormulaCall call(initialValueTurn, combatant, combatant);
        return TurnOrderHasPreview(combatant, usePreview) ? formula->CalculatePreview(call) : formula->Calculate(call);
    };
    if (invertTurnOrder) {
        // The front entry must be the one whose turn it is. Its wait passes for all the others,
        // and then it gets a new wait from the formula. Waits of 3, 5 and 9 become 4, 2 and 6 when
        // the formula gives 4.
        const float acting = list[0]->Battle()->TurnValueDummy();
        for (int i = 1; i < list.Count(); ++i) {
            list[i]->Battle()->SetTurnValueDummy(list[i]->Battle()->TurnValueDummy() - acting);
        }
        list[0]->Battle()->SetTurnValueDummy(turn(list[0]));
    } else {
        for (auto combatant : list) {
            combatant->Battle()->SetTurnValueDummy(combatant->Battle()->TurnValueDummy() + turn(combatant));
        }
    }
    list.Sort(
        DummyTurnSorter{invertTurnOrder, turnUseSecondaryCheck ? turnSecondaryFormulaID : -1, initialValue2nd, false});
}

// What abilities and items do to the order

void TurnBasedOrderChanges::SetData(Ref<DataObject> data) {
    // The base reads the stored fields first, so that an older `orderChange` number can then
    // replace them. A number of 3 becomes `changeOrder` with a fixed value of 3; 0 changes
    // nothing.
    BaseData::SetData(data);
    static const DataKey kOrderChange("orderChange");
    int older = 0;
    if (data->Get(kOrderChange, older) && older != 0) {
        changeOrder = true;
        changeValue = Make<FloatValue>(static_cast<float>(older));
    }
}

void TurnBasedOrderChanges::Use(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                                Ref<SelectedDataHandler> selectedData) {
    auto system = Qarn::Battle()->System();
    if (!system) {
        return;
    }
    // Removal wins over a move. `changeValue` has no default object, hence the check for it beside
    // the flag.
    if (removeTurnOrder) {
        system->RemoveFromOrder(target);
    } else if (changeOrder && changeValue) {
        const float value = changeValue->GetValue(user, target, localVariables, selectedData);
        system->OrderChange(target, ValueHelper::GetRounded(value, changeRounding));
    }
}

void TurnBasedOrderChanges::Preview(Ref<StatusPreview> preview, Ref<Combatant> user, Ref<Combatant> target,
                                    Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    if (removeTurnOrder) {
        preview->removeTurn = true;
    } else if (changeOrder && changeValue) {
        const float value = changeValue->GetValue(user, target, localVariables, selectedData);
        // Uses the same value and rounding as `Use`, so forecast and result agree for the same
        // inputs. The change is assigned and not added up: a preview holds the last one written to
        // it.
        preview->turnValueChange = ValueHelper::GetRounded(value, changeRounding);
    }
}

}  // namespace QarnFramework
