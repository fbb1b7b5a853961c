/*
 * Spends points on status values through the menu part's inputs and checks what is shown, what is
 * previewed and what is finally written to the combatant. SetUp gives Ann strength 10, magic 4 and
 * a pool of 3 points, and Open shows the project's first screen with the part alone on it. Step
 * changes an input and reports it to the part, which keeps the edits to itself until an accept
 * ends the spending. The tests therefore compare base values and pool before and after the screen
 * closes.
 */
#include "framework/menu/parts/status_value_distribution_menu_part.h"

#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value_distribution.h"
#include "framework/gui/inputs/number_value_inputs.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {
namespace {

using Menu::Parts::StatusValueDistributionMenuPart;

/// Points come from the user's pool of points; strength and magic take them, and an accept button ends the spending.
class StatusValueDistributionMenuPartTest : public MenuPartsTest {
protected:
    // These positions follow from the order of moreValues in SetUp, behind strength at 0; changing
    // one means changing the other.
    static constexpr int kMagic = 1;
    static constexpr int kPoints = 2;  ///< Consumable, up to the maximum below.
    static constexpr int kPointsMax = 3;

    Ref<StatusValueDistributionMenuPart> part = Make<StatusValueDistributionMenuPart>();
    Ref<Combatant> ann;

    void SetUp() override {
        auto points = Make<StatusValueSetting>("Points");
        points->type = StatusValueType::Consumable;
        points->maxStatusID = kPointsMax;
        moreValues = {Make<StatusValueSetting>("Magic"), points, Make<StatusValueSetting>("Points max")};
        StartParts();
        ann = Member("Ann");
        Set(kStrength, 10);
        Set(kMagic, 4);
        // The maximum is set before the points, since the pool is limited by it.
        Set(kPointsMax, 99);
        Set(kPoints, 3);
        // At the start this reads "0 of 3 spent, 3 left".
        part->message = {"%s of %m spent, % left"};
        part->distributionPoints->statusID = kPoints;
        // The tests address these by position: 0 is strength, 1 is magic and 2 is the accept
        // entry.
        part->input = {Input(kStrength, 1), Input(kMagic, 1), Make<StatusValueDistributionInput>()};
        part->input[2]->type = StatusValueInputType::Accept;
        TestLog::TakeWarnings();
    }

    // The step is how much the value rises for one point, not what a rise costs.
    static Ref<StatusValueDistributionInput> Input(int statusID, int step) {
        auto entry = Make<StatusValueDistributionInput>();
        entry->statusID = statusID;
        entry->changeValue = Make<FloatValue>(static_cast<float>(step));
        return entry;
    }

    // Writes the base and the current value alike, so that the tests can compare either with the
    // same starting number.
    void Set(int statusID, int value) {
        ann->Status()->Get(statusID)->SetBaseValue(value);
        ann->Status()->Get(statusID)->SetValue(value, false, false, false, false, {});
    }
    int Base(int statusID) { return ann->Status()->Get(statusID)->GetBaseValue(); }
    int Value(int statusID) { return ann->Status()->Get(statusID)->GetValue(); }

    /// Opens the project's first screen for Ann, with the part alone on it.
    void Open() {
        screen = Qarn::MenuScreens()->Get(0);
        screen->part = {part};
        screen->SetCombatant(ann);
        screen->Show(Ref<IEventStarter>());
        Settle();
    }

    // Meant for entries 0 and 1; the accept entry holds a button instead of a number.
    Ref<IntValueInput> Number(int index) {
        auto content = As<ValueInputContent>(part->Box()->Content());
        return As<IntValueInput>(content->Input()[index]);
    }

    /// Steps an input up or down as the player would, and reports the change.
    bool Step(int index, int add) {
        // The input decides whether it can move and the part hears of it afterwards, even after a
        // refused step. The result tells whether the value moved.
        const bool stepped = Number(index)->HorizontalChange(add);
        part->ValueInputChanged(index, part->Box());
        return stepped;
    }
};

TEST_F(StatusValueDistributionMenuPartTest, PointsMoveIntoTheValuesAndAreWrittenWhenTheScreenCloses) {
    Open();
    EXPECT_EQ(part->MessageText(), "0 of 3 spent, 3 left");
    EXPECT_TRUE(Step(0, 1));
    EXPECT_TRUE(Step(1, 1));
    EXPECT_EQ(part->MessageText(), "2 of 3 spent, 1 left");
    EXPECT_EQ(Base(kStrength), 10) << "nothing is written while the points are being spent";
    auto preview = part->GetPreview(ann, {});
    ASSERT_TRUE(preview);
    // Strength 10 plus the one point put into it so far; the base value is still 10 at this
    // moment.
    EXPECT_EQ(preview->statusValue->minValue[kStrength], 11) << "the preview shows the distribution";
    EXPECT_FALSE(part->GetPreview(Member("Ben"), {})) << "only for the user";
    // Takes the magic point back, from 5 to its start of 4, so two points are left for strength
    // and the third step below is refused.
    EXPECT_TRUE(Step(1, -1));
    EXPECT_FALSE(Step(1, -1)) << "without canDecreaseStatus the value stays at least where it started";
    EXPECT_TRUE(Step(0, 1));
    EXPECT_TRUE(Step(0, 1));
    EXPECT_FALSE(Step(0, 1)) << "no points left";

    part->ChoiceSelected(0, part->Box());
    Settle();
    EXPECT_EQ(screen->Status(), MenuStatus::Closed);
    // All three points ended in strength: 10 + 3.
    EXPECT_EQ(Base(kStrength), 13);
    EXPECT_EQ(Value(kStrength), 13);
    EXPECT_EQ(Base(kMagic), 4);
    EXPECT_EQ(Value(kPoints), 0) << "the points were taken from the pool";
}

TEST_F(StatusValueDistributionMenuPartTest, WhenAllPointsMustBeSpentAcceptingWaitsForTheLast) {
    part->distributionPoints->useAllPoints = true;
    Open();
    // Kept for the whole test: the same input object has to turn active later, once the last point
    // is spent.
    auto accept = As<ButtonValueInput>(As<ValueInputContent>(part->Box()->Content())->Input()[2]);
    EXPECT_FALSE(part->IsOKButtonActive(part->Box()));
    EXPECT_FALSE(accept->isActive);
    // Tries both ways of accepting, the accept input and the OK choice, while 3 points are still
    // unspent.
    part->ValueInputChanged(2, part->Box());
    part->ChoiceSelected(0, part->Box());
    Settle();
    EXPECT_EQ(screen->Status(), MenuStatus::Opened) << "neither the accept input nor the OK choice ends it";
    for (int point = 0; point < 3; ++point) {
        Step(0, 1);
    }
    EXPECT_TRUE(part->IsOKButtonActive(part->Box()));
    EXPECT_TRUE(accept->isActive);
    part->ValueInputChanged(2, part->Box());
    Settle();
    EXPECT_EQ(screen->Status(), MenuStatus::Closed);
    EXPECT_EQ(Base(kStrength), 13);
}

// With a step of 2 and 3 points a value rises by at most 6; lowering a value below its start yields points.
TEST_F(StatusValueDistributionMenuPartTest, StepsAndLoweringBelowTheStartChangeThePool) {
    part->input[0]->changeValue = Make<FloatValue>(2.0f);
    part->input[1]->canDecreaseStatus = true;
    Open();
    // 10 + 3 points * 2 = 16, the limit before magic gives a point back.
    EXPECT_EQ(Number(0)->realMaximum, 16);
    // Magic falls from 4 to 3 and yields one point, so 3 + 1 = 4 are available and the total grows
    // with them.
    EXPECT_TRUE(Step(1, -1));
    EXPECT_EQ(part->AvailablePoints(), 4);
    EXPECT_EQ(part->MaxPoints(), 4);
    EXPECT_EQ(part->MessageText(), "0 of 4 spent, 4 left");
    for (int point = 0; point < 4; ++point) {
        Step(0, 1);
    }
    // Four points at 2 each lift strength from 10 to 18, past the earlier limit of 16, so the
    // input's maximum has to follow the pool.
    EXPECT_EQ(Number(0)->value, 18);
    part->ChoiceSelected(0, part->Box());
    Settle();
    EXPECT_EQ(Base(kMagic), 3);
    EXPECT_EQ(Base(kStrength), 18);
    // Four points were spent, but one came from magic, so the pool of 3 ends at 0 and not below.
    EXPECT_EQ(Value(kPoints), 0);
}

TEST_F(StatusValueDistributionMenuPartTest, CancellingOrClosingAtOnceLeavesTheUserUnchanged) {
    struct Case {
        bool cancel;
    };
    // Ann is shared by both cases, which works because neither may change her; a value written in
    // the first would show up in the second.
    for (auto [cancel] : {Case{true}, Case{false}}) {
        part = Make<StatusValueDistributionMenuPart>();
        part->allowCancel = true;
        part->distributionPoints->statusID = kPoints;
        part->input = {Input(kStrength, 1)};
        Open();
        Step(0, 1);
        if (cancel) {
            part->Canceled(part->Box());
        } else {
            // Closing the part at once skips the accept, so the point put into strength is dropped
            // with the part.
            part->Close(/*closeImmediately=*/true);
            screen->Close();
        }
        Settle();
        EXPECT_EQ(Base(kStrength), 10) << cancel;
        EXPECT_EQ(Value(kPoints), 3) << cancel;
    }
}

TEST_F(StatusValueDistributionMenuPartTest, PointsFromAPlainNumberAreNotConsumedAndARefreshStartsOver) {
    part->distributionPoints->type = StatusValueDistributionPointsType::Value;
    part->distributionPoints->value = Make<FloatValue>(2.0f);
    Open();
    Step(0, 1);
    // Discards the step above, which gives its point back, so strength starts from 10 again with 2
    // points available.
    part->Refresh();
    EXPECT_EQ(part->AvailablePoints(), 2);
    EXPECT_EQ(Number(0)->value, 10) << "the unapplied edit is dropped";
    Step(0, 1);
    part->ChoiceSelected(0, part->Box());
    Settle();
    EXPECT_EQ(Base(kStrength), 11);
    // The two points came from the plain number, so Ann's own pool keeps its 3.
    EXPECT_EQ(Value(kPoints), 3);
}

}  // namespace
}  // namespace QarnFramework
