/*
 * Checks which combatant Group::GetOffsetGroup gives when it steps through a party of three, both
 * for members and for a combatant outside the list.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"

namespace QarnFramework {
namespace {

List<Ref<Combatant>> Party(int count) {
    List<Ref<Combatant>> party;
    for (int i = 0; i < count; ++i) {
        party.Add(Make<Combatant>());
    }
    return party;
}

TEST(GroupOffsetTest, StepsPastEitherEndLandOnTheOtherEndOnce) {
    const auto party = Party(3);
    struct Case {
        int from, offset, expected, cycles;
    };
    // What goes past an end is dropped, not carried round: 0 by 5 gives index 0, where a remainder
    // would give 5 % 3 = 2. It also counts as one cycle, however far past it goes.
    for (auto [from, offset, expected, cycles] :
         {Case{2, 1, 0, 1}, Case{0, -1, 2, 1}, Case{0, 5, 0, 1}, Case{1, 1, 2, 0}, Case{0, -7, 2, 1}}) {
        int counted = 0;
        EXPECT_EQ(Group::GetOffsetGroup(party[from], offset, party, counted), party[expected])
            << "from " << from << " by " << offset;
        EXPECT_EQ(counted, cycles) << "from " << from << " by " << offset;
    }
}

TEST(GroupOffsetTest, AStrangerCountsFromBeforeTheFirstAndAnEmptyListGivesNone) {
    const auto party = Party(3);
    const auto stranger = Make<Combatant>();
    EXPECT_EQ(Group::GetOffsetGroup(stranger, 1, party), party[0]);
    // A stranger counts as index -1, so an offset of 0 is still below the start and gives the
    // last.
    EXPECT_EQ(Group::GetOffsetGroup(stranger, 0, party), party[2]);
    EXPECT_TRUE(Group::GetOffsetGroup(party[0], 1, {}).IsNull());
}

}  // namespace
}  // namespace QarnFramework
