/*
 * Checks how target settings turn a list of candidates into the targets of an action, and how the
 * highlight, the play trace and the use range check rely on the same settings. SetUp registers one
 * ability and one item, places four fighters on the x axis and hands the ability's target settings
 * to the tests as `bite`. A test then shapes `bite`, builds an action or a check from the
 * registered ability, and compares the lists that come out. Since the settings are shared and not
 * copied, a change made through `bite` also affects actions that exist already.
 */
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/display/target_highlight.h"
#include "framework/battle/targeting/battle_range_template.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/targeting/target_range_settings.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/targeting/targeting_test.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/battle/targeting/use_range_check.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/use_range_settings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/play_trace.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/requirements/status_requirement.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// A hero and its friend against two wolves, with one ability, "Bite", whose target settings each test shapes.
class ActionTargetsTest : public TargetingTest {
protected:
    // The ability and the item are registered before the scene starts, and `bite` is fetched last
    // from the registry. It therefore refers to the settings that actions of this ability read,
    // and not to a separate object that only the test would see.
    void SetUp() override {
        auto abilities = Make<AbilitiesSettings>();
        abilities->data = {Make<Ability>("Bite")};
        SetData(SettingsKind::AbilitiesSettings, abilities);
        auto items = Make<ItemsSettings>();
        items->data = {Make<Item>()};
        items->data[0]->SetLanguageName("Relic");
        SetData(SettingsKind::ItemsSettings, items);
        StartScene();
        heroes = NewGroup(kHeroes);
        user = At(heroes, {0, 0, 0});
        friend_ = At(heroes, {1, 0, 0});
        auto pack = NewGroup(kWolves);
        near = At(pack, {2, 0, 0});
        far = At(pack, {8, 0, 0});
        Step();
        bite = Qarn::Abilities()->Get(0)->level[0]->active->targetSettings;
    }

    // Each call gives a fresh action, so targets stored by an earlier one cannot leak into the
    // next expectation. The shortcut is built as learned whether or not the user has learned
    // anything.
    Ref<AbilityAction> NewAction() {
        return Make<AbilityAction>(user, Make<AbilityShortcut>(0, 0, AbilityState::Learned));
    }

    /// Bite reaches `range` units, radii included.
    void Reach(int templateID) {
        // The range settings are replaced as a whole, so whatever a test changed on the former
        // ones is dropped. The template's index doubles as the distance: Reach(2) picks "Range 2",
        // which takes in the near wolf (2 less both radii is 1) and leaves out the far one (8 less
        // both radii is 7). Index 0 has no limit.
        bite->useRange->ownUseRange = true;
        bite->useRange->range = Make<UseRangeSettings>();
        bite->useRange->range->rangeDefault->type = BattleRangeType::Template;
        bite->useRange->range->rangeDefault->templateID = templateID;
    }

    // Accepts fighters in the death state. The death condition sits inside a status requirement,
    // and that in the list of a combatant requirement, which is the form that the auto target
    // settings take.
    static Ref<SimpleCombatantRequirement> DeadOnes() {
        auto requirement = Make<StatusRequirement>();
        requirement->status = Make<Requirements::StatusRequirementSelection>();
        requirement->status->settings = Make<Requirements::DeathRequirementType>();
        auto simple = Make<SimpleCombatantRequirement>();
        simple->req = {requirement};
        return simple;
    }

    Ref<Group> heroes;
    // They stand at 0, 1, 2 and 8 on the x axis, the first two in one group and the wolves in
    // another. Many expectations rest on these distances, so moving one fighter here shifts
    // results throughout. The underscore is there because `friend` is a keyword.
    Ref<Combatant> user, friend_, near, far;
    Ref<TargetSettings> bite;
};

// A candidate can end in three ways: in range it becomes a target, out of range it is remembered
// apart, and one that the ability may not target at all appears in neither list. The call returns
// true as soon as one target is left.
TEST_F(ActionTargetsTest, AGroupActionTakesEveryCandidateInRangeAndRemembersTheOthers) {
    bite->targetRange = TargetRange::Group;
    Reach(2);
    auto action = NewAction();
    ASSERT_TRUE(action->IsGroupTarget());
    EXPECT_TRUE(bite->SetTargets(action, user, {near, far, friend_}));
    EXPECT_EQ(action->target, List<Ref<Combatant>>({near}));
    EXPECT_EQ(action->outOfRange, List<Ref<Combatant>>({far})) << "the friend cannot be bitten at all";

    // Reach(0) only serves to get fresh range settings, which are then switched from a template to
    // a custom range borrowed from template 1. With the near wolf moved to 5, its distance less
    // both radii is 4, beyond that limit of 1.
    Reach(0);
    bite->useRange->range->rangeDefault->type = BattleRangeType::Custom;
    bite->useRange->range->rangeDefault->custom = Qarn::BattleRangeTemplates()->Get(1)->range;
    near->WorldObject()->GetTransform()->SetPosition({5, 0, 0});
    // The same action is used again, so this also shows that a failed call empties the targets of
    // the earlier one instead of keeping them.
    EXPECT_FALSE(bite->SetTargets(action, user, {near, far}));
    EXPECT_TRUE(action->target.IsEmpty());
    EXPECT_EQ(action->outOfRange, List<Ref<Combatant>>({near, far}));
    // An empty action is tolerated and reported as a failure.
    EXPECT_FALSE(bite->SetTargets({}, user, {near}));
}

TEST_F(ActionTargetsTest, ASingleActionOfAnAutomaticTargeterTakesTheFirstThatFitsItsRequirement) {
    // Both wolves must be dead and `isDead` must be Yes, as the candidates have to be valid
    // targets of the ability and also fit the requirement of the automatic targeter.
    near->Status()->SetDeathState(CombatantDeathState::Dead);
    far->Status()->SetDeathState(CombatantDeathState::Dead);
    bite->isDead = Consider::Yes;
    bite->autoTarget->useAutoTarget = true;
    bite->autoTarget->autoTarget = DeadOnes();
    Kind()->aiAutoTarget = true;
    auto action = NewAction();
    // The far wolf is listed first on purpose: both fit the requirement, so the order of the list
    // decides and not the distance.
    EXPECT_TRUE(bite->SetTargets(action, user, {far, near}));
    EXPECT_EQ(action->target, List<Ref<Combatant>>({far}));

    // With the switch changed to the nearest target, the same list in the same order now gives the
    // near wolf at 2 instead of the far one at 8.
    Kind()->aiAutoTarget = false;
    Kind()->aiNearestTarget = true;
    EXPECT_TRUE(bite->SetAutoTargets(action, std::nullopt, {}, {far, near}));
    EXPECT_EQ(action->target, List<Ref<Combatant>>({near})) << "the nearest of the enemies";
    // The preferred list wins although the near wolf among the enemies is closer. An absent list,
    // as in the call before, makes the choice fall to the allies and enemies.
    EXPECT_TRUE(bite->SetAutoTargets(action, List<Ref<Combatant>>{far}, {}, {near}));
    EXPECT_EQ(action->target, List<Ref<Combatant>>({far})) << "preferred targets come first";
    near->Status()->SetDeathState(CombatantDeathState::Alive);
    far->Status()->SetDeathState(CombatantDeathState::Alive);
    bite->isDead = Consider::No;
    EXPECT_FALSE(bite->SetAutoTargets(action, std::nullopt, {}, {})) << "nobody, and nobody to walk to";
}

TEST_F(ActionTargetsTest, AnAllActionListsAlliesBeforeEnemies) {
    bite->targetType = TargetType::All;
    Kind()->aiNearestTarget = true;
    // At -1 the wolf is exactly as far from the user as the friend at 1. Only such a tie shows the
    // order in which allies and enemies are considered.
    near->WorldObject()->GetTransform()->SetPosition({-1, 0, 0});
    auto action = NewAction();
    // The preferred list is present but empty here, and the search still goes on to the allies and
    // enemies.
    EXPECT_TRUE(bite->SetAutoTargets(action, List<Ref<Combatant>>(), {friend_}, {near}));
    EXPECT_EQ(action->target, List<Ref<Combatant>>({friend_})) << "as near as the wolf, and first";

    // A self action keeps only the user out of the candidates, even though the wolf is listed
    // before it.
    bite->targetType = TargetType::Self;
    EXPECT_TRUE(bite->SetTargets(action, user, {near, user}));
    EXPECT_EQ(action->target, List<Ref<Combatant>>({user}));
    bite->targetRange = TargetRange::None;
    // A new action is needed, since the one above already holds a target. With a target range of
    // None the call succeeds without candidates, but no aiming point is set.
    auto aim = NewAction();
    EXPECT_TRUE(bite->SetTargets(aim, user, {}));
    EXPECT_FALSE(aim->rayTargetSet) << "without a ray or a grid there is nothing to aim at";
}

TEST_F(ActionTargetsTest, TheHighlightListsTheTargetsOfTheActionAndBlinksTheChosen) {
    auto highlight = Make<TargetHighlight>(user);
    auto shortcut = Make<AbilityShortcut>(0, 0, AbilityState::Learned);
    // No reach is set in this test, so the wolf at 8 is listed as well. The friend is missing
    // because a bite is aimed at enemies.
    highlight->SelectAction(shortcut);
    EXPECT_EQ(highlight->AvailableTargets(), List<Ref<Combatant>>({near, far}));
    EXPECT_TRUE(highlight->IsSingleTarget());
    highlight->SelectAction(shortcut);
    EXPECT_EQ(highlight->AvailableTargets().Count(), 2) << "the same action again changes nothing";

    far->Status()->SetDeathState(CombatantDeathState::Dead);
    // Accepting the action checks the listed targets again, which drops the wolf that died after
    // the selection.
    highlight->AcceptAction(shortcut);
    EXPECT_EQ(highlight->AvailableTargets(), List<Ref<Combatant>>({near})) << "only those still there are listed";

    highlight->SelectTarget(near, shortcut);
    EXPECT_TRUE(TargetHelper::IsHighlighted(near));
    // The friend is not among the available targets, yet it is selected: the selection is taken as
    // given and not filtered by that list.
    highlight->SelectTargets({near, friend_}, shortcut);
    EXPECT_EQ(highlight->SelectedTargets(), List<Ref<Combatant>>({near, friend_}));
    // Clearing comes in two degrees: this one ends the highlight of the chosen targets and keeps
    // the action, while Clear() also drops the action and the list of available targets.
    highlight->ClearSelectedTargets(false);
    EXPECT_FALSE(TargetHelper::IsHighlighted(near));
    EXPECT_EQ(highlight->Shortcut(), shortcut) << "clearing the selection keeps the action";
    highlight->Clear();
    EXPECT_FALSE(highlight->Shortcut());
    EXPECT_TRUE(highlight->AvailableTargets().IsEmpty());
}

/// Traced, a bite whose target is gone by the time it is performed names, of the targets it remembers, the nearest and
/// the limit of the use range that it fails; of targets that fell there is nothing more to name.
TEST_F(ActionTargetsTest, TheTraceOfABiteWithNoTargetLeftNamesTheLimitItsNearestTargetFails) {
    // An empty `why` means that the bite is performed and no line about a failure may appear.
    struct Case {
        const char* name;
        Vector3 moveTo;
        bool falls;
        std::string why;
    };
    Reach(2);
    const std::string noneLeft = "it has no target left in its use range (they left it, or fell)";
    for (const auto& [name, moveTo, falls, why] :
         {Case{"the wolf ran off",
               {6, 0, 0},
               false,
               noneLeft + "; its nearest target \"Default\" is beyond its maxRange"},
          Case{"the wolf fell", {2, 0, 0}, true, noneLeft}, Case{"the wolf is still near", {2, 0, 0}, false, ""}}) {
        SCOPED_TRACE(name);
        // The wolf is shared by all rows, so its place and state are restored first. Otherwise the
        // row after the fallen wolf would start with a dead one.
        near->WorldObject()->GetTransform()->SetPosition({2, 0, 0});
        near->Status()->SetDeathState(CombatantDeathState::Alive);
        auto action = NewAction();
        // The target is set while the wolf is alive and in reach, and only then moved or killed,
        // so it is lost between choosing and performing. At 6 its distance less both radii is 5,
        // beyond the reach of 2.
        action->SetTarget(near);
        near->WorldObject()->GetTransform()->SetPosition(moveTo);
        if (falls) {
            near->Status()->SetDeathState(CombatantDeathState::Dead);
        }
        // Tracing is on only around the action and is switched off again at once, because the
        // switch is static and would carry over into the following rows and tests.
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        action->PerformAction();
        PlayTrace::Set(false, false);
        List<std::string> lines;
        for (const auto& line : TestLog::TakeInfos()) {
            if (line.find("is not performed") != std::string::npos) {
                lines.Add(line);
            }
        }
        // Hero and wolf are both called "Default", so the name at the start of the line is the
        // user's and the one within the reason is the target's.
        EXPECT_EQ(lines, why.empty() ? List<std::string>{}
                                     : List<std::string>{
                                           "trace action \"Bite\" of \"Default\": is not performed, since " + why});
    }
}

// The check takes an ability by its index and measures with that ability's own range. Without
// `onlyCanTarget` the distance alone decides; with it, the target must also be one that the
// ability may be used on.
TEST_F(ActionTargetsTest, AUseRangeCheckMeasuresWithTheAbilityEvenUnlearned) {
    Reach(2);
    auto check = Make<UseRangeCheck>();
    check->ability->abilityID = 0;
    EXPECT_TRUE(check->Check(user, near));
    EXPECT_FALSE(check->Check(user, far));
    check->onlyCanTarget = true;
    EXPECT_FALSE(check->Check(user, friend_)) << "in range, but not a target of a bite";
    // With several users and targets a single fitting pair is enough: the far wolf is out of reach
    // for both users, but the near one is not.
    EXPECT_TRUE(check->Check({friend_, user}, List<Ref<WorldObject>>{far->WorldObject(), near->WorldObject()}));

    List<Ref<Combatant>> out;
    // With `filterInRange` off, the list collects the users that are out of range, and the result
    // is false because none is in range. The friend is passed twice to show that duplicates are
    // dropped.
    EXPECT_FALSE(check->CheckGetUsers({friend_, near, friend_}, far->WorldObject(), out, /*filterInRange=*/false));
    EXPECT_EQ(out, List<Ref<Combatant>>({friend_, near})) << "each user once";
    EXPECT_FALSE(check->Check({user}, List<Ref<WorldObject>>{NewObject("Rock", {1, 0, 0})}))
        << "neither a combatant nor a cell";

    // The reach now comes from template 5 instead of the ability, and the far wolf at 7 after both
    // radii is still outside it.
    check->type = UseRangeOriginType::BattleRangeTemplate;
    check->templateID = 5;
    EXPECT_TRUE(check->Check(user, far) == false);
    EXPECT_EQ(check->GetInfoText(), "Range 5");
    check->type = UseRangeOriginType::Custom;
    // A custom check fails closed when no range is set, unlike a UseRange left at its defaults,
    // which reaches everyone.
    EXPECT_FALSE(check->Check(user, near)) << "a custom check without its range reaches nobody";
    EXPECT_EQ(check->GetInfoText(), "Custom");
}

// An item can be measured from two sources: the one the user carries, or else its definition. The
// second counts only while the definition is usable somewhere, so the test takes that away and
// then adds the item to the inventory.
TEST_F(ActionTargetsTest, AUseRangeCheckOfAnItemMeasuresWithTheDefinitionOnlyWhenItIsUsableSomewhere) {
    auto relic = Qarn::Items()->Get(0);
    relic->targetSettings->useRange->ownUseRange = true;
    relic->targetSettings->useRange->range = Make<UseRangeSettings>();
    relic->targetSettings->useRange->range->rangeDefault->type = BattleRangeType::Template;
    relic->targetSettings->useRange->range->rangeDefault->templateID = 2;
    auto check = Make<UseRangeCheck>();
    check->type = UseRangeOriginType::Item;
    EXPECT_TRUE(check->Check(user, near)) << "not carried, but the definition reaches the wolf";
    EXPECT_FALSE(check->Check(user, far));
    EXPECT_EQ(check->GetInfoText(), "Relic");

    relic->useableIn = UseableIn::None;
    EXPECT_FALSE(check->Check(user, near)) << "a definition usable nowhere is not measured";
    List<Ref<Combatant>> out;
    // Without anything to measure with, the user is reported as out of range and not left out of
    // the result.
    EXPECT_FALSE(check->CheckGetUsers({user}, near->WorldObject(), out, /*filterInRange=*/false));
    EXPECT_EQ(out, List<Ref<Combatant>>({user})) << "an item without target settings counts as out of range";
    user->Inventory()->Add(Make<ItemShortcut>(0, 1), false, false, false);
    EXPECT_TRUE(check->Check(user, near)) << "a carried item is measured even when it is usable nowhere";
}

}  // namespace
}  // namespace QarnFramework
