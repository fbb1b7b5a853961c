/*
 * Checks the rules that decide when an entry counts as new and when it stops being so. The first
 * tests build rules by hand and apply them to a recording entry. The later ones put inventory
 * settings in place, start the framework and ask for the rule of each kind, which is either the
 * shared one or the kind's own.
 */
#include "framework/gui/contents/mark_new_content.h"

#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// Notes the unmark IDs it was told.
class MarkedEntry : public Managed, public virtual IMarkNewContent {
    QARN_DECLARE(MarkedEntry);

public:
    // Keeps the IDs in the order of the calls, so a refused unmark shows as a missing entry.
    List<int> unmarked;
    bool isNew = false;

    void UnmarkID(int id) override { unmarked.Add(id); }
    bool IsNewContent() override { return isNew; }
    void SetIsNewContent(bool value) override { isNew = value; }
};

QARN_CLASS(MarkedEntry, Managed) {}

Ref<MarkNewContent> Rule(MarkNewContentType mark, UnmarkNewContentType unmark = UnmarkNewContentType::None) {
    auto rule = Make<MarkNewContent>();
    rule->markType = mark;
    rule->unmarkType = unmark;
    return rule;
}

using MarkNewContentTest = FrameworkTest;

// The kinds build on each other: a rule for each change also marks each add and the first add,
// while one for the first add marks nothing later. The returned value and the entry's flag must
// agree.
TEST_F(MarkNewContentTest, EachKindOfMarkIncludesTheNarrowerOnes) {
    struct Case {
        MarkNewContentType type;
        bool firstAdd, eachAdd, eachChange;
    };
    const Case cases[] = {
        {MarkNewContentType::None, false, false, false},
        {MarkNewContentType::FirstAdd, true, false, false},
        {MarkNewContentType::EachAdd, true, true, false},
        {MarkNewContentType::EachChange, true, true, true},
    };
    for (const auto& test : cases) {
        auto rule = Rule(test.type);
        auto entry = Make<MarkedEntry>();
        EXPECT_EQ(rule->MarkFirstAdd(entry), test.firstAdd);
        EXPECT_EQ(entry->isNew, test.firstAdd);
        // Cleared before each call, so that the flag shows what the next call did and not the one
        // before.
        entry->isNew = false;
        EXPECT_EQ(rule->MarkEachAdd(entry), test.eachAdd);
        EXPECT_EQ(entry->isNew, test.eachAdd);
        entry->isNew = false;
        EXPECT_EQ(rule->MarkEachChange(entry), test.eachChange);
        EXPECT_EQ(entry->isNew, test.eachChange);
    }
}

// Unmarking needs both an entry that is new and the matching way. Refused calls pass no ID on, so
// after three calls the list holds only 4. The ID -1 is handed on like any other, which makes it
// {4, -1} in the end.
TEST_F(MarkNewContentTest, OnlyANewEntryIsUnmarkedAndOnlyTheWayTheRuleSays) {
    auto onView = Rule(MarkNewContentType::FirstAdd, UnmarkNewContentType::View);
    auto entry = Make<MarkedEntry>();
    EXPECT_FALSE(onView->UnmarkView(entry, -1)) << "not new";
    entry->isNew = true;
    EXPECT_FALSE(onView->UnmarkSelection(entry, -1));
    EXPECT_TRUE(entry->isNew);
    EXPECT_TRUE(onView->UnmarkView(entry, 4));
    EXPECT_FALSE(entry->isNew);
    EXPECT_EQ(entry->unmarked, List<int>({4}));

    auto onSelection = Rule(MarkNewContentType::FirstAdd, UnmarkNewContentType::Selection);
    entry->isNew = true;
    EXPECT_FALSE(onSelection->UnmarkView(entry, -1));
    EXPECT_TRUE(onSelection->UnmarkSelection(entry, -1));
    EXPECT_EQ(entry->unmarked, List<int>({4, -1}));
}

// Item has its flag set and follows its own rule, which marks nothing. Weapon and Quests have no
// flag and fall back to the shared rule.
TEST_F(MarkNewContentTest, AKindWithItsOwnRuleTakesOnlyThat) {
    auto inventory = Make<InventorySettings>();
    auto marks = inventory->markNewContent;
    marks->markNewContent = Rule(MarkNewContentType::EachChange);
    marks->ownItem = true;
    marks->item = Rule(MarkNewContentType::None);
    SetData(SettingsKind::InventorySettings, inventory);
    Start();
    EXPECT_EQ(MarkNewContent::Item()->markType, MarkNewContentType::None);
    EXPECT_EQ(MarkNewContent::Weapon()->markType, MarkNewContentType::EachChange);
    // Compares the rule object itself, not just its type.
    EXPECT_EQ(MarkNewContent::Quests(), Qarn::InventorySettings()->markNewContent->markNewContent);
}

// With the flag set and no rule given, a kind must not fall back to the shared rule. That one
// marks each change and unmarks on view, so a fallback would make the checks below fail.
TEST_F(MarkNewContentTest, AKindWithItsOwnFlagButNoRuleMarksAndUnmarksNothing) {
    auto inventory = Make<InventorySettings>();
    auto marks = inventory->markNewContent;
    marks->markNewContent = Rule(MarkNewContentType::EachChange, UnmarkNewContentType::View);
    for (bool* own : {&marks->ownAbility, &marks->ownAbilityTree, &marks->ownAIBehaviour, &marks->ownAIRuleset,
                      &marks->ownArmor, &marks->ownBestiary, &marks->ownCraftingRecipe, &marks->ownItem, &marks->ownLog,
                      &marks->ownQuest, &marks->ownResearchTree, &marks->ownShop, &marks->ownWeapon}) {
        *own = true;
    }
    SetData(SettingsKind::InventorySettings, inventory);
    Start();
    // Each accessor here needs its flag in the list above; a kind added only here would get the
    // shared rule and fail.
    const std::pair<const char*, Ref<MarkNewContent> (*)()> kinds[] = {
        {"Ability", &MarkNewContent::Ability},
        {"AbilityTree", &MarkNewContent::AbilityTree},
        {"AIBehaviour", &MarkNewContent::AIBehaviour},
        {"AIRuleset", &MarkNewContent::AIRuleset},
        {"Armor", &MarkNewContent::Armor},
        {"Bestiary", &MarkNewContent::Bestiary},
        {"CraftingRecipe", &MarkNewContent::CraftingRecipe},
        {"Item", &MarkNewContent::Item},
        {"Logs", &MarkNewContent::Logs},
        {"Quests", &MarkNewContent::Quests},
        {"ResearchTree", &MarkNewContent::ResearchTree},
        {"Shop", &MarkNewContent::Shop},
        {"Weapon", &MarkNewContent::Weapon},
    };
    for (const auto& [name, accessor] : kinds) {
        auto rule = accessor();
        // A rule object is returned even when none was set, so callers can use it without a null
        // check. The assertion ends the test before a null one would be used.
        ASSERT_TRUE(rule) << name;
        auto entry = Make<MarkedEntry>();
        EXPECT_FALSE(rule->MarkEachChange(entry)) << name;
        EXPECT_FALSE(entry->isNew) << name;
        // Set by hand, so that the refusals below come from the rule and not from an entry that is
        // not new.
        entry->isNew = true;
        EXPECT_FALSE(rule->UnmarkView(entry, -1)) << name;
        EXPECT_FALSE(rule->UnmarkSelection(entry, -1)) << name;
        EXPECT_TRUE(entry->isNew) << name;
    }
}

}  // namespace
}  // namespace QarnFramework
