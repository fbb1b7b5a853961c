/*
 * Checks which picture reaches the platform cursor as cursor requests come and go, and how the
 * cursor input reads its axes. The settings hold several requests at once and show the one that
 * ranks first; a request without a picture gives way to the default cursor, and a default without
 * one to the platform's own. The cursor image is global state, so the tests compare it by texture
 * identity and sometimes overwrite it directly to see whether a call touches it. Separate fixtures
 * cover the general cursors, the attack range of a player's combatant and the axis input.
 */
#include "framework/gui/pointer/cursor_settings.h"

#include "engine/render/texture.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/combatants/abilities/abilities_test.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/scenes/scene_object_component.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/gui/pointer/cursor_input.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// Wraps the texture in an asset source, the form a cursor holds it in; without a second argument
// the hot spot is (0, 0).
Ref<CursorChange> CursorOf(Ref<Engine::Texture> texture, Vector2 hotSpot = {}) {
    auto cursor = Make<CursorChange>();
    cursor->texture = Make<AssetSource<Engine::Texture>>(texture);
    cursor->hotSpot = hotSpot;
    return cursor;
}

Ref<TargetSettings> Targeting(TargetType type) {
    auto settings = Make<TargetSettings>();
    settings->targetType = type;
    return settings;
}

/// The control handler's cursors, each with its own picture.
class CursorSettingsTest : public FrameworkTest {
protected:
    // The textures are member initialisers, so they exist before this body uses them. Just four
    // cursors are filled in; the tests rely on others, such as the one for no grid move, having no
    // picture. The closing ShowCursor() puts the default on the platform cursor, so that each test
    // starts from a known image.
    CursorSettingsTest() {
        Start();
        cursors = Qarn::Control()->Cursor();
        cursors->defaultCursor = CursorOf(standard);
        cursors->targetEnemyValid = CursorOf(enemyValid);
        cursors->targetAllyInvalid = CursorOf(allyInvalid);
        cursors->gridMoveSelection = CursorOf(gridMove);
        cursors->ShowCursor(CursorType::Default);
    }

    // Reads the platform cursor itself and not the settings' bookkeeping, so a request that is
    // held but never applied fails the check.
    static Ref<Engine::Texture> Shown() { return Engine::Cursor::Image(); }

    Ref<CursorSettings> cursors;
    Ref<Engine::Texture> standard = Make<Engine::Texture>(2, 2);
    Ref<Engine::Texture> enemyValid = Make<Engine::Texture>(2, 2);
    Ref<Engine::Texture> allyInvalid = Make<Engine::Texture>(2, 2);
    Ref<Engine::Texture> gridMove = Make<Engine::Texture>(2, 2);
};

TEST_F(CursorSettingsTest, TheRequestWithTheLowestTypeIsShownAndRemovingItBringsBackTheNext) {
    EXPECT_EQ(Shown(), standard);
    EXPECT_TRUE(cursors->ShowTargetInvalid(Targeting(TargetType::Ally)));
    EXPECT_EQ(Shown(), allyInvalid);
    // The enemy request takes the place of the ally one and is not stacked on it. Removing it
    // therefore leads back to the default and not to the ally picture.
    EXPECT_TRUE(cursors->ShowTargetValid(Targeting(TargetType::Enemy)));
    EXPECT_EQ(Shown(), enemyValid);
    cursors->RemoveCursor(CursorType::TargetEnemyValid);
    EXPECT_EQ(Shown(), standard) << "only one target cursor is ever held";

    // Stays held underneath while the custom cursors come and go, and shows again once both are
    // gone.
    cursors->ShowGridMoveSelection();
    auto first = Make<Engine::Texture>(2, 2);
    auto second = Make<Engine::Texture>(2, 2);
    auto firstCursor = CursorOf(first, {1, 1});
    auto secondCursor = CursorOf(second);
    EXPECT_TRUE(cursors->ShowCustomCursor(firstCursor));
    EXPECT_EQ(Shown(), first);
    EXPECT_EQ(Engine::Cursor::HotSpot(), Vector2(1, 1));
    EXPECT_FALSE(cursors->ShowCustomCursor(firstCursor)) << "held already";
    // Custom cursors stack among themselves: the newest is shown, and removing it uncovers the one
    // before.
    EXPECT_TRUE(cursors->ShowCustomCursor(secondCursor));
    EXPECT_EQ(Shown(), second);
    cursors->RemoveCustomCursor(secondCursor);
    EXPECT_EQ(Shown(), first);
    cursors->RemoveCustomCursor(firstCursor);
    EXPECT_EQ(Shown(), gridMove);

    // A held type is not applied again, and a type that is not held is not removed.
    Engine::Cursor::SetImage(standard);
    // The default picture was just put on the platform cursor as a marker. If the held type were
    // applied again, the grid picture would replace it; the call still returns true because the
    // type is held.
    EXPECT_TRUE(cursors->ShowCursor(CursorType::GridMoveSelection));
    EXPECT_EQ(Shown(), standard);
    cursors->RemoveCursor(CursorType::InActionEnemy);
    EXPECT_EQ(Shown(), standard);

    cursors->ShowGridNoMoveSelection();
    EXPECT_EQ(Shown(), standard) << "the partner went; the missing picture falls back to the default";
    // Drops the no-move request as well, so the next ShowCursor() counts as a new request and is
    // applied.
    cursors->RemoveGridMoveSelections();
    EXPECT_TRUE(cursors->ShowCursor(CursorType::GridMoveSelection));
    EXPECT_EQ(Shown(), gridMove);
    cursors->ShowCursor(CursorType::Default);
    EXPECT_EQ(Shown(), standard) << "the default clears every request";
}

TEST_F(CursorSettingsTest, ACursorWithoutAPictureGivesWayToTheDefaultAndThatToThePlatformCursor) {
    // The result says whether the requested cursor itself could be shown, so it is false here
    // although the default picture appears.
    EXPECT_FALSE(cursors->ShowTargetNone(Targeting(TargetType::All)));
    EXPECT_EQ(Shown(), standard);
    EXPECT_FALSE(cursors->ShowTargetValid({}));
    cursors->RemoveTargetSelection();

    // With no picture on the default either, the image becomes empty, which leaves the platform's
    // own cursor.
    cursors->defaultCursor = Make<CursorChange>();
    EXPECT_FALSE(cursors->ShowCursor(CursorType::InActionAlly));
    EXPECT_FALSE(Shown());

    // The attack range cursor and an empty custom request change nothing while they cannot show.
    cursors->ShowCursor(CursorType::Default);
    // Again a marker: the grid picture is not what any of the following requests would show, so
    // finding it unchanged proves that the cursor was left alone.
    Engine::Cursor::SetImage(gridMove);
    EXPECT_FALSE(cursors->ShowCursor(CursorType::AttackRange));
    EXPECT_EQ(Shown(), gridMove);
    EXPECT_FALSE(cursors->ShowAttackRange({})) << "the attack range cursor is off";
    cursors->showAttackRangeCursor = true;
    cursors->attackRangeCursorOver = true;
    EXPECT_FALSE(cursors->ShowAttackRange({})) << "only a target under the pointer shows it in this mode";
}

TEST_F(CursorSettingsTest, ASceneObjectShowsItsCursorWhileThePointerIsOverItAndABoxEndsTheTargetCursor) {
    auto object = Make<SceneObject>();
    object->ownCursorChange = true;
    auto chest = Make<Engine::Texture>(2, 2);
    object->cursorChange = CursorOf(chest);
    auto registry = Qarn::SceneObjects();
    registry->data.Add(object);
    auto component = Make<WorldObject>("Chest")->AddComponent<SceneObjectComponent>();
    // The component finds its scene object by index, and the object was added last, so its index
    // is the count less one.
    component->sceneObjectID = registry->data.Count() - 1;
    Step();
    component->CursorEnter();
    EXPECT_EQ(Shown(), chest);
    component->CursorExit();
    EXPECT_EQ(Shown(), standard);

    auto box = Make<GUIBox>(Make<GUIBoxSetting>("Menu"));
    box->SetContent(Make<ProbeContent>());
    box->SetBasePosition(100, 100);
    box->InitIn();
    Step();
    // Input scripts speak in pixels while boxes are placed in interface units, so the point goes
    // through the interface matrix first. The extra frame lets the new pointer position take
    // effect before the checks.
    auto pointAt = [this](Vector2 point) {
        const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(point);
        PlayInput("0 move " + ToString(pixel.x) + " " + ToString(pixel.y));
        Step();
    };
    // The target cursor has to be up before the pointer moves, as the test is about what a box
    // does to it. The first point, (1800, 1000), is far from the box at (100, 100); the second,
    // (150, 150), lies 50 units inside it.
    cursors->ShowTargetValid(Targeting(TargetType::Enemy));
    pointAt({1800, 1000});
    EXPECT_FALSE(cursors->ShowTargetOverBox({}, {})) << "no box under the pointer";
    EXPECT_EQ(Shown(), enemyValid);
    pointAt({150, 150});
    EXPECT_TRUE(cursors->ShowTargetOverBox({}, {}));
    EXPECT_EQ(Shown(), standard);
}

TEST_F(CursorSettingsTest, ACursorOfOlderDataThatHeldItsTextureShowsThatTexture) {
    auto data = Make<DataObject>();
    // Stores the texture itself under the key, where a current cursor holds an asset source around
    // it; SetData() has to accept this form.
    data->Set("texture", Ref<Engine::Texture>(gridMove));
    data->Set("hotSpot", Vector2(3, 4));
    auto cursor = Make<CursorChange>();
    cursor->SetData(data);
    EXPECT_TRUE(cursor->SetCursor());
    EXPECT_EQ(Shown(), gridMove);
    EXPECT_EQ(Engine::Cursor::HotSpot(), Vector2(3, 4));
    // A cursor reset by itself clears the platform image and does not bring back a default, since
    // that choice belongs to the settings.
    cursor->ResetCursor();
    EXPECT_FALSE(Shown());
}

/// The attack-range cursors of a combatant of the player's group, whose one ability is its base attack.
class CursorAttackRangeTest : public AbilitiesTest {
protected:
    // The cursors and the switch for the attack range are set before the hero exists. The hero
    // joins the active group, which makes it player controlled, and InitAttacks() prepares the
    // base attack whose range is tested.
    CursorAttackRangeTest() {
        StartProject();
        cursors = Qarn::Control()->Cursor();
        cursors->defaultCursor = CursorOf(standard);
        cursors->inAttackRange = CursorOf(reaches);
        cursors->outOfAttackRange = CursorOf(fallsShort);
        cursors->showAttackRangeCursor = true;
        cursors->ShowCursor(CursorType::Default);
        hero = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), /*showNotification=*/false,
                                          /*showConsole=*/false);
        hero->Abilities()->InitAttacks();
    }

    static Ref<Engine::Texture> Shown() { return Engine::Cursor::Image(); }

    Ref<CursorSettings> cursors;
    Ref<Combatant> hero;
    Ref<Engine::Texture> standard = Make<Engine::Texture>(2, 2);
    Ref<Engine::Texture> reaches = Make<Engine::Texture>(2, 2);
    Ref<Engine::Texture> fallsShort = Make<Engine::Texture>(2, 2);
};

TEST_F(CursorAttackRangeTest, ThePlayersBaseAttackShowsItsRangeUntilItsCombatantIsRemoved) {
    ASSERT_TRUE(hero->IsPlayerControlled());
    // Returns true when a range cursor is shown, whether the attack reaches or not; the picture
    // alone tells the two apart.
    EXPECT_TRUE(cursors->ShowAttackRange(hero));
    EXPECT_EQ(Shown(), fallsShort) << "an attack that cannot be used here reaches nobody";
    EXPECT_TRUE(cursors->ShowAttackRange(hero)) << "a listed combatant is tested again";
    EXPECT_EQ(Shown(), fallsShort);
    EXPECT_FALSE(cursors->ShowAttackRange(Spawn())) << "not of the player's group";
    // A freshly spawned combatant was never listed, so the hero's entry and its picture must
    // survive this call.
    cursors->RemoveAttackRange(Spawn());
    EXPECT_EQ(Shown(), fallsShort) << "a combatant that was never listed removes nothing";
    cursors->RemoveAttackRange(hero);
    EXPECT_EQ(Shown(), standard);

    // In the pointer mode only a combatant under the pointer shows the cursor.
    cursors->attackRangeCursorOver = true;
    // The hero was taken off the list above and would be shown again by the same call in the other
    // mode, so this false comes from the pointer mode.
    EXPECT_FALSE(cursors->ShowAttackRange(hero));
    EXPECT_FALSE(cursors->ShowAttackRangeCursorOver(hero, {}));
    EXPECT_EQ(Shown(), standard);
}

using CursorInputTest = FrameworkTest;

TEST_F(CursorInputTest, TheCursorInputIgnoresAxesInsideTheMinimumAndReadsItsOlderKeys) {
    // The registry must be in the project data before Start(). The order of the keys matters too:
    // index 0 is the horizontal axis and index 1 the vertical one, as the data below refers to
    // them.
    auto registry = Make<InputKeysSettings>();
    registry->data = {Make<InputKey>("Horizontal"), Make<InputKey>("Vertical")};
    SetData(SettingsKind::InputKeysSettings, registry);
    Start();
    auto data = Make<DataObject>();
    data->Set("verticalAxisID", 1);
    data->Set("horizontalAxisID", 0);
    auto input = Make<CursorInput>();
    input->SetData(data);
    // Asserted and not merely expected, because the readings below mean nothing if the older keys
    // were not taken over.
    ASSERT_EQ(input->verticalAxis, 1);
    ASSERT_EQ(input->horizontalAxis, 0);

    auto give = [](float h, float v) {
        Qarn::InputKeys()->Get(0)->SetAxis(h);
        Qarn::InputKeys()->Get(1)->SetAxis(v);
    };
    // The minimum is judged by size, so -0.2 is ignored like 0.2. An axis of 0.3 passes, and with
    // its full value: nothing is subtracted for the minimum.
    give(0.2f, -0.2f);
    EXPECT_EQ(input->GetInput(HorizontalPlaneType::XZ), Vector3());
    give(0.3f, 0);
    EXPECT_EQ(input->GetInput(HorizontalPlaneType::XZ), Vector3(0.3f, 0, 0));
    // On the XY plane the vertical axis goes into y, giving (0.5, -1, 0).
    give(0.5f, -1);
    EXPECT_EQ(input->GetInput(HorizontalPlaneType::XY), Vector3(0.5f, -1, 0));
}

}  // namespace
}  // namespace QarnFramework
