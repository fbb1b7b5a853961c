#include "framework/combatants/core/combatant_links.h"

#include "framework/combatants/core/combatant.h"

namespace QarnFramework {
namespace {

TEST(CombatantLinksTest, AddingTwiceListsTwiceAndRemovingTheLastDropsTheKey) {
    auto links = Make<CombatantLinks>();
    const auto wolf = Make<Combatant>();
    EXPECT_FALSE(links->Has());
    links->Change("pack", wolf, ListChangeType::Add);
    links->Change("pack", wolf, ListChangeType::Add);
    EXPECT_EQ(links->Count("pack"), 2);
    links->Change("pack", wolf, ListChangeType::Remove);
    EXPECT_EQ(links->Count("pack"), 1);
    EXPECT_TRUE(links->Contains("pack", wolf));
    links->Change("pack", wolf, ListChangeType::Remove);
    EXPECT_EQ(links->Count("pack"), 0);
    EXPECT_TRUE(links->Get("pack").IsEmpty());
    EXPECT_FALSE(links->Has());
}

TEST(CombatantLinksTest, SettingReplacesAKeysListAndClearingDropsIt) {
    auto links = Make<CombatantLinks>();
    const auto a = Make<Combatant>();
    const auto b = Make<Combatant>();
    const auto c = Make<Combatant>();
    links->Set("guards", {a, b});
    links->Change("guards", c, ListChangeType::Set);
    EXPECT_EQ(links->Get("guards"), List<Ref<Combatant>>({c}));
    links->Change("other", a, ListChangeType::Add);
    links->Change("guards", a, ListChangeType::Clear);
    EXPECT_EQ(links->Count("guards"), 0);
    EXPECT_TRUE(links->Has());
    links->Clear();
    EXPECT_FALSE(links->Has());
}

}  // namespace
}  // namespace QarnFramework
