#include "framework/battle/systems/battle_system_test.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// A preview of a use that changes the target's turn, and if asked its speed.
class TurnChangePreview : public Managed, public virtual IPreviewable {
    QARN_DECLARE(TurnChangePreview);

public:
    bool removeTurn = false;
    float turnValueChange = 0.0f;
    int speedID = 0;
    int speed = -1;  ///< The previewed value of `speedID`; -1 leaves it as it is.

    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selection) override {
        auto preview = Make<StatusPreview>(combatant, selection);
        preview->removeTurn = removeTurn;
        preview->turnValueChange = turnValueChange;
        if (speed >= 0) {
            preview->statusValue->minValue[speedID] = speed;
            preview->statusValue->maxValue[speedID] = speed;
        }
        return preview;
    }
};

QARN_CLASS(TurnChangePreview, Managed) {}

namespace {

constexpr int kFormulaSpeed = 0;
constexpr int kFormulaNothing = 1;

class TurnOrderTest : public BattleSystemTest {
protected:
    Ref<Combatant> a, b, x, y;

    /// A (speed 30) and B (11) against X (19) and Y (5), in a turn-based battle of `mode`; nobody chooses yet.
    void StartLine(TurnBasedMode mode) {
        MakeLine(mode);
        StartBattle(BattleSystemType::TurnBased);
    }

    void MakeLine(TurnBasedMode mode) {
        systems->turnBased->mode = mode;
        StartProject();
        a = Fighter("A", 0);
        b = Fighter("B", 1);
        auto monsters = Enemies();
        x = Fighter("X", 2, monsters);
        y = Fighter("Y", 3, monsters);
    }

    static Ref<TurnBasedBattle> TurnBased() { return Qarn::Battle()->SystemSettings()->turnBased; }

    /// Gives the turn values in the order of the line, A B X Y, and lets the order follow them.
    void SetTurnValues(std::initializer_list<float> values) {
        auto value = values.begin();
        for (auto combatant : {a, b, x, y}) {
            combatant->Battle()->SetTurnValue(*value++);
        }
        TurnBased()->TurnValuesUpdated();
    }

    std::string Forecast(int maximumLength, bool usePreview) {
        List<std::string> names;
        for (auto combatant : TurnBased()->GetTurnOrder(/*addSelecting=*/true, maximumLength, usePreview)) {
            names.Add(combatant->GetName());
        }
        return Joined(names);
    }

    static void Preview(Ref<Combatant> combatant, float change, bool removeTurn = false, int speed = -1) {
        auto content = Make<TurnChangePreview>();
        content->turnValueChange = change;
        content->removeTurn = removeTurn;
        content->speedID = kSpeed;
        content->speed = speed;
        combatant->Status()->SelectedShortcutChanged(
            Make<PreviewSelection>(combatant, std::nullopt, As<IPreviewable>(content), /*isTooltip=*/false));
        ASSERT_TRUE(combatant->Status()->PreviewAvailable());
    }

    void ClearPreviews() {
        for (auto combatant : {a, b, x, y}) {
            combatant->Status()->SelectedShortcutChanged({});
        }
    }
};

TEST_F(TurnOrderTest, AClassicForecastLeavesOutRemovedTurnsAndMovesPreviewedOnesByTheirChange) {
    struct Case {
        const char* previews;
        int maximumLength;
        const char* withPreview;
    };
    StartLine(TurnBasedMode::Classic);
    ASSERT_EQ(Forecast(-1, /*usePreview=*/false), "A X B Y");
    const Case cases[] = {
        // X's turn is taken away.
        {"X removed", -1, "A B Y"},
        // A moves two places later; the change is truncated.
        {"A +2.9", -1, "X B A Y"},
        // Both move, one after the other, each from where the first left the list: A to the third place, then Y
        // three places earlier, from the end to the front.
        {"A +2, Y -3", -1, "Y X B A"},
        // Only A and X are looked at for a length of 3 of four; A cannot move past the end of what was looked at.
        {"A +2, Y -3", 3, "X A"},
    };
    for (const auto& [previews, maximumLength, withPreview] : cases) {
        ClearPreviews();
        const std::string name = previews;
        if (name == "X removed") {
            Preview(x, 0.0f, /*removeTurn=*/true);
        } else if (name == "A +2.9") {
            Preview(a, 2.9f);
        } else {
            Preview(a, 2.0f);
            Preview(y, -3.0f);
        }
        EXPECT_EQ(Forecast(maximumLength, /*usePreview=*/true), withPreview) << previews;
        EXPECT_EQ(Forecast(maximumLength, /*usePreview=*/false), maximumLength < 0 ? "A X B Y" : "A X") << previews;
    }
}

TEST_F(TurnOrderTest, AClassicPlaceCountsFromTheNextToActInTheCountingOfTheSettings) {
    StartLine(TurnBasedMode::Classic);
    TurnBased()->turnOrderNoneInfo = {"none"};
    TurnBased()->turnOrderCounter = EnemyCounting::Numbers;
    EXPECT_EQ(TurnBased()->GetTurnOrderInfo(a, false), "1");
    EXPECT_EQ(TurnBased()->GetTurnOrderInfo(y, false), "4");
    TurnBased()->turnOrderCounter = EnemyCounting::Letters;
    EXPECT_EQ(TurnBased()->GetTurnOrderInfo(b, false), "C");
    TurnBased()->turnOrderCounter = EnemyCounting::None;
    EXPECT_EQ(TurnBased()->GetTurnOrderInfo(b, false), "");
    // Out of the order, a combatant has the text for none.
    TurnBased()->RemoveFromOrder(x);
    EXPECT_EQ(TurnBased()->GetTurnOrderInfo(x, false), "none");
}

TEST_F(TurnOrderTest, TheChoosingCombatantLeadsTheForecastAndHasItsOwnInfo) {
    StartLine(TurnBasedMode::Classic);
    for (int frame = 0; frame < 30 && !a->Actions()->IsChoosing(); ++frame) {
        Step();
    }
    ASSERT_EQ(Qarn::Battle()->System()->SelectingCombatant(), a);
    TurnBased()->turnOrderSelectingInfo = {"choosing"};
    TurnBased()->turnOrderCounter = EnemyCounting::Numbers;
    // Of the three still to choose, a length of 3 looks at the first two, after the one choosing.
    EXPECT_EQ(Forecast(3, false), "A X B");
    List<std::string> without;
    for (auto combatant : TurnBased()->GetTurnOrder(/*addSelecting=*/false, 3, false)) {
        without.Add(combatant->GetName());
    }
    EXPECT_EQ(Joined(without), "X B");
    EXPECT_EQ(TurnBased()->GetTurnOrderInfo(a, false), "choosing");
    EXPECT_EQ(TurnBased()->GetTurnOrderInfo(x, false), "1");
    // Its previewed change moves it only where the scratch value it was left with is not 0: the forecast gives one
    // only to the entries of the order, and clears it on each entry it moves.
    Preview(a, 1.0f);
    a->Battle()->SetTurnValueDummy(0.0f);
    EXPECT_EQ(Forecast(-1, true), "A X B Y");
    a->Battle()->SetTurnValueDummy(7.0f);
    EXPECT_EQ(Forecast(-1, true), "X A B Y");
    EXPECT_EQ(a->Battle()->TurnValueDummy(), 0.0f);
    EXPECT_EQ(Forecast(-1, true), "A X B Y") << "moved once, it is left at 0";
}

TEST_F(TurnOrderTest, AChangeOfOrderInMultiTurnsLowersTheTurnValueAndSortsAgain) {
    StartLine(TurnBasedMode::MultiTurns);
    // With a turn formula that adds nothing, the forecast shows the order as it stands.
    TurnBased()->turnFormulaID = kFormulaNothing;
    SetTurnValues({10, 20, 30, 40});
    ASSERT_EQ(Forecast(4, false), "Y X B A");
    TurnBased()->OrderChange(y, 25.0f);
    EXPECT_FLOAT_EQ(y->Battle()->TurnValue(), 15.0f);
    EXPECT_EQ(Forecast(4, false), "X B Y A");
    // Not truncated: a value of 40.5 comes before one of 40.
    x->Battle()->SetTurnValue(40.0f);
    TurnBased()->OrderChange(a, -30.5f);
    EXPECT_FLOAT_EQ(a->Battle()->TurnValue(), 40.5f);
    EXPECT_EQ(Forecast(4, false), "A X B Y");
}

TEST_F(TurnOrderTest, ClassicTurnValuesDoNotReorderTheOrderAndAForbiddingEffectStopsAChange) {
    auto effects = Make<StatusEffectsSettings>();
    effects->data = {Make<StatusEffectSetting>("Rooted")};
    effects->data[0]->noTurnOrderChange = true;
    SetData(SettingsKind::StatusEffectsSettings, effects);
    StartLine(TurnBasedMode::Classic);
    SetTurnValues({10, 20, 30, 40});
    EXPECT_EQ(Forecast(-1, false), "A X B Y") << "only a multi-turn battle sorts again";
    y->Status()->Effects()->Add(0, y, {}, /*force=*/true, /*isAuto=*/false, {}, {}, {});
    ASSERT_TRUE(y->Status()->Effects()->NoTurnOrderChange());
    TurnBased()->OrderChange(y, -3.0f);
    EXPECT_EQ(Forecast(-1, false), "A X B Y");
    TurnBased()->OrderChange(b, -3.0f);
    EXPECT_EQ(Forecast(-1, false), "B A X Y");
}

TEST_F(TurnOrderTest, AMultiTurnForecastStartsFromTheTurnValuesLessThePreviewedChanges) {
    struct Case {
        const char* what;
        int formula;
        int maximumLength;
        const char* withPreview;
        const char* without;
    };
    // A 50, X 40, B 30, Y 20. A comes first and starts again from 0; the next step adds the turn formula to every
    // value. With a formula that adds nothing the others follow by their values.
    const Case cases[] = {
        {"none", kFormulaNothing, 4, "A X B Y", "A X B Y"},
        // B's value less -15 is 45.
        {"B -15", kFormulaNothing, 3, "A B X", "A X B"},
        // A removed turn starts from 0, with A.
        {"B removed", kFormulaNothing, 3, "A X Y", "A X B"},
        // By speed, X's previewed 40 in place of 19: without it A 30, X 59, B 41, Y 25 gives X; A 60, X 19, B 52,
        // Y 30 gives A; A 30, X 38, B 63, Y 35 gives B; A 60 again. With it X comes again after A: A 30, X 80.
        {"X speed 40", kFormulaSpeed, 5, "A X A X B", "A X A B A"},
    };
    StartLine(TurnBasedMode::MultiTurns);
    for (const auto& [what, formula, maximumLength, withPreview, without] : cases) {
        ClearPreviews();
        const std::string name = what;
        if (name == "B -15") {
            Preview(b, -15.0f);
        } else if (name == "B removed") {
            Preview(b, 0.0f, /*removeTurn=*/true);
        } else if (name == "X speed 40") {
            Preview(x, 0.0f, false, 40);
        }
        TurnBased()->turnFormulaID = formula;
        SetTurnValues({50, 30, 40, 20});
        EXPECT_EQ(Forecast(maximumLength, /*usePreview=*/true), withPreview) << what;
        EXPECT_EQ(Forecast(maximumLength, /*usePreview=*/false), without) << what;
    }
}

TEST_F(TurnOrderTest, AnInvertedMultiTurnForecastTakesTheWaitOfWhoeverActsFromTheOthers) {
    StartLine(TurnBasedMode::MultiTurns);
    TurnBased()->invertTurnOrder = true;
    TurnBased()->turnFormulaID = kFormulaSpeed;
    // The lowest wait first: X 1, A 4, B 6, Y 9. X acts and waits its speed 19, the others wait 1 less: A 3, B 5,
    // Y 8, X 19; A acts: B 2, Y 5, X 16, A 30; B: Y 3, B 11, X 14, A 28; Y: Y 5, B 8, X 11, A 25; Y: B 3, Y 5,
    // X 6, A 20; B.
    SetTurnValues({4, 6, 1, 9});
    EXPECT_EQ(Forecast(6, false), "X A B Y Y B");
    // Without a length, until everybody has come first once, X before the first step.
    EXPECT_EQ(Forecast(-1, false), "X A B Y");
}

// The one choosing in an inverted multi-turn battle has had its wait taken from the others already and waits 0, as
// the real turns leave it: the forecast takes that wait from the others, whatever a forecast before left in its
// scratch value, so that it says the same each time it is asked.
TEST_F(TurnOrderTest, AnInvertedForecastTakesTheWaitOfTheOneChoosingFromItsTurnValue) {
    StartLine(TurnBasedMode::MultiTurns);
    TurnBased()->turnFormulaID = kFormulaSpeed;
    for (int frame = 0; frame < 30 && !a->Actions()->IsChoosing(); ++frame) {
        Step();
    }
    ASSERT_EQ(Qarn::Battle()->System()->SelectingCombatant(), a);
    TurnBased()->invertTurnOrder = true;
    // A 0 acts and waits its speed 30: X 1, B 6, Y 9, A 30; X acts and waits 19: B 5, Y 8, X 19, A 29; B: Y 3, B 11,
    // X 14, A 24; Y: Y 5, B 8, X 11, A 21; Y: B 3, Y 5, X 6, A 16; B.
    SetTurnValues({0, 6, 1, 9});
    for (float left : {-50.0f, 0.0f, 40.0f}) {
        a->Battle()->SetTurnValueDummy(left);
        EXPECT_EQ(Forecast(6, false), "A X B Y Y B") << left;
    }
}

TEST_F(TurnOrderTest, AnOrderChangeIsTheRoundedValueOfItsSettingsAndRemovingTakesTheTurn) {
    struct Case {
        Rounding rounding;
        float change;
    };
    const Case cases[] = {
        {Rounding::None, 2.5f}, {Rounding::Ceil, 3.0f}, {Rounding::Floor, 2.0f}, {Rounding::Round, 2.0f}};
    auto changes = Make<TurnBasedOrderChanges>();
    changes->changeOrder = true;
    changes->changeValue = Make<FloatValue>(2.5f);
    // Outside a battle a use changes nothing.
    MakeLine(TurnBasedMode::MultiTurns);
    y->Battle()->SetTurnValue(10.0f);
    changes->Use(a, y, {}, {});
    EXPECT_FLOAT_EQ(y->Battle()->TurnValue(), 10.0f);
    StartBattle(BattleSystemType::TurnBased);
    for (const auto& [rounding, change] : cases) {
        changes->changeRounding = rounding;
        auto preview = Make<StatusPreview>(y, Ref<PreviewSelection>());
        changes->Preview(preview, a, y, {}, {});
        EXPECT_FLOAT_EQ(preview->turnValueChange, change) << EnumName(rounding);
        EXPECT_FALSE(preview->removeTurn);
        y->Battle()->SetTurnValue(10.0f);
        changes->Use(a, y, {}, {});
        EXPECT_FLOAT_EQ(y->Battle()->TurnValue(), 10.0f - change) << EnumName(rounding);
    }
    changes->removeTurnOrder = true;
    auto preview = Make<StatusPreview>(y, Ref<PreviewSelection>());
    changes->Preview(preview, a, y, {}, {});
    EXPECT_TRUE(preview->removeTurn);
    EXPECT_FLOAT_EQ(preview->turnValueChange, 0.0f) << "removing makes no change of value";
    // In a multi-turn battle the removed turn starts again from 0.
    y->Battle()->SetTurnValue(10.0f);
    changes->Use(a, y, {}, {});
    EXPECT_FLOAT_EQ(y->Battle()->TurnValue(), 0.0f);
}

}  // namespace
}  // namespace QarnFramework
