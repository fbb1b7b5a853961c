/*
 * These tests drive a combatant's research from end to end: they build trees from topics, load
 * them as a project, then start, tick, cancel, save and remove research and check what is left.
 * The order is fixed by the data: trees are added before StartResearchProject, which reads them,
 * and combatants are made after it. Later changes to a rule are made on the loaded settings
 * instead. A researcher's experience points show what was paid or given back, and the count from
 * InResearch shows which items are running. Time passes only where a test ticks the research
 * itself or steps the game.
 */
#include "engine/scene/world_object.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_file.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/journal/research/research_test.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/drawn_values.h"

namespace QarnFramework {
namespace {

// Follows the points through both items: 15 at first, 15 - 10 = 5 once the lenses start, and 5 - 3
// = 2 once the telescope does. Payment is taken at the start of a research and not when it
// finishes.
TEST_F(ResearchTest, AnItemThatNeedsAnotherWaitsForItAndBothCostTheirPoints) {
    auto lenses = Topic("Lenses", /*seconds=*/5, /*cost=*/10);
    auto telescope = Topic("Telescope", 0, /*cost=*/3);
    Needs(telescope, 0, 0);
    AddTree("Optics", kOptics, {lenses, telescope});
    StartResearchProject();
    auto hero = Researcher({0});
    auto first = ItemOf(hero, 0, 0);
    auto second = ItemOf(hero, 0, 1);
    EXPECT_EQ(first->GetResearchDisplayType(), ResearchDisplayType::Researchable);
    EXPECT_EQ(second->GetResearchDisplayType(), ResearchDisplayType::RequirementsFail);

    // A refused start must leave no trace: the state stays Unresearched and none of the 3 points
    // are taken, although the 15 at hand would cover them.
    second->StartResearch();
    EXPECT_EQ(second->State(), ResearchItemState::Unresearched);
    EXPECT_EQ(Experience(hero), 15);

    first->StartResearch();
    EXPECT_EQ(first->State(), ResearchItemState::InResearch);
    EXPECT_EQ(Experience(hero), 5);
    EXPECT_EQ(hero->Research()->InResearch(), 1);
    for (float progress : {2.0f, 4.0f}) {
        hero->Research()->Tick(2);
        EXPECT_FLOAT_EQ(first->ProgressValue(), progress);
        EXPECT_EQ(first->State(), ResearchItemState::InResearch);
    }
    // The third tick brings 4 + 2 = 6 seconds, past the duration of 5. Progress is held at 5
    // instead of running over, and the finished item leaves the count of running research.
    hero->Research()->Tick(2);
    EXPECT_EQ(first->State(), ResearchItemState::Complete);
    EXPECT_FLOAT_EQ(first->ProgressValue(), 5);
    EXPECT_EQ(hero->Research()->InResearch(), 0);

    // The requirement is tested anew when asked, so completing the lenses is enough to open the
    // telescope. With no duration it goes from Unresearched to Complete inside StartResearch,
    // without a tick, and that completes the tree.
    EXPECT_EQ(second->GetResearchDisplayType(), ResearchDisplayType::Researchable);
    second->StartResearch();
    EXPECT_EQ(second->State(), ResearchItemState::Complete);
    EXPECT_EQ(second->ResearchCount(), 1);
    EXPECT_EQ(Experience(hero), 2);
    EXPECT_TRUE(hero->Research()->IsTreeComplete(0));
    EXPECT_TRUE(hero->Research()->CheckTreeState(0, ResearchTreeStateCheck::Complete));
}

/// Traced, each research says when it is refused, started, paused, goes on and finishes, with what it tested, and an
/// item tells each change of how it shows.
TEST_F(ResearchTest, TheTraceTellsEachResearchAndTheRequirementsItTested) {
    auto lenses = Topic("Lenses", /*seconds=*/2, /*cost=*/10);
    auto telescope = Topic("Telescope");
    Needs(telescope, 0, 0);
    AddTree("Optics", kOptics, {lenses, telescope});
    StartResearchProject();
    auto hero = Researcher({0});
    PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/false, /*tracesControls=*/false, /*tracesResearch=*/true);
    // Asked twice with the same result, the telescope gives one "shows as" line, because a display
    // type is traced only when it differs from the one told last.
    ItemOf(hero, 0, 1)->GetResearchDisplayType();
    ItemOf(hero, 0, 1)->GetResearchDisplayType();
    ItemOf(hero, 0, 0)->GetResearchDisplayType();
    // A start tests the requirements again and writes its own "tested" line before the outcome, so
    // the refused telescope and the started lenses add two lines each.
    ItemOf(hero, 0, 1)->StartResearch();
    ItemOf(hero, 0, 0)->StartResearch();
    // The second call adds nothing, since the pause is already told. The next tick ends it, which
    // writes "goes on" ahead of "finished": the 2 seconds ticked are the whole duration of the
    // lenses.
    hero->Research()->TracePause();
    hero->Research()->TracePause();
    hero->Research()->Tick(2);
    // Tracing is switched off before the log is read, so that the texts built below and later
    // tests add nothing to it.
    PlayTrace::Set(false, false);
    const std::string of = "trace research \"Telescope\" of \"Optics\" for \"" + hero->GetName() + "\": ";
    const std::string fails =
        "requirement[0] (Status: ResearchItemRequirementType) fails; the requirements (All) fails; "
        "the variable condition holds; the costs are met";
    const std::string lensesOf = "trace research \"Lenses\" of \"Optics\" for \"" + hero->GetName() + "\": ";
    const std::string lensesTests = "the requirements (All) holds; the variable condition holds; the costs are met";
    const std::string heroOf = "trace research for \"" + hero->GetName() + "\": ";
    // The whole list is compared, so an additional, missing or reordered line fails the test. It
    // holds nine lines for the eight calls above.
    EXPECT_EQ(TestLog::TakeInfos(), (List<std::string>{
                                        of + "shows as RequirementsFail (" + fails + ")",
                                        lensesOf + "shows as Researchable (" + lensesTests + ")",
                                        of + "tested: " + fails,
                                        of + "refused: its requirements or costs are not met",
                                        lensesOf + "tested: " + lensesTests,
                                        lensesOf + "started",
                                        heroOf + "1 in research, paused while the game is paused",
                                        heroOf + "goes on",
                                        lensesOf + "finished",
                                    }));
}

/// The trace tests an item's requirements again to name them, and a number its variable condition draws is drawn
/// again; the trace gives that draw back, so that the game draws on as it does untraced.
TEST_F(ResearchTest, TheTraceOfTheTestedRequirementsLeavesTheRandomNumbersAsTheyWere) {
    AddTree("Optics", kOptics, {Topic("Telescope")});
    StartResearchProject();
    auto hero = Researcher({0});
    // Set on the loaded item: the data keeps a variable's check packed, and the project is read from it.
    ItemOf(hero, 0, 0)->Setting()->learnRequirements->condition->gameVariable = {DrawnValues::NumberIsDrawn("coins")};
    // The value 9 makes the drawn condition fail. The start is therefore refused in both passes,
    // which leaves the item unresearched and lets the second pass begin from the same state as the
    // first.
    Qarn::Game()->Variables()->Set("coins", 9.0f);
    std::optional<std::pair<std::int64_t, float>> untraced;
    for (const bool traced : {false, true}) {
        SCOPED_TRACE(traced);
        // Both passes start from the same seed, so any difference in the count or in the next
        // number comes from tracing alone.
        Engine::Random::Seed(11);
        PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/false, /*tracesControls=*/false, traced);
        EXPECT_EQ(ItemOf(hero, 0, 0)->GetResearchDisplayType(), ResearchDisplayType::RequirementsFail);
        ItemOf(hero, 0, 0)->StartResearch();
        PlayTrace::Set(false, false);
        // The three traced lines are how the item shows, what the start tested and that it was
        // refused. Without tracing the log must stay empty.
        EXPECT_EQ(TestLog::TakeInfos().Count(), traced ? 3 : 0);
        const auto after = DrawnValues::CountAndNext();
        // The untraced pass runs first and sets the measure: at least two draws, one for the
        // display type and one for the start. The traced pass must then match both the number of
        // draws and the number that comes next.
        if (!untraced) {
            EXPECT_GE(after.first, 2) << "the condition's number is drawn for each test";
            untraced = after;
        } else {
            EXPECT_EQ(after, *untraced);
        }
    }
}

TEST_F(ResearchTest, ASaveTakenDuringResearchGoesOnFromTheSameProgress) {
    auto lenses = Topic("Lenses", /*seconds=*/5, /*cost=*/10);
    lenses->cancelable = true;
    lenses->cancelRefundCosts = true;
    AddTree("Optics", kOptics, {lenses, Topic("Mirrors")});
    AddTree("Mechanics", kPhysics, {Topic("Levers")});
    StartResearchProject();
    auto hero = Researcher({0, 1});
    // Removes the second tree before saving, so that the save has to tell trees the combatant
    // holds from trees it once received. After loading, one tree is held but both ids, 0 and 1,
    // are still listed as added.
    hero->Research()->RemoveTree(1, /*removeAll=*/true, /*showNotification=*/false, /*showConsole=*/false);
    // The mirrors have no duration and finish at once, which leaves the single running research
    // that a tree allows by default free for the lenses.
    ItemOf(hero, 0, 1)->StartResearch();
    ItemOf(hero, 0, 0)->StartResearch();
    hero->Research()->Tick(2);

    // Through the text of a save game, as it is written and read.
    auto saved = hero->Research()->SaveGame()->GetDataFile("research")->ToDataObject();
    // The receiving combatant starts without trees, so the tree, progress, duration and running
    // count checked below can only have come from the save.
    auto other = Hero();
    other->Research()->LoadGame(saved);
    auto research = other->Research();
    ASSERT_EQ(research->GetAllTrees().Count(), 1);
    auto lensesAgain = ItemOf(other, 0, 0);
    EXPECT_EQ(lensesAgain->State(), ResearchItemState::InResearch);
    EXPECT_FLOAT_EQ(lensesAgain->ProgressValue(), 2);
    EXPECT_FLOAT_EQ(lensesAgain->DurationValue(), 5);
    EXPECT_EQ(ItemOf(other, 0, 1)->State(), ResearchItemState::Complete);
    EXPECT_EQ(research->InResearch(), 1);
    EXPECT_TRUE(research->SaveGame()->GetOr("addedTrees", List<int>()) == (List<int>{0, 1}));

    // What was paid is still owed back after loading.
    const int before = Experience(other);
    // The refund is compared with the points this combatant had just before, because only the
    // research was loaded into it and not the first combatant's points. The 10 that come back were
    // paid by the first combatant.
    lensesAgain->CancelResearch();
    EXPECT_EQ(Experience(other), before + 10);
    EXPECT_EQ(lensesAgain->State(), ResearchItemState::Unresearched);
    EXPECT_EQ(research->InResearch(), 0);
}

// A combatant in play counts its research in its own tick, whether the research was made on first use or came with the
// combatant's save.
TEST_F(ResearchTest, ResearchGoesOnInTheTickOfACombatantInPlayThatMadeOrLoadedIt) {
    // A duration of 100 seconds keeps the research running through the one second stepped below,
    // so that its progress can still be read as unfinished.
    AddTree("Optics", kOptics, {Topic("Lenses", /*seconds=*/100)});
    StartResearchProject();
    // Gives the combatant's model something to create, because both combatants are spawned into
    // the scene further down.
    Qarn::Combatants()->Get(0)->model->model->Set(WorldObject::CreateModel("Body"));
    auto hero = Researcher({0});
    ItemOf(hero, 0, 0)->StartResearch();
    auto loaded = Make<Combatant>(hero->SaveGame(), /*loadPosition=*/false, Make<Group>());
    // Beside the one that it was saved from, which the game would take for the same combatant.
    loaded->SetGUID("loaded");
    for (const auto& combatant : {hero, loaded}) {
        combatant->Object()->Spawn({}, /*setRotation=*/false, 0, /*setScale=*/false, Vector3(1, 1, 1));
    }
    // Nothing here ticks the research directly, so any progress must have come through the
    // combatants' own ticks. The bound of 0.5 for one stepped second leaves room for how the time
    // is split into frames.
    StepSeconds(1);
    for (const auto& combatant : {hero, loaded}) {
        EXPECT_EQ(ItemOf(combatant, 0, 0)->State(), ResearchItemState::InResearch);
        EXPECT_GT(ItemOf(combatant, 0, 0)->ProgressValue(), 0.5f) << (combatant == hero ? "made" : "loaded");
    }
}

TEST_F(ResearchTest, ASavedTreeThatTheProjectNoLongerHasIsLeftOut) {
    AddTree("Optics", kOptics, {Topic("Lenses")});
    StartResearchProject();
    auto hero = Researcher({0});
    auto saved = hero->Research()->SaveGame();
    List<Ref<DataObject>> trees;
    saved->Get("trees", trees);
    // The unknown id 7 is placed before the valid tree, so a loader that stopped at the first tree
    // it cannot find would lose the valid one as well. The edited data holds only the trees,
    // without a running count or a list of added ids.
    auto missing = Make<DataObject>();
    missing->Set("id", 7);
    auto edited = Make<DataObject>();
    edited->Set("trees", List<Ref<DataObject>>{missing, trees[0]});
    auto other = Hero();
    other->Research()->LoadGame(edited);
    EXPECT_EQ(other->Research()->GetAllTrees().Count(), 1);
}

TEST_F(ResearchTest, TheResearchLimitCountsTheCombatantOrTheTree) {
    AddTree("Optics", kOptics, {Topic("A", 9), Topic("B", 9), Topic("C", 9)});
    AddTree("Mechanics", kPhysics, {Topic("Levers", 9)});
    StartResearchProject();
    struct Case {
        bool globalLimit;
        int limit;
        ResearchDisplayType thirdInTree, otherTree;
    };
    // Two items of the first tree are started in each case. A limit of 1 refuses the second
    // already, a limit of 2 is then full for the third, and a limit of 3 still has room for it.
    // The other tree fails throughout, as at least one research is running against its limit of
    // one.
    for (auto [globalLimit, limit, thirdInTree, otherTree] :
         {Case{true, 1, ResearchDisplayType::LimitFail, ResearchDisplayType::LimitFail},
          Case{false, 2, ResearchDisplayType::LimitFail, ResearchDisplayType::LimitFail},
          Case{true, 3, ResearchDisplayType::Researchable, ResearchDisplayType::LimitFail}}) {
        auto tree = Qarn::ResearchTrees()->Get(0);
        tree->globalLimit = globalLimit;
        tree->researchLimit = limit;
        // Each case needs a fresh researcher, since research started in the previous case would
        // still count toward the limit.
        auto hero = Researcher({0, 1});
        ItemOf(hero, 0, 0)->StartResearch();
        ItemOf(hero, 0, 1)->StartResearch();
        EXPECT_EQ(ItemOf(hero, 0, 2)->GetResearchDisplayType(), thirdInTree) << globalLimit << " " << limit;
        // The other tree keeps the defaults: one research at a time over the combatant.
        EXPECT_EQ(ItemOf(hero, 1, 0)->GetResearchDisplayType(), otherTree) << globalLimit << " " << limit;
        // StartResearch must obey the same limit that the display type reports, so the third item
        // runs exactly when it was shown as Researchable.
        ItemOf(hero, 0, 2)->StartResearch();
        EXPECT_EQ(ItemOf(hero, 0, 2)->State() == ResearchItemState::InResearch,
                  thirdInTree == ResearchDisplayType::Researchable);
        EXPECT_EQ(ItemOf(hero, 0, 1)->State(),
                  limit > 1 ? ResearchItemState::InResearch : ResearchItemState::Unresearched);
    }
}

// Removal is not a cancellation: although the lenses would refund their cost when cancelled, the
// points stay at 15 - 10 = 5. The running count still has to drop, or the removed research would
// block the remaining tree for good.
TEST_F(ResearchTest, ATreeRemovedWithResearchStopsCountingItWithoutCancelling) {
    auto lenses = Topic("Lenses", 9, /*cost=*/10);
    lenses->cancelRefundCosts = true;
    AddTree("Optics", kOptics, {lenses});
    AddTree("Mechanics", kPhysics, {Topic("Levers", 9)});
    StartResearchProject();
    auto hero = Researcher({0, 1});
    ItemOf(hero, 0, 0)->StartResearch();
    EXPECT_EQ(ItemOf(hero, 1, 0)->GetResearchDisplayType(), ResearchDisplayType::LimitFail);
    hero->Research()->RemoveTree(0, /*removeAll=*/false, /*showNotification=*/false, /*showConsole=*/false);
    EXPECT_EQ(hero->Research()->InResearch(), 0);
    EXPECT_EQ(Experience(hero), 5);
    // ItemOf goes by position among the held trees and not by tree id. With the optics gone,
    // position 0 is the mechanics tree, whose levers failed the limit a moment ago and are free
    // now.
    EXPECT_EQ(ItemOf(hero, 0, 0)->GetResearchDisplayType(), ResearchDisplayType::Researchable);
    EXPECT_FALSE(hero->Research()->HasTree(0));
}

TEST_F(ResearchTest, ACompletedTreeThatRemovesItselfLeavesTheNextOneItsTime) {
    auto done = AddTree("Optics", kOptics, {Topic("Lenses", 2)});
    done->autoRemove = true;
    // Both trees drop the research limit, because the default of one at a time would keep the
    // levers from running beside the lenses.
    done->limitResearch = false;
    auto next = AddTree("Mechanics", kPhysics, {Topic("Levers", 5)});
    next->limitResearch = false;
    StartResearchProject();
    auto hero = Researcher({0, 1});
    // The item is fetched before the tick, since the mechanics tree moves from position 1 to 0
    // once the completed tree is gone.
    auto levers = ItemOf(hero, 1, 0);
    ItemOf(hero, 0, 0)->StartResearch();
    levers->StartResearch();
    // The lenses finish after 2 of the 3 seconds and their tree is removed while the trees are
    // being ticked. The levers must still receive their full 3 seconds; skipping the tree that
    // moves up would leave them at 0.
    hero->Research()->Tick(3);
    EXPECT_FALSE(hero->Research()->HasTree(0));
    EXPECT_FLOAT_EQ(levers->ProgressValue(), 3);
    EXPECT_EQ(hero->Research()->InResearch(), 1);
}

}  // namespace
}  // namespace QarnFramework

namespace QarnFramework {
namespace {

TEST_F(ResearchTest, AddingATreeAgainMarksItByTheEachAddRuleAndTypesFindItsAncestors) {
    AddTree("Optics", kOptics, {Topic("Lenses")});
    AddTree("Mechanics", kPhysics, {Topic("Levers")});
    StartResearchProject();
    auto rule = Make<MarkNewContent>();
    rule->markType = MarkNewContentType::EachAdd;
    Qarn::InventorySettings()->markNewContent->markNewContent = rule;
    auto hero = Hero();
    auto research = hero->Research();
    research->AddTree(0, /*multiAdd=*/false, /*showNotification=*/false, /*showConsole=*/false);
    // The repeated add is ignored without multi-add, so the list keeps one tree, still marked as
    // new.
    research->AddTree(0, /*multiAdd=*/false, /*showNotification=*/false, /*showConsole=*/false);
    ASSERT_EQ(research->GetAllTrees().Count(), 1) << "without multi-add a tree comes once";
    EXPECT_TRUE(research->GetAllTrees()[0]->IsNewContent());
    EXPECT_TRUE(ItemOf(hero, 0, 0)->IsNewContent());
    EXPECT_TRUE(research->IsNewType(/*checkParent=*/true, kScience)) << "the optics are two levels below science";
    EXPECT_FALSE(research->IsNewType(/*checkParent=*/false, kScience));

    // Each add marks the tree, whose first add was before: also after it was removed.
    research->RemoveTree(0, /*removeAll=*/true, /*showNotification=*/false, /*showConsole=*/false);
    // The rule is read at the moment of adding. A copy added under None stays unmarked, and the
    // next copy, added under EachAdd, is marked beside it.
    rule->markType = MarkNewContentType::None;
    research->AddTree(0, /*multiAdd=*/true, /*showNotification=*/false, /*showConsole=*/false);
    EXPECT_FALSE(research->GetAllTrees()[0]->IsNewContent());
    rule->markType = MarkNewContentType::EachAdd;
    research->AddTree(0, /*multiAdd=*/true, /*showNotification=*/false, /*showConsole=*/false);
    EXPECT_TRUE(research->GetAllTrees()[1]->IsNewContent());

    // Without checkParent only trees of exactly this type are added, here the mechanics. Together
    // with the two copies of the optics the combatant now holds three trees, the number that the
    // last check counts below physics.
    research->AddType(kPhysics, /*checkParent=*/false, /*multiAdd=*/false, /*showNotification=*/false,
                      /*showConsole=*/false);
    const auto all = ResearchStateFilter::All();
    struct Case {
        int parent;
        List<int> types;
    };
    // Parent -2 lists the types the trees have themselves, and -1 their root. Another parent gives
    // the level right below it, so science yields physics. A tree of the parent's own type stands
    // for itself, which is why physics lists optics and physics. Each type comes once, however
    // many trees lead to it.
    for (auto [parent, types] : {Case{-2, {kOptics, kPhysics}}, Case{-1, {kScience}}, Case{kScience, {kPhysics}},
                                 Case{kPhysics, {kOptics, kPhysics}}}) {
        EXPECT_EQ(research->GetTypes(parent, all), types) << parent;
    }
    EXPECT_TRUE(research->HasType(/*checkParent=*/true, kScience, all));
    // No held tree is of type science itself; it is found only by walking up from physics or
    // optics.
    EXPECT_FALSE(research->HasType(/*checkParent=*/false, kScience, all));
    EXPECT_EQ(research->GetTreesByType(kPhysics, /*checkParent=*/true).Count(), 3);
}

TEST_F(ResearchTest, OlderItemDataChoosesItsKindByNumber) {
    StartResearchProject();
    auto stored = Make<DataObject>();
    // The number 2 selects the status value kind, whose fields lie in the nested "statusValue"
    // object. SetData must turn it into the settings object and also fill in the matching type
    // name.
    stored->Set("type", 2);
    auto kind = Make<DataObject>();
    kind->Set("statusID", kHealthMax);
    kind->Set("change", 7);
    // In this layout the flag is called showNotification, and it has to arrive in showFlyingText.
    kind->Set("showNotification", false);
    stored->Set("statusValue", kind);
    stored->Set("needed", 1);
    stored->Set("finishUserVariables", true);
    auto item = Make<ResearchItemSetting>();
    item->SetData(stored);
    // The cast gives null when another kind was created, so it is asserted before its fields are
    // read.
    auto raise = As<StatusValueResearchItem>(item->settings);
    ASSERT_TRUE(raise);
    EXPECT_EQ(item->type, "QarnFramework.StatusValueResearchItem");
    EXPECT_EQ(raise->change, 7);
    EXPECT_FALSE(raise->showFlyingText);
    // The number 1 becomes Needed::One, and a true finishUserVariables becomes the Object origin.
    EXPECT_EQ(item->learnRequirements->needed, Needed::One);
    EXPECT_EQ(item->finishVariableOrigin, UserVariableOrigin::Object);
}

}  // namespace
}  // namespace QarnFramework
