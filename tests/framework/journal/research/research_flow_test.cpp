#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/journal/research/research_test.h"

namespace QarnFramework {
namespace {

/// Counts what a combatant's research announces on its next tick.
struct ResearchAnnouncements {
    int changed = 0;
    int stateChanged = 0;
};

// An item without a duration finishes as it starts and is never counted; a timed one that may be researched again
// starts again from nothing, and one with a limit stays complete at its duration. What the research announces is
// what the last change asked for.
TEST_F(ResearchTest, ItemsFinishByTheirDurationAndLimitAndTheLastChangeDecidesTheAnnouncements) {
    auto once = Topic("Lenses", 0, 10);
    once->limitResearchTimes = false;
    auto timed = Topic("Mirrors", 5);
    timed->limitResearchTimes = false;
    auto twice = Topic("Prisms", 1);
    twice->researchTimes = 2;
    AddTree("Optics", kOptics, {once, timed, twice});
    StartResearchProject();
    auto hero = Researcher({0});
    auto research = hero->Research();
    research->Tick(0);
    ResearchAnnouncements counts;
    NotifyCombatant onChanged = Bind(research, [&counts](Ref<Combatant>) { counts.changed++; });
    Notify onState = Bind(research, [&counts] { counts.stateChanged++; });
    research->Changed() += onChanged;
    research->StateChanged() += onState;

    ItemOf(hero, 0, 0)->StartResearch();
    EXPECT_EQ(ItemOf(hero, 0, 0)->State(), ResearchItemState::Researched);
    EXPECT_EQ(ItemOf(hero, 0, 0)->ResearchCount(), 1);
    EXPECT_EQ(Experience(hero), 5);
    EXPECT_EQ(research->InResearch(), 0);
    research->Tick(0);
    EXPECT_EQ(counts.changed, 1);
    EXPECT_EQ(counts.stateChanged, 1);

    auto mirrors = ItemOf(hero, 0, 1);
    mirrors->StartResearch();
    for (int i = 0; i < 3; i++)
        research->Tick(2);
    EXPECT_EQ(mirrors->State(), ResearchItemState::Researched);
    EXPECT_FLOAT_EQ(mirrors->ProgressValue(), 0);

    auto prisms = ItemOf(hero, 0, 2);
    prisms->StartResearch();
    research->Tick(1);
    prisms->StartResearch();
    research->Tick(1);
    EXPECT_EQ(prisms->State(), ResearchItemState::Complete);
    EXPECT_FLOAT_EQ(prisms->ProgressValue(), 1);

    counts = {};
    mirrors->ResetProgress();
    research->Tick(0);
    EXPECT_EQ(counts.changed, 0);
    EXPECT_EQ(counts.stateChanged, 0);
    EXPECT_EQ(mirrors->ResearchCount(), 0);

    // Progress after an addition takes back the pending announcement of the change.
    counts = {};
    mirrors->StartResearch();
    research->Tick(0);
    counts = {};
    research->AddTree(0, true, false, false);
    research->Tick(1);
    EXPECT_EQ(counts.changed, 0);
    EXPECT_EQ(counts.stateChanged, 1);

    EXPECT_EQ(Qarn::ResearchTrees()->GetName(0, 5), "ResearchTree 0, ResearchItem 5 not found");
    EXPECT_EQ(Qarn::ResearchTrees()->GetDescription(0, 5), "ResearchTree 0, ResearchItem 5 not found");
    EXPECT_EQ(Qarn::ResearchTrees()->GetName(0, 1), "Mirrors");
    EXPECT_EQ(ItemOf(hero, 0, 0)->GetIconTextCode(), "#researchitem.icon0#0#");
}

// The trees that were ever added are what the save says they are, and every tree loaded among them: a save without
// them loads with the trees it holds.
TEST_F(ResearchTest, AddedTreesAreThoseOfTheirSaveKeyAndEveryLoadedTree) {
    AddTree("Optics", kOptics, {Topic("Lenses")});
    StartResearchProject();
    auto empty = Hero()->Research()->SaveGame();
    EXPECT_EQ(empty->GetOr("inResearchCount", -1), 0);
    List<Ref<DataObject>> trees{Make<DataObject>()};
    EXPECT_TRUE(empty->Get("trees", trees));
    EXPECT_TRUE(trees.IsEmpty());
    EXPECT_FALSE(empty->Contains(DataKind::IntArray, "addedTrees"));

    auto saved = Researcher({0})->Research()->SaveGame();
    EXPECT_TRUE(saved->Contains(DataKind::IntArray, "addedTrees"));
    saved->RemoveArray<int>("addedTrees");
    auto loaded = Hero();
    loaded->Research()->LoadGame(saved);
    ASSERT_TRUE(loaded->Research()->HasTree(0));
    EXPECT_TRUE(loaded->Research()->SaveGame()->GetOr("addedTrees", List<int>()) == List<int>{0});

    saved->Set("addedTrees", List<int>{2, 0});
    auto both = Hero();
    both->Research()->LoadGame(saved);
    EXPECT_TRUE(both->Research()->SaveGame()->GetOr("addedTrees", List<int>()) == (List<int>{2, 0}));
}

// A type naming itself as parent is a root; below a root the walks up the tree find each level's representative.
TEST_F(ResearchTest, TypesWalkUpToTheirRootAndStandForThemselvesAtEachLevel) {
    researchTypes->data.Add(Type("Self", -1));
    researchTypes->data[3]->isSubType = true;
    researchTypes->data[3]->parentTypeID = 3;
    StartResearchProject();
    auto self = Qarn::ResearchTypes()->Get(3);
    EXPECT_EQ(self->ParentType(), -1);
    EXPECT_FALSE(self->IsSubTypeOf(3));
    EXPECT_EQ(self->GetTypePath(), List<int>{3});
    auto optics = Qarn::ResearchTypes()->Get(kOptics);
    EXPECT_TRUE(optics->IsSubTypeOf(kScience));
    EXPECT_FALSE(optics->IsSubTypeOf(kOptics));
    EXPECT_EQ(optics->GetParentTypeAfter(kScience), kPhysics);
    EXPECT_EQ(optics->GetParentTypeAfter(-1), kScience);
    EXPECT_EQ(optics->GetParentTypeAfter(3), -1);
    EXPECT_EQ(optics->GetTypePath(), (List<int>{0, 1, 2}));
    EXPECT_EQ(optics->RootType(), 0);
    EXPECT_TRUE(Qarn::ResearchTypes()->Get(kScience)->HasSubTypes());
    EXPECT_FALSE(optics->HasSubTypes());
    for (auto [parent, added] : {std::pair{-1, 0}, {0, 1}, {1, 2}, {2, 2}, {-2, 2}}) {
        List<int> list;
        optics->AddTypeToList(parent, list);
        EXPECT_EQ(list, List<int>{added}) << parent;
    }
    EXPECT_EQ(optics->GetIconTextCode(), "#researchtype.icon2#");
}

}  // namespace
}  // namespace QarnFramework
