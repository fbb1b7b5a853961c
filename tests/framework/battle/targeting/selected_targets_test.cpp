/*
 * Checks how a combatant's selected targets are filled, changed and emptied, by direct calls on
 * the store and by playing input to a running game. Most tests install a TargetSelection in the
 * global target settings, then press keys or let time pass, and read the hero's slot 0. The
 * selection works while the game steps, so a change to the scene or the settings shows in the slot
 * after a step, not at once. Stored lists, which go by a string key, are separate from the
 * numbered slots.
 */
#include "framework/battle/targeting/selected_targets.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/target_selection.h"
#include "framework/battle/targeting/targeting_test.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/cameras/camera_control_settings.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/key_controls.h"
#include "framework/game/interactions/raycast_use_settings.h"
#include "framework/game/player/player_control_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/status_requirement.h"

namespace QarnFramework {
namespace {

// These numbers are positions in the key list that SetUp builds, so the constants and that list
// must change together.
constexpr int kNextKey = 1;
constexpr int kPreviousKey = 2;
constexpr int kRemoveKey = 5;  // past the battle menu's accept and cancel keys, 3 and 4

/// The player's hero, and three wolves in a row ahead of it, near enough to fight it where they stand.
class SelectedTargetsTest : public TargetingTest {
protected:
    void SetUp() override {
        auto keys = Make<InputKeysSettings>();
        // The order is what counts here: "Next" must be at 1, "Previous" at 2 and "Remove" at 5.
        // The entries without a key code hold the places between them.
        keys->data = {Make<InputKey>("Nothing"),
                      Make<InputKey>("Next", KeyCode::Right, KeyCode::None, InputHandling::Down),
                      Make<InputKey>("Previous", KeyCode::Left, KeyCode::None, InputHandling::Down),
                      Make<InputKey>("Accept"),
                      Make<InputKey>("Cancel"),
                      Make<InputKey>("Remove", KeyCode::X, KeyCode::None, InputHandling::Down)};
        SetData(SettingsKind::InputKeysSettings, keys);
        auto controls = Make<GameControlsSettings>();
        // Tests send input soon after StartScene, so the change of scene must not leave player or
        // camera control blocked.
        controls->playerControl->sceneChangeBlockControl = false;
        controls->cameraControl->sceneChangeBlockControl = false;
        SetData(SettingsKind::GameControlsSettings, controls);
        StartScene();
        // The hero joins the player's active group, which is what makes the key presses act on its
        // slots.
        hero = At(Qarn::Game()->PlayerHandler()->ActiveGroup(), {0, 0, 0});
        auto pack = NewGroup(kWolves);
        // The wolves are added from near to far, so list order and order of distance agree:
        // wolves[0] is both the first and the nearest.
        for (float x : {3.0f, 5.0f, 7.0f}) {
            wolves.Add(At(pack, {x, 0, 0}));
        }
        Qarn::Game()->SetRunning(true);
        Step();
    }

    // Replaces the whole list, which leaves a single slot, number 0. The returned object is the
    // one the game reads, so a test can go on changing it and the next step follows the change.
    static Ref<TargetSelection> FieldSelection() {
        auto selection = Make<TargetSelection>();
        selection->field = true;
        selection->nextKey = kNextKey;
        selection->previousKey = kPreviousKey;
        selection->removeKey = kRemoveKey;
        selection->inMenus = true;  // the wolves so near start a battle, whose menu the hero gets
        Qarn::TargetSettings()->individualTargetSelection = {selection};
        return selection;
    }

    // Builds a requirement that a living combatant meets. The death type is wrapped in a
    // selection, which in turn sits in the requirement's status.
    static Ref<StatusRequirement> Alive() {
        auto type = Make<Requirements::DeathRequirementType>();
        type->isDead = false;
        auto requirement = Make<StatusRequirement>();
        requirement->status = Make<Requirements::StatusRequirementSelection>();
        requirement->status->settings = type;
        return requirement;
    }

    // Reads the slot afresh at each call, so an expectation sees the state after the latest step.
    Ref<Combatant> Slot() { return hero->SelectedTargets()->Get(0); }

    // The second line of the script comes after the press and keeps the input running past it, so
    // callers can check the slot as soon as this returns.
    void Press(const std::string& key) { PlayInput("+0.3s press " + key + "\n+0.6s move 0 0"); }

    Ref<Combatant> hero;
    List<Ref<Combatant>> wolves;
};

TEST_F(SelectedTargetsTest, SlotsFollowTheSettingsWhenFirstUsedAndUntilCleared) {
    auto settings = Qarn::TargetSettings();
    settings->individualTargetSelection = {Make<TargetSelection>(), Make<TargetSelection>()};
    auto store = wolves[0]->SelectedTargets();
    EXPECT_EQ(store->Count(), 2);
    // The store took its size, 2, at its first use above. Growing the settings list does not
    // resize it.
    settings->individualTargetSelection.Add(Make<TargetSelection>());
    EXPECT_EQ(store->Count(), 2) << "made before the list grew";
    store->Set(1, wolves[1]);
    // Indexes outside the slots, above or below, are ignored by Set and give an empty reference
    // from Get. The wolf passed here therefore must not count as a target.
    store->Set(5, wolves[2]);
    store->Set(-1, wolves[2]);
    EXPECT_EQ(store->Get(1), wolves[1]);
    EXPECT_FALSE(store->Get(5));
    EXPECT_FALSE(store->Get(-1));
    EXPECT_TRUE(store->IsTarget(wolves[1]));
    EXPECT_FALSE(store->IsTarget(wolves[2]));
    // Clear drops the slots along with their targets, so the next use counts the settings again
    // and now finds 3.
    store->Clear();
    EXPECT_EQ(store->Count(), 3);
    EXPECT_FALSE(store->IsTarget(wolves[1]));
    // The group's store is first used after its list was emptied, and so it has no slots.
    settings->groupTargetSelection = {};
    EXPECT_EQ(wolves[0]->Group()->SelectedTargets()->Count(), 0);
}

TEST_F(SelectedTargetsTest, StoredListsChangeByKeyAndPruneWhomTheyNoLongerFit) {
    auto store = wolves[0]->SelectedTargets();
    store->ChangeStoredTargets("prey", {wolves[1]}, ListChangeType::Remove);
    EXPECT_FALSE(store->GetStoredTargets("prey")) << "without any stored list a removal does nothing";
    store->ChangeStoredTargets("prey", {hero, wolves[1]}, ListChangeType::Add);
    // Of these three entries one is added: wolves[1] is already in the list and the empty
    // reference is skipped. The order of adding is kept.
    store->ChangeStoredTargets("prey", {wolves[1], wolves[2], {}}, ListChangeType::Add);
    EXPECT_EQ(*store->GetStoredTargets("prey"), List<Ref<Combatant>>({hero, wolves[1], wolves[2]}));
    // Unlike the removal at the start, this one finds other lists in the store, and it leaves an
    // empty list under the new key. An empty list does not count as having stored targets, even
    // with no requirements to meet.
    store->ChangeStoredTargets("other", {hero}, ListChangeType::Remove);
    ASSERT_TRUE(store->GetStoredTargets("other"));
    EXPECT_TRUE(store->GetStoredTargets("other")->IsEmpty());
    EXPECT_FALSE(store->HasStoredTargets("other", Needed::All, {}, false));

    // With the first and last entries dead, the one that matches stands in the middle of the list.
    hero->Status()->SetDeathState(CombatantDeathState::Dead);
    wolves[2]->Status()->SetDeathState(CombatantDeathState::Dead);
    // Needed::All applies to the requirements, not to the entries: one living wolf among three is
    // enough for true. Without removal the list keeps all three.
    EXPECT_TRUE(store->HasStoredTargets("prey", Needed::All, {Alive()}, /*removeNotMatching=*/false));
    EXPECT_EQ(store->GetStoredTargets("prey")->Count(), 3);
    // A search that stopped at the match would drop the hero but leave the dead wolves[2] behind
    // it.
    EXPECT_TRUE(store->HasStoredTargets("prey", Needed::All, {Alive()}, /*removeNotMatching=*/true));
    EXPECT_EQ(*store->GetStoredTargets("prey"), List<Ref<Combatant>>({wolves[1]}))
        << "every failing entry goes, also after the match";

    store->ChangeStoredTargets("prey", {wolves[0]}, ListChangeType::Set);
    EXPECT_EQ(*store->GetStoredTargets("prey"), List<Ref<Combatant>>({wolves[0]}));
    // Clear takes the key away altogether, so the lookup gives nothing, where a removal leaves an
    // empty list.
    store->ChangeStoredTargets("prey", {}, ListChangeType::Clear);
    EXPECT_FALSE(store->GetStoredTargets("prey"));
}

TEST_F(SelectedTargetsTest, NextAndPreviousKeysWalkTheCandidatesAndWrap) {
    FieldSelection();
    // Traced through the test, the presses go 0, 1, 2, back to 0, and then Left goes to 2.
    Press("Right");
    EXPECT_EQ(Slot(), wolves[0]) << "next from an empty slot takes the first";
    Press("Right");
    Press("Right");
    EXPECT_EQ(Slot(), wolves[2]);
    Press("Right");
    EXPECT_EQ(Slot(), wolves[0]) << "past the last comes the first";
    Press("Left");
    EXPECT_EQ(Slot(), wolves[2]) << "before the first comes the last";
    // Emptying the slot by hand leaves no position to step back from, so Left starts at the end of
    // the row.
    hero->SelectedTargets()->Set(0, {});
    Press("Left");
    EXPECT_EQ(Slot(), wolves[2]) << "previous from an empty slot takes the last";

    wolves[2]->Status()->SetDeathState(CombatantDeathState::Dead);
    // The slot is cleared while the game steps, not by the change of the death state itself.
    Step();
    EXPECT_FALSE(Slot()) << "a target that died leaves its slot";
}

TEST_F(SelectedTargetsTest, TheRemoveKeyEmptiesTheSlotUnlessSelectionIsAutomatic) {
    auto selection = FieldSelection();
    Press("Right");
    ASSERT_EQ(Slot(), wolves[0]);
    Press("X");
    EXPECT_FALSE(Slot());
    selection->autoSelect = true;
    Press("Right");  // the empty slot is filled with the nearest wolf at once, then the next one is taken
    ASSERT_EQ(Slot(), wolves[1]);
    // Had the key emptied the slot, automatic selection would have refilled it with the nearest,
    // wolves[0]. Finding wolves[1] shows that the key did nothing.
    Press("X");
    EXPECT_EQ(Slot(), wolves[1]) << "an automatic selection ignores the remove key";
}

TEST_F(SelectedTargetsTest, AutomaticSelectionFillsAnEmptySlotWithTheNearestButNoneOfThePlayers) {
    auto selection = FieldSelection();
    selection->autoSelect = true;
    // With enemies merely ignored as a condition, allies are candidates too. The new ally below is
    // thus kept out by belonging to the player's group and not by being no enemy.
    selection->selectEnemies = Consider::Ignore;
    Step();
    EXPECT_EQ(Slot(), wolves[0]);
    for (auto wolf : wolves) {
        wolf->Status()->SetDeathState(CombatantDeathState::Dead);
    }
    At(Qarn::Game()->PlayerHandler()->ActiveGroup(), {1, 0, 0});
    // The dead wolf has to leave the slot before anything could fill it, so the game gets more
    // than one step.
    Step(2);
    EXPECT_FALSE(Slot()) << "a member of the player's group is never chosen by itself";
}

TEST_F(SelectedTargetsTest, SelectionWorksOnlyInTheBattleSystemsItNames) {
    auto selection = FieldSelection();
    // The flags in battleSystemCheck matter here because a battle is running, so this is asserted
    // before they are switched off.
    ASSERT_TRUE(Qarn::Battle()->IsBattleRunning()) << "the wolves so near fight the hero in the field";
    auto check = selection->battleSystemCheck;
    // With all four off the selection fits no battle system, and the key press must leave the slot
    // empty although field is still on.
    check->turnBased = check->activeTime = check->realTime = check->phase = false;
    Press("Right");
    EXPECT_FALSE(Slot());
    EXPECT_EQ(selection->GetConsiderBattle(), Consider::No);
    selection->field = false;
    EXPECT_EQ(selection->GetConsiderBattle(), Consider::Yes) << "only combatants in battle";
    // The field flag stays off from here on: the wolves are in battle, and that is enough for the
    // key to work.
    check->turnBased = check->activeTime = check->realTime = check->phase = true;
    Press("Right");
    EXPECT_EQ(Slot(), wolves[0]);
    selection->canSelectUser = false;
    EXPECT_FALSE(selection->CheckTarget(hero, hero));
    EXPECT_TRUE(selection->CheckTarget(hero, wolves[0]));
    // Compares the call with the field itself, so the test holds whatever the field's default is.
    EXPECT_TRUE(selection->UseAutoAttackTarget(hero) == selection->autoAttackTarget);
}

TEST_F(SelectedTargetsTest, DirectionsOnTheScreenPickTheNearestCandidateThatWay) {
    auto eye = Make<WorldObject>("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>();
    eye->GetTransform()->SetPosition({5, 0, -10});
    // This wolf now stands straight above wolves[1], at the same x. Both lie to the right of the
    // start, and the lower one is nearer: 1 unit away against about 3.2.
    wolves[2]->WorldObject()->GetTransform()->SetPosition({5, 3, 0});
    Step();
    auto directions = Make<DirectionalTargetSelection>();
    const auto start = VectorHelper::WorldToScreenPosition({4, 0, 0}, /*fullScreen=*/true);
    Ref<Combatant> found;
    // Find reports success as its result and writes the combatant to its last argument. The fourth
    // argument is the current target, empty here.
    EXPECT_TRUE(directions->Find(1, 0, {start.x, start.y}, {}, wolves, found));
    EXPECT_EQ(found, wolves[1]) << "right of the start, nearest: the wolf at 5";
    EXPECT_TRUE(directions->Find(-1, 0, {start.x, start.y}, {}, wolves, found));
    EXPECT_EQ(found, wolves[0]);
    EXPECT_TRUE(directions->Find(0, 1, {start.x, start.y}, {}, wolves, found));
    EXPECT_EQ(found, wolves[2]) << "up is less in interface coordinates";
    EXPECT_FALSE(directions->Find(1, 0, {start.x, start.y}, wolves[1], {wolves[1]}, found))
        << "the current target is never found again";
    // The wolf is to the right of the start but at the same height, so it fails the vertical half.
    // With allowBoth off, the same call succeeds on the horizontal half alone.
    EXPECT_FALSE(directions->Find(1, 1, {start.x, start.y}, {}, {wolves[1]}, found))
        << "with both axes, it must lie in both directions";
    directions->allowBoth = false;
    EXPECT_TRUE(directions->Find(1, 1, {start.x, start.y}, {}, {wolves[1]}, found));
}

TEST_F(SelectedTargetsTest, ADirectionStartsFromTheMiddleAndWithNothingThatWayFromTheFarEdge) {
    auto eye = Make<WorldObject>("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>();
    eye->GetTransform()->SetPosition({5, 0, -10});
    // At x 5 this wolf would stand exactly in the middle of the view, where the search starts. At
    // 6 it is clearly on the right.
    wolves[1]->WorldObject()->GetTransform()->SetPosition({6, 0, 0});
    wolves[2]->WorldObject()->GetTransform()->SetPosition({12, 0, 0});  // in the right third of the view
    auto selection = Make<TargetSelection>();
    selection->field = true;
    selection->inMenus = true;
    selection->useDirectionalSelection = true;
    selection->directionalSelection = Make<DirectionalTargetSelection>();
    // One input axis takes both keys, plus for right and minus for left. The selection is built by
    // hand because FieldSelection would give the same keys to next and previous as well.
    selection->directionalSelection->horizontalInput->plusKey = kNextKey;
    selection->directionalSelection->horizontalInput->minusKey = kPreviousKey;
    Qarn::TargetSettings()->individualTargetSelection = {selection};
    Step();
    Press("Left");
    EXPECT_EQ(Slot(), wolves[0]) << "the only wolf left of the middle of the view";
    // From the wolf at 3 nothing lies further left, so the search starts again at the right edge
    // and meets the wolf at 12 before the one at 6.
    Press("Left");
    EXPECT_EQ(Slot(), wolves[2]) << "nothing further left: from the right edge, the rightmost wolf";
}

TEST_F(SelectedTargetsTest, ARayMustRestOnACombatantForItsDelayBeforeItSelectsIt) {
    auto selection = FieldSelection();
    selection->useRaycastTargeting = true;
    selection->raycastTargetingSelectAfter = 0.5f;
    selection->raycastTargetingRemove = true;
    selection->raycastTargetingRemoveAfter = 0.3f;
    selection->raycastTargeting = Make<RaycastUseSettings>();
    selection->raycastTargeting->ignoreUser = true;
    // The ray finds combatants through their colliders, so each wolf gets one.
    for (auto wolf : wolves) {
        wolf->WorldObject()->AddComponent<BoxCollider>()->size = {1, 1, 1};
    }
    // A turn of 90 degrees points the hero along +x, down the row of wolves, where the nearest
    // stops the ray. At -90 it faces away from them all.
    hero->WorldObject()->GetTransform()->SetEulerAngles({0, 90, 0});
    StepSeconds(0.3f);
    EXPECT_FALSE(Slot()) << "not yet half a second on the wolf";
    // The time on the wolf adds up to 0.7 seconds, past the 0.5 needed. The removal below is timed
    // the same way: 0.2 is short of 0.3, and 0.5 is past it.
    StepSeconds(0.4f);
    EXPECT_EQ(Slot(), wolves[0]);
    hero->WorldObject()->GetTransform()->SetEulerAngles({0, -90, 0});
    StepSeconds(0.2f);
    EXPECT_EQ(Slot(), wolves[0]) << "the removal waits too";
    StepSeconds(0.3f);
    EXPECT_FALSE(Slot());
}

TEST_F(SelectedTargetsTest, ATargetPickedByKeyOutlastsTheRayUntilItFindsAnotherCombatant) {
    auto selection = FieldSelection();
    selection->raycastTargetingRemove = true;
    selection->raycastTargetingRemoveBlockedByInput = true;
    selection->raycastTargeting = Make<RaycastUseSettings>();
    selection->raycastTargeting->ignoreUser = true;
    for (auto wolf : wolves) {
        wolf->WorldObject()->AddComponent<BoxCollider>()->size = {1, 1, 1};
    }
    Press("Right");  // the arrow keys also walk and turn the hero, so the ray is switched on only afterwards
    Press("Right");
    ASSERT_EQ(Slot(), wolves[1]);
    selection->useRaycastTargeting = true;
    hero->WorldObject()->GetTransform()->SetEulerAngles({0, -90, 0});
    StepSeconds(0.3f);
    EXPECT_EQ(Slot(), wolves[1]) << "the ray into nothing may not remove a target picked by key";
    hero->WorldObject()->GetTransform()->SetEulerAngles({0, 90, 0});
    // One step is enough, since this test sets no delays. The wolf found by the ray replaces the
    // one picked by key and also ends the protection that the key press gave.
    Step();
    EXPECT_EQ(Slot(), wolves[0]);
    hero->WorldObject()->GetTransform()->SetEulerAngles({0, -90, 0});
    Step();
    EXPECT_FALSE(Slot()) << "once the ray has chosen, it removes again";
}

}  // namespace
}  // namespace QarnFramework
