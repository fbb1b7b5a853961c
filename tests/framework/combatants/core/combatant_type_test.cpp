/*
 * Checks the calls by which a combatant type answers questions about its place in a tree of types,
 * read from the isSubType and parentTypeID fields. The fixture opens a project, fills the registry
 * up to four types and links them; each test then asks single types for their parent, root, path
 * and sub types. The second test asks each of the four types in turn whether it belongs in a list
 * drawn below a given parent.
 */
#include "framework/combatants/core/combatant_type.h"

#include "framework/combatants/core/type_registries.h"
#include "framework/core/qarn.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class CombatantTypeTest : public FrameworkTest {
protected:
    /// A root A (0) with a child B (1) and a grandchild C (2), and D (3), which names itself as its parent.
    void SetUp() override {
        Edit();
        Start();
        types = Qarn::CombatantTypes();
        while (types->Count() < 4) {
            types->Add();
        }
        // Both fields are set for each link, the flag and the parent's id. Type 0 gets neither and
        // so serves as the root.
        for (auto [id, parent] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 3}}) {
            types->Get(id)->isSubType = true;
            types->Get(id)->parentTypeID = parent;
        }
    }

    Ref<CombatantTypesSettings> types;
};

TEST_F(CombatantTypeTest, WalksUpTheTreeStopAtTheRoot) {
    const auto c = types->Get(2);
    EXPECT_EQ(c->ParentType(), 1);
    EXPECT_EQ(c->RootType(), 0);
    EXPECT_TRUE(c->IsSubTypeOf(0));
    EXPECT_TRUE(c->IsSubTypeOf(1));
    EXPECT_FALSE(c->IsSubTypeOf(2)) << "no type is a sub type of itself";
    // The answer is the type one step below the given one on the way down to C. Below 0 that is 1,
    // below -1 it is the root 0, and 3 is not on C's path, so nothing (-1) comes back.
    EXPECT_EQ(c->GetParentTypeAfter(0), 1);
    EXPECT_EQ(c->GetParentTypeAfter(-1), 0);
    EXPECT_EQ(c->GetParentTypeAfter(3), -1);
    EXPECT_EQ(c->GetTypePath(), List<int>({0, 1, 2}));
    List<int> held{9};
    c->AddTypePath(held);
    EXPECT_EQ(held, List<int>({0, 1, 2, 9})) << "the chain goes in front";
    List<int> withRoot{0};
    c->AddTypePath(withRoot);
    EXPECT_EQ(withRoot, List<int>({1, 2, 0})) << "a parent already listed ends the chain";
    EXPECT_TRUE(types->Get(0)->HasSubTypes());
    EXPECT_FALSE(c->HasSubTypes());

    const auto d = types->Get(3);
    EXPECT_EQ(d->ParentType(), -1) << "a type that names itself is a root";
    EXPECT_EQ(d->RootType(), 3);
    EXPECT_FALSE(d->HasSubTypes());
}

TEST_F(CombatantTypeTest, EachLevelOfATreeViewListsTheBranchesBelowIt) {
    const struct {
        // A parent is listed together with its direct children, so 0 gives 0 and 1 but not the
        // grandchild 2. With -1 the roots are listed, which include the self-parented 3, and -2
        // lists every type.
        int parentID;
        List<int> listed;
    } cases[] = {{-1, {0, 3}}, {0, {0, 1}}, {1, {1, 2}}, {-2, {0, 1, 2, 3}}};
    for (const auto& test : cases) {
        List<int> list;
        for (int id = 0; id < 4; ++id) {
            types->Get(id)->AddTypeToList(test.parentID, list);
        }
        EXPECT_EQ(list, test.listed) << "below " << test.parentID;
    }
}

}  // namespace
}  // namespace QarnFramework
