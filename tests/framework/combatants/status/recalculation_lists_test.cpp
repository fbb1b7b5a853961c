#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/requirements/status_requirement.h"
#include "support/framework_test.h"

namespace QarnFramework::Requirements {

/// Notes the combatant's chance bonus and change modifiers each time a bonus asks it, and grants nothing.
class BonusReader : public BaseStatusRequirementType {
    QARN_DECLARE(BonusReader);

public:
    List<float> hitBonus;
    List<float> positiveModifier;
    List<float> negativeModifier;

    bool Check(Ref<Combatant> combatant) override {
        auto status = combatant->Status();
        hitBonus.Add(status->GetHitBonus());
        positiveModifier.Add(status->GetPositiveChangeModifier(0));
        negativeModifier.Add(status->GetNegativeChangeModifier(0));
        return false;
    }

protected:
    void Listen(Ref<Combatant>, Ref<IStatusChanged>, bool) override {}
};

QARN_CLASS(BonusReader, BaseStatusRequirementType) {}

}  // namespace QarnFramework::Requirements

namespace QarnFramework {
namespace {

using Requirements::BonusReader;

class RecalculationListsTest : public FrameworkTest {
protected:
    void SetUp() override {
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
    }
};

// A recalculation collects the bonuses on its own lists and then holds those very lists as the status's, so the next
// one empties them before it collects again: a bonus read during the collection sees only what is collected so far
// (here nothing, as the reading bonus comes first).
TEST_F(RecalculationListsTest, TheStatusHoldsTheListsOnWhichItsLastRecalculationCollected) {
    auto granted = Qarn::StatusBonuses()->Get(0);
    ASSERT_TRUE(granted);
    granted->setting->hitBonus = 5.0f;
    auto modifier = Make<StatusChangeModifier>();
    modifier->statusID = 0;
    modifier->bonusPercent = -30.0f;
    modifier->changeType = ChangeBlock::All;
    granted->setting->statusChangeModifier = {modifier};

    auto reader = Make<BonusReader>();
    auto readingBonus = Make<DifficultyBonus>();
    auto requirement = Make<StatusRequirement>();
    requirement->status = Make<Requirements::StatusRequirementSelection>();
    requirement->status->settings = reader;
    readingBonus->requirement->req = {requirement};
    auto grantingBonus = Make<DifficultyBonus>();  // no requirement: it always counts
    Qarn::Combatants()->Get(0)->bonus->bonuses = {readingBonus, grantingBonus};

    auto hero = Qarn::Combatants()->Create(0, Make<Group>(), /*showNotification=*/false, /*showConsole=*/false);
    auto status = hero->Status();
    reader->hitBonus.Clear();
    reader->positiveModifier.Clear();
    reader->negativeModifier.Clear();
    status->ResetStatus(/*checkDeath=*/false);
    EXPECT_EQ(status->GetHitBonus(), 5.0f);
    EXPECT_EQ(status->GetPositiveChangeModifier(0), 70.0f);
    EXPECT_EQ(status->GetNegativeChangeModifier(0), 70.0f);

    status->ResetStatus(/*checkDeath=*/false);
    // The first reading comes before anything was collected; the second finds the lists of the first recalculation
    // emptied again, where lists of the status's own would still hold 5 and 70.
    EXPECT_EQ(reader->hitBonus, (List<float>{0.0f, 0.0f}));
    EXPECT_EQ(reader->positiveModifier, (List<float>{100.0f, 100.0f}));
    EXPECT_EQ(reader->negativeModifier, (List<float>{100.0f, 100.0f}));
    EXPECT_EQ(status->GetHitBonus(), 5.0f);
    EXPECT_EQ(status->ChanceBonuses()[0], 5.0f);
    EXPECT_EQ(status->PositiveChangeModifiers()[0], 70.0f);

    // The limits are set on the collected lists themselves.
    modifier->bonusPercent = 30.0f;
    status->ResetStatus(/*checkDeath=*/false);
    EXPECT_EQ(status->GetPositiveChangeModifier(0), 100.0f);
    EXPECT_EQ(status->GetNegativeChangeModifier(0), 100.0f);
}

// The lists set on a status are their giver's own, both ways, until a recalculation takes the collected lists again.
// A list that is shorter than the slots, or none, gives no bonus and full changes.
TEST_F(RecalculationListsTest, SetListsAreTheGiversOwnUntilTheNextRecalculation) {
    auto hero = Qarn::Combatants()->Create(0, Make<Group>(), /*showNotification=*/false, /*showConsole=*/false);
    auto status = hero->Status();
    const int values = Qarn::StatusValues()->Count();
    ASSERT_GT(values, 0);
    const float collectedHit = status->GetHitBonus();
    const int hit = static_cast<int>(ChanceBonus::Hit);
    const int escape = static_cast<int>(ChanceBonus::Escape);

    auto chances = Make<SharedList<float>>(List<float>::Filled(kChanceBonusCount, 0.0f));
    auto positive = Make<SharedList<float>>(List<float>::Filled(values, 100.0f));
    auto negative = Make<SharedList<float>>(List<float>::Filled(values, 100.0f));
    status->SetChanceBonuses(chances);
    status->SetPositiveChangeModifiers(positive);
    status->SetNegativeChangeModifiers(negative);
    (*chances)[hit] = collectedHit + 12.0f;
    (*positive)[0] = 40.0f;
    (*negative)[0] = 25.0f;
    EXPECT_EQ(status->GetHitBonus(), collectedHit + 12.0f);
    EXPECT_EQ(status->GetPositiveChangeModifier(0), 40.0f);
    EXPECT_EQ(status->GetNegativeChangeModifier(0), 25.0f);

    status->ChanceBonuses()[escape] = 7.0f;
    status->PositiveChangeModifiers()[0] = 60.0f;
    status->NegativeChangeModifiers()[0] = 80.0f;
    EXPECT_EQ((*chances)[escape], 7.0f);
    EXPECT_EQ((*positive)[0], 60.0f);
    EXPECT_EQ((*negative)[0], 80.0f);

    status->ResetStatus(/*checkDeath=*/false);
    EXPECT_EQ(status->GetHitBonus(), collectedHit);
    EXPECT_EQ(status->GetPositiveChangeModifier(0), 100.0f);
    (*chances)[hit] = 99.0f;
    (*positive)[0] = 1.0f;
    EXPECT_EQ(status->GetHitBonus(), collectedHit) << "the recalculation holds the lists it collected on";
    EXPECT_EQ(status->GetPositiveChangeModifier(0), 100.0f);
    EXPECT_EQ((*chances)[escape], 7.0f) << "and leaves the giver's list as it was";

    status->SetChanceBonuses(Make<SharedList<float>>(List<float>{3.0f}));
    status->SetPositiveChangeModifiers({});
    EXPECT_EQ(status->GetHitBonus(), 3.0f);
    EXPECT_EQ(status->GetGridMoveRangeBonus(), 0.0f);
    EXPECT_EQ(status->GetPositiveChangeModifier(0), 100.0f);
    EXPECT_TRUE(status->PositiveChangeModifiers().IsEmpty());
}

}  // namespace
}  // namespace QarnFramework
