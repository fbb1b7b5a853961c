/*
 * Checks the player handler, which keeps the player's groups by id and knows which of them is
 * active. The tests follow the groups through being made, replaced, removed, saved and loaded, and
 * after each change ask whether the active group is still the one stored under the active id.
 * Group 0 is what the handler falls back on, so it has to exist at all times.
 */
#include "framework/game/state/player_handler.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class PlayerHandlerTest : public FrameworkTest {
protected:
    void SetUp() override {
        Start();
        // The game handler owns the player handler, so this can be fetched only after Start.
        players = Qarn::Game()->PlayerHandler();
    }

    // Creating the combatant with a group also makes it a member, which the group sizes below rely
    // on.
    static Ref<Combatant> Member(Ref<Group> group) {
        return Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
    }

    Ref<PlayerHandler> players;
};

TEST_F(PlayerHandlerTest, GroupsAreMadeOnFirstUseAndGroupZeroStays) {
    EXPECT_TRUE(players->GroupExists(0));
    EXPECT_FALSE(players->GroupExists(3));
    // GetGroup makes a missing group, so a mere question about its existence has to go through
    // GroupExists.
    const auto third = players->GetGroup(3);
    EXPECT_TRUE(players->GroupExists(3));
    EXPECT_EQ(players->GetGroupID(third), 3);
    // A group the handler does not hold has the id -1.
    EXPECT_EQ(players->GetGroupID(Make<Group>()), -1);
    EXPECT_TRUE(players->IsPlayerGroup(third));

    // Removing group 0 leaves it in place, as something must remain to become active.
    players->RemoveGroup(0);
    EXPECT_TRUE(players->GroupExists(0));
    players->SetActiveGroup(3);
    EXPECT_TRUE(players->IsActiveGroup(3));
    players->AddGroup(5);
    players->RemoveGroup(5);
    EXPECT_FALSE(players->GroupExists(5));
    // Group 3 was active before group 5 was added and removed, yet group 0 is active now. The
    // earlier choice is not restored.
    EXPECT_TRUE(players->IsActiveGroup(0));
}

TEST_F(PlayerHandlerTest, MembersOfOtherGroupsAreFoundAndThePlayerIsTheLeader) {
    const auto hero = Member(players->ActiveGroup());
    const auto scout = Member(players->GetGroup(2));
    scout->SetRealID(42);
    EXPECT_TRUE(players->IsPlayer(hero));
    EXPECT_FALSE(players->IsPlayer(scout));
    EXPECT_EQ(players->GetMemberFromInactiveGroup(42), scout);
    // The hero belongs to the active group, so a search of the inactive ones must not return it,
    // even with its own id.
    EXPECT_FALSE(players->GetMemberFromInactiveGroup(hero->RealID()) == hero);
}

TEST_F(PlayerHandlerTest, SavedGroupsComeBackWithTheirMembersAndTheActiveOne) {
    Member(players->ActiveGroup());
    Member(players->ActiveGroup());
    Member(players->GetGroup(3));
    players->SetActiveGroup(3);
    const auto data = players->SaveGame();
    EXPECT_EQ(data->GetOr("activeID", -1), 3);
    // Groups are saved under their ids written as text, and the active id stands beside them.
    EXPECT_EQ(data->Keys(DataKind::Object), List<std::string>({"0", "3"}));

    // Init leaves just a fresh group 0, so whatever is found after the load must have come from
    // the data.
    players->Init();
    EXPECT_FALSE(players->GroupExists(3));
    players->LoadGame(data);
    EXPECT_TRUE(players->IsActiveGroup(3));
    EXPECT_EQ(players->GetGroup(0)->Size(), 2);
    EXPECT_EQ(players->GetGroup(3)->Size(), 1);
}

TEST_F(PlayerHandlerTest, TheActiveGroupIsTheOneStoredForTheActiveIDAfterEveryChange) {
    // Kept to show later that Init makes a new group 0 and does not reuse this one.
    const auto first = players->ActiveGroup();
    EXPECT_EQ(first, players->GetGroup(0));
    players->SetActiveGroup(3);
    EXPECT_EQ(players->ActiveGroup(), players->GetGroup(3)) << "another active group";
    const auto replacement = Make<Group>();
    // The active id stays 3 while the group behind it changes, so a reference held from before
    // would now be out of date.
    players->ReplaceGroup(3, replacement);
    EXPECT_EQ(players->ActiveGroup(), replacement) << "the active group replaced";
    Member(replacement);
    // Saved while group 3 is still active, so that the load at the end has to bring it back after
    // both the removal and Init.
    const auto data = players->SaveGame();
    players->RemoveGroup(3);
    EXPECT_EQ(players->ActiveGroup(), players->GetGroup(0)) << "the active group removed";
    players->Init();
    EXPECT_NE(players->ActiveGroup(), first) << "started afresh";
    EXPECT_EQ(players->ActiveGroup(), players->GetGroup(0));
    players->LoadGame(data);
    EXPECT_EQ(players->ActiveGroup(), players->GetGroup(3)) << "loaded";
    EXPECT_EQ(players->ActiveGroup()->Size(), 1);
}

TEST_F(PlayerHandlerTest, SpawningWithoutAPlayerWarnsAndTheFieldLeaderIsForcedOnce) {
    players->SpawnPlayer(Vector3(), false, 0, false, Vector3(1, 1, 1));
    EXPECT_TRUE(TestLog::TakeWarning("Set a player before spawning it!"));
    players->SetForceFieldLeader(true);
    players->SpawnPlayerAtLastPosition();
    EXPECT_TRUE(TestLog::TakeWarning("Set a player before spawning it!"));
    // The forced leader holds for one spawn, and the attempt uses it up even when it fails for
    // want of a player.
    EXPECT_FALSE(players->ForceFieldLeader());
}

}  // namespace
}  // namespace QarnFramework
