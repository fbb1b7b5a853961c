#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class GroupMembershipTest : public FrameworkTest {
protected:
    void SetUp() override {
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
    }

    static Ref<Combatant> Member(Ref<Group> group) {
        return Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
    }
};

TEST_F(GroupMembershipTest, HidingTwiceNeedsOneShowing) {
    auto group = Make<Group>();
    const auto a = Member(group);
    group->HideMember(a, true);
    group->HideMember(a, true);
    EXPECT_TRUE(group->IsHiddenMember(a));
    group->HideMember(a, false);
    EXPECT_FALSE(group->IsHiddenMember(a));
}

TEST_F(GroupMembershipTest, LeadersAndMemberOrder) {
    auto group = Make<Group>();
    const auto a = Member(group);
    const auto b = Member(group);
    const auto c = Member(group);
    group->SetLeader(c, /*moveOldBack=*/true);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({c, b, a}));
    group->ChangeMemberSort(c, a);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({b, a, c}));
    group->SetLockedLeader(a);
    group->SetLeader(b, false);
    EXPECT_EQ(group->FieldLeader(), a);
}

TEST_F(GroupMembershipTest, DroppedCombatantsAndGroupsAreCollected) {
    Step();
    const int combatants = LiveCount<Combatant>();
    const int groups = LiveCount<Group>();
    {
        auto group = Make<Group>();
        for (int i = 0; i < 3; ++i) {
            Member(group);
        }
        group->SetLeader(group->MemberAt(2), /*moveOldBack=*/true);
    }
    Step();
    EXPECT_EQ(LiveCount<Combatant>(), combatants);
    EXPECT_EQ(LiveCount<Group>(), groups);
}

TEST_F(GroupMembershipTest, AGroupsOwnValuesSurviveASaveAndAMissingGUIDIsMadeAnew) {
    auto group = Make<Group>(/*factionID=*/2);
    group->SetSizeLimit(4);
    group->SetFormation(0);
    const auto saved = group->SaveGame();

    auto loaded = Make<Group>(saved);
    loaded->LoadMembers(saved, /*loadPositions=*/false);
    EXPECT_EQ(loaded->GUID(), group->GUID());
    EXPECT_EQ(loaded->FactionID(), 2);
    EXPECT_EQ(loaded->SizeLimit(), 4);
    EXPECT_TRUE(loaded->IsFormation(0));
    EXPECT_FALSE(loaded->HasLoot());
    EXPECT_TRUE(loaded->GetGroup().IsEmpty());

    saved->Remove<std::string>("guid");
    const auto renamed = Make<Group>(saved);
    EXPECT_FALSE(renamed->GUID().empty());
    EXPECT_NE(renamed->GUID(), group->GUID());
}

List<std::string> GUIDs(const List<Ref<Combatant>>& list) {
    return list.Map([](Ref<Combatant> combatant) { return combatant->GUID(); });
}

TEST_F(GroupMembershipTest, EveryListOfTheMembersSurvivesASave) {
    auto group = Make<Group>(/*factionID=*/1);
    const auto a = Member(group);
    const auto b = Member(group);
    const auto c = Member(group);
    group->ChangeBattleSort(c, a);
    group->LockBattleMember(b, true);
    group->HideMember(a, true);
    group->SetLockedLeader(b);
    group->ChangeVisualSorting(0, 2);
    ASSERT_EQ(group->GetBattle(), List<Ref<Combatant>>({c, b}));
    const auto saved = group->SaveGame();

    auto loaded = Make<Group>(saved);
    loaded->LoadMembers(saved, /*loadPositions=*/false);
    EXPECT_EQ(GUIDs(loaded->GetGroup()), GUIDs({a, b, c}));
    EXPECT_EQ(GUIDs(loaded->GetBattle()), GUIDs({c, b}));
    EXPECT_EQ(GUIDs(loaded->GetLockedBattle()), GUIDs({b}));
    EXPECT_EQ(GUIDs(loaded->GetHiddenGroup()), GUIDs({a}));
    EXPECT_EQ(loaded->FieldLeader()->GUID(), b->GUID());
    List<Ref<Combatant>> shown = loaded->GetGroup();
    loaded->SortVisual(shown);
    EXPECT_EQ(GUIDs(shown), GUIDs({b, c, a}));
    for (auto member : loaded->GetGroup()) {
        EXPECT_EQ(member->Group(), loaded);
    }
}

TEST_F(GroupMembershipTest, QueriesFallBackToTheFirstEntryAndCountHiddenMembersApart) {
    auto group = Make<Group>();
    EXPECT_TRUE(group->MemberAt(0).IsNull());
    EXPECT_FALSE(group->AllDeadNonBattle());
    EXPECT_EQ(group->AverageLevel(), 1);
    EXPECT_EQ(group->AverageTurn(), 0);
    EXPECT_FLOAT_EQ(group->AverageActionBar(), 0.0F);

    const auto a = Member(group);
    const auto b = Member(group);
    EXPECT_EQ(group->MemberAt(7), a);
    EXPECT_EQ(group->BattleMemberAt(-1), a);
    EXPECT_TRUE(group->AllDeadNonBattle()) << "every member fights";
    EXPECT_TRUE(group->GetNonBattle().IsEmpty());

    group->HideMember(b, true);
    EXPECT_EQ(group->GetBattle(), List<Ref<Combatant>>({a}));
    EXPECT_TRUE(group->IsNonBattleMember(b));
    EXPECT_TRUE(group->GetNonBattle().IsEmpty()) << "hidden members are not offered";
    EXPECT_EQ(group->GetGroupWithoutHidden(), List<Ref<Combatant>>({a}));
    EXPECT_EQ(group->GetFirstNonHiddenMember(), a);
    EXPECT_EQ(group->GetNextInLine(a, 1, /*battleGroup=*/false), b);
    EXPECT_EQ(group->GetNextInLine(b, 1, /*battleGroup=*/false), group->Leader());
}

}  // namespace
}  // namespace QarnFramework
