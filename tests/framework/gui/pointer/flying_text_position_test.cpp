/*
 * Places flying texts from a list of positions and checks where they land in the world. Spots
 * gives entry i the offset x = i, so the x of a text tells which entry was used. The tests cover
 * the order of the entries, its reset, random offsets, an empty list and data in an older form.
 * The last test chooses settings by the side a combatant is on, which rests on the two factions
 * that SetUp registers before Start.
 */
#include "framework/gui/pointer/flying_text_position.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/pointer/flying_text.h"
#include "framework/gui/pointer/flying_text_group.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// Positions one metre apart along x, without spread.
Ref<FlyingTextPositionSettings> Spots(int count) {
    auto settings = Make<FlyingTextPositionSettings>();
    // Whatever the settings begin with is dropped, so that entry 0 is at x = 0 and Spots(0) has no
    // entry at all.
    settings->position.Clear();
    for (int index = 0; index < count; index++) {
        auto spot = Make<FlyingTextPosition>();
        spot->baseOffset = Vector3(static_cast<float>(index), 0, 0);
        settings->position.Add(spot);
    }
    return settings;
}

class FlyingTextPositionTest : public FrameworkTest {
protected:
    void SetUp() override {
        auto factions = Make<FactionsSettings>();
        factions->data = {Make<FactionSetting>("Heroes"), Make<FactionSetting>("Bandits")};
        SetData(SettingsKind::FactionsSettings, factions);
        Start();
        // A handler is added only where Start has not made one, because Member creates its
        // combatants through it.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
    }

    static Ref<Combatant> Member(Ref<Group> group) {
        return Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
    }

    /// Where the next text of the scene object appears, in x.
    static float NextX(Ref<FlyingTextPositionSettings> settings, Ref<WorldObject> at) {
        return settings->CreateFlyingText(at)->Object()->GetTransform()->Position().x;
    }
};

TEST_F(FlyingTextPositionTest, OrderedPositionsGoRoundAndStartOverAfterTheResetTime) {
    auto settings = Spots(3);
    settings->usePositionOrder = true;
    auto at = Make<WorldObject>("Target");
    at->GetTransform()->SetPosition({10, 0, 0});
    List<float> xs;
    // Five texts over three entries use 0, 1, 2, 0 and 1, added to the target's x of 10.
    for (int text = 0; text < 5; text++) {
        xs.Add(NextX(settings, at));
    }
    EXPECT_EQ(xs, List<float>({10, 11, 12, 10, 11}));
    // This sixth text uses entry 2, so the part below begins at entry 0 without needing a reset.
    EXPECT_EQ(settings->CreateFlyingText(at)->Object()->Name(), "_FlyingText");

    settings->resetOrder = true;
    xs.Clear();
    xs.Add(NextX(settings, at));
    // A pause of 0.3 seconds keeps the order and gives entry 1. After the pause of 0.6 seconds
    // entry 0 returns, where an order that simply went on would give 12.
    StepSeconds(0.3f);
    xs.Add(NextX(settings, at));
    StepSeconds(0.6f);
    xs.Add(NextX(settings, at));
    EXPECT_EQ(xs, List<float>({10, 11, 10})) << "0.6 seconds later the order starts over";
}

TEST_F(FlyingTextPositionTest, EachCombatantKeepsItsOwnOrder) {
    auto settings = Spots(2);
    settings->usePositionOrder = true;
    auto group = Make<Group>();
    auto a = Member(group);
    auto b = Member(group);
    auto at = Make<WorldObject>("Target");
    auto x = [&](Ref<Combatant> combatant) {
        return settings->CreateFlyingText(combatant, at)->Object()->GetTransform()->Position().x;
    };
    // A braced list is evaluated from left to right, so the calls run as written. With one order
    // shared by both combatants the result would be 0, 1, 0, 1, 0.
    EXPECT_EQ(List<float>({x(a), x(a), x(b), x(a), x(b)}), List<float>({0, 1, 0, 0, 1}));
}

TEST_F(FlyingTextPositionTest, TextsAreSpreadAtRandomAtTheChildAndMayFollowIt) {
    auto settings = Spots(2);
    // From and to are equal in z, so that axis comes out as 2 whatever is drawn.
    settings->position[1]->randomOffsetFrom = Vector3(-1, 0, 2);
    settings->position[1]->randomOffsetTo = Vector3(1, 4, 2);
    settings->posChild = "Head";
    settings->mountText = true;
    auto body = Make<WorldObject>("Body");
    auto head = Make<WorldObject>("Head");
    head->GetTransform()->SetParent(body->GetTransform());
    head->GetTransform()->SetPosition({0, 2, 0});
    // The first draw picks the entry: 0.9 of two entries is index 1. The others place the text
    // between the two offsets: 1 gives x = 1, 0.25 of the way from 0 to 4 gives y = 1, and 0 gives
    // z = 2. To this come the entry's own x of 1 and the head's y of 2.
    Draws({0.9f, 1, 0.25f, 0});
    auto text = settings->CreateFlyingText(body)->Object();
    EXPECT_EQ(text->GetTransform()->Position(), Vector3(1 + 1, 2 + 1, 2));
    EXPECT_EQ(text->GetTransform()->Parent(), head->GetTransform());

    // Without entries the offset is zero and the text appears at the object itself.
    auto none = Spots(0);
    EXPECT_EQ(none->GetPosition({}), Vector3());
    EXPECT_EQ(none->CreateFlyingText(head)->Object()->GetTransform()->Position(), Vector3(0, 2, 0));
}

TEST_F(FlyingTextPositionTest, OlderDataWithASinglePositionBecomesTheFirstEntry) {
    auto data = Make<DataObject>();
    // The older form has baseOffset at the top level instead of inside a list entry, and
    // localSpace as a plain flag. SetData moves both to their present places.
    data->Set("baseOffset", List<float>({1, 2, 3}));
    data->Set("localSpace", true);
    auto settings = Make<FlyingTextPositionSettings>();
    settings->SetData(data);
    ASSERT_EQ(settings->position.Count(), 1);
    EXPECT_EQ(settings->position[0]->baseOffset, Vector3(1, 2, 3));
    EXPECT_TRUE(settings->localSpace->localSpace);
}

TEST_F(FlyingTextPositionTest, TheFirstGroupThatTakesTheCombatantsSideShowsItsText) {
    // A sympathy of -50 is what makes faction 1 the enemy of faction 0; the group numbers asserted
    // below depend on it.
    FactionHandler::Instance()->ChangeSympathy(1, 0, -50, SimpleOperator::Set);
    auto player = Member(Qarn::Game()->ActiveGroup());
    auto ally = Member(Make<Group>(/*factionID=*/0));
    auto enemy = Member(Make<Group>(/*factionID=*/1));
    ASSERT_EQ(BaseFlyingTextGroup::GetGroup(player), 0);
    ASSERT_EQ(BaseFlyingTextGroup::GetGroup(ally), 1);
    ASSERT_EQ(BaseFlyingTextGroup::GetGroup(enemy), 2);

    auto enemiesOnly = Make<FlyingTextGroup<FlyingTextPositionSettings>>();
    // The enemy flag keeps its default, so this group takes enemies and nobody else.
    enemiesOnly->player = enemiesOnly->ally = false;
    auto everyone = Make<FlyingTextGroup<FlyingTextPositionSettings>>();
    // Both groups take an enemy, so the order of the list decides: Find returns the settings of
    // the first match.
    List<Ref<FlyingTextGroup<FlyingTextPositionSettings>>> groups = {enemiesOnly, everyone};
    EXPECT_EQ(FlyingTextGroup<FlyingTextPositionSettings>::Find(groups, enemy), enemiesOnly->settings);
    EXPECT_EQ(FlyingTextGroup<FlyingTextPositionSettings>::Find(groups, player), everyone->settings);
    // Now neither group takes an ally, and Find has nothing to return.
    everyone->ally = false;
    EXPECT_FALSE(FlyingTextGroup<FlyingTextPositionSettings>::Find(groups, ally));
    // The sides are numbered 0 to 2; a number beyond them is refused even by a group that takes
    // players and enemies.
    EXPECT_FALSE(everyone->CheckCombatant(3));
}

}  // namespace
}  // namespace QarnFramework
