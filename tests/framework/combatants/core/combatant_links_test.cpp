/*
 * Checks the lists of combatants that CombatantLinks keeps under string keys, through both the
 * links and a list obtained from them. A key exists only while its list has entries: removing the
 * last one drops the key, after which Get gives null and Count gives 0. While the key lasts, its
 * list stays the same object, so changes made on either side show on the other.
 */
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
    // Remove takes out one entry, not every entry of that combatant, so two adds need two removes.
    links->Change("pack", wolf, ListChangeType::Remove);
    EXPECT_EQ(links->Count("pack"), 1);
    EXPECT_TRUE(links->Contains("pack", wolf));
    links->Change("pack", wolf, ListChangeType::Remove);
    EXPECT_EQ(links->Count("pack"), 0);
    EXPECT_TRUE(links->Get("pack").IsNull());
    EXPECT_FALSE(links->Has());
}

TEST(CombatantLinksTest, SettingReplacesAKeysListAndClearingDropsIt) {
    auto links = Make<CombatantLinks>();
    const auto a = Make<Combatant>();
    const auto b = Make<Combatant>();
    const auto c = Make<Combatant>();
    links->Set("guards", {a, b});
    links->Change("guards", c, ListChangeType::Set);
    EXPECT_EQ(links->Get("guards")->Items(), List<Ref<Combatant>>({c}));
    links->Change("other", a, ListChangeType::Add);
    // Clear drops the whole key whatever combatant is passed: a is not in the list, which holds
    // only c.
    links->Change("guards", a, ListChangeType::Clear);
    EXPECT_EQ(links->Count("guards"), 0);
    EXPECT_TRUE(links->Has());
    links->Clear();
    EXPECT_FALSE(links->Has());
}

// A key's list is the links' own: what the links change under the key its holder sees, and what the holder changes in
// it the links count, until the key lets it go.
TEST(CombatantLinksTest, AKeysListIsTheLinksOwnUntilTheKeyLetsItGo) {
    auto links = Make<CombatantLinks>();
    const auto a = Make<Combatant>();
    const auto b = Make<Combatant>();
    links->Change("pack", a, ListChangeType::Add);
    auto pack = links->Get("pack");
    ASSERT_TRUE(pack);
    links->Change("pack", b, ListChangeType::Add);
    EXPECT_EQ(pack->Items(), List<Ref<Combatant>>({a, b}));
    pack->Remove(a);
    EXPECT_FALSE(links->Contains("pack", a));
    EXPECT_EQ(links->Count("pack"), 1);
    links->Set("pack", {b, a, b});
    EXPECT_EQ(pack->Items(), List<Ref<Combatant>>({b, a, b})) << "a set fills the same list";
    // The source here is the very list being filled, so emptying it before the new entries are
    // copied would lose them.
    links->Set("pack", pack->Items());
    EXPECT_EQ(pack->Items(), List<Ref<Combatant>>({b, a, b})) << "set from the key's own list";
    links->Change("pack", a, ListChangeType::Set);
    EXPECT_EQ(pack->Items(), List<Ref<Combatant>>({a}));
    EXPECT_EQ(links->Get("pack"), pack);
    // The last entry goes, so the key lets go of the list, but pack still refers to it and keeps
    // it usable.
    links->Change("pack", a, ListChangeType::Remove);
    EXPECT_TRUE(links->Get("pack").IsNull());
    pack->Add(b);
    EXPECT_EQ(links->Count("pack"), 0) << "a list that the key let go is the holder's alone";
}

}  // namespace
}  // namespace QarnFramework
