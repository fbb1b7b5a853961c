/*
 * Checks the scene pieces that are placed or shown in a world: scene objects, navigation markers
 * and areas. Tests that need registered data hand it over with SetData before Start, then create
 * objects, and call Step where start-up or destruction has to take effect. Placed components refer
 * to the registered data by index, so the order in each data list decides what they find. Game
 * variables, the leading combatant and the current area are shared through Qarn::Game().
 */
#include "engine/physics/collider.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/area.h"
#include "framework/game/scenes/area_component.h"
#include "framework/game/scenes/area_notification_layout.h"
#include "framework/game/scenes/find_object_setting.h"
#include "framework/game/scenes/navigation_marker.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/scenes/scene_object_component.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/hud/navigation/nav_hud_element_component.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/custom_text_code.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class SceneObjectsTest : public FrameworkTest {
protected:
    /// A chest of the type "Container"; the chest says "Chest of %owner" and its type adds "%kind".
    void StartWithAChest() {
        auto types = Make<SceneObjectTypesSettings>();
        types->data = {Make<SceneObjectType>("Container")};
        auto typeCode = Make<CustomTextCode>();
        typeCode->textCode = "%kind";
        typeCode->value = {"wooden"};
        types->data[0]->textCode = {typeCode};
        auto objects = Make<SceneObjectsSettings>();
        objects->data = {Make<SceneObject>("Chest of %owner, %kind")};
        // Both lists go in before Start. Each has a single entry, so index 0 is the chest and
        // index 0 is its type.
        SetData(SettingsKind::SceneObjectTypesSettings, types);
        SetData(SettingsKind::SceneObjectsSettings, objects);
        Start();
    }
};

// The name is put together from several sources: the placed component fills %owner with Mira and
// the type fills %kind with wooden. The scene object supplies the text and adds no code of its own
// here.
TEST_F(SceneObjectsTest, APlacedObjectsNameTakesItsOwnCodesThenItsObjectsThenItsTypes) {
    StartWithAChest();
    auto chest = NewObject("Chest")->AddComponent<SceneObjectComponent>();
    auto ownerCode = Make<SceneObjectTextCode>();
    ownerCode->textCode = "%owner";
    ownerCode->value = {"Mira"};
    chest->customTextCode = {ownerCode};
    chest->autoDestroy = false;
    Step();
    TestLog::TakeWarnings();
    EXPECT_EQ(chest->GetName(), "Chest of Mira, wooden");
    // The placed object answers with the icon code of its registered scene object, and its type
    // content with that of the type.
    EXPECT_EQ(chest->GetIconTextCode(), "#sceneobject.icon0#");
    EXPECT_EQ(chest->GetTypeContent()->GetIconTextCode(), "#sceneobjecttype.icon0#");
}

TEST_F(SceneObjectsTest, APlacedObjectIsContentWhileItsConditionsHoldAndGoesWhenTheyFailAtItsStart) {
    StartWithAChest();
    // Requires the game variable "open" to be true. It is not set at first, so the condition fails
    // when the components start.
    const auto needsOpen = [](Ref<SceneObjectComponent> component) {
        auto entry = Make<CheckGameVariable>();
        entry->key = Make<StringValue>("open");
        entry->variable->type = GameVariableType::Bool;
        entry->variable->isValid = true;
        component->variableCondition->gameVariable = {entry};
    };
    auto gone = NewObject("Gone")->AddComponent<SceneObjectComponent>();
    needsOpen(gone);
    auto kept = NewObject("Kept")->AddComponent<SceneObjectComponent>();
    needsOpen(kept);
    kept->autoDestroy = false;
    // Gives the components time to start and the failing one time to be destroyed. The two differ
    // in autoDestroy alone, which is left at its default for the one that goes.
    Step(2);
    EXPECT_FALSE(gone->Object());
    EXPECT_TRUE(kept->Object());
    // A surviving object with failing conditions offers no content. They are checked again at the
    // call, so setting the variable is enough and no Step is needed.
    EXPECT_TRUE(kept->GetSceneObject().IsNull());
    Qarn::Game()->Variables()->Set("open", true);
    EXPECT_EQ(kept->GetSceneObject(), Ref<IContent>(kept));
}

// Both comparisons expect the same cursor settings object, not an equal one; the flag alone
// switches from the type's to the object's own.
TEST_F(SceneObjectsTest, AnObjectWithoutItsOwnCursorShowsItsTypes) {
    StartWithAChest();
    auto object = Qarn::SceneObjects()->Get(0);
    EXPECT_EQ(object->Cursor(), Qarn::SceneObjectTypes()->Get(0)->cursorChange);
    object->ownCursorChange = true;
    EXPECT_EQ(object->Cursor(), object->cursorChange);
}

TEST_F(SceneObjectsTest, AMarkersHUDListLosesTheElementsBeyondWhatItFound) {
    Start();
    auto marker = Make<NavigationMarker>();
    marker->position = {1, 2, 3};
    marker->Check("", true);
    ASSERT_EQ(marker->Count(), 1);
    EXPECT_EQ(marker->Item(0), Vector3(1, 2, 3));
    // An index outside the found positions gives a zero vector instead of failing, on either side
    // of the range.
    EXPECT_EQ(marker->Item(1), Vector3());
    EXPECT_EQ(marker->Item(-1), Vector3());

    List<Ref<NavHUDElementComponent>> elements;
    for (const char* name : {"first", "second", "third"}) {
        elements.Add(NewObject(name)->AddComponent<NavHUDElementComponent>());
    }
    marker->HUDList() = elements;
    // The marker has one position, so the list is cut from three elements to one. The list shrinks
    // at once, but the objects of the dropped elements are looked at after a Step, when their
    // destruction has taken effect.
    marker->CheckHUDList();
    EXPECT_EQ(marker->HUDList(), List<Ref<NavHUDElementComponent>>({elements[0]}));
    Step();
    EXPECT_TRUE(elements[0]);
    EXPECT_FALSE(elements[1]);
    EXPECT_FALSE(elements[2]);
    marker->ClearHUDList();
    Step();
    EXPECT_FALSE(elements[0]);
    TestLog::TakeWarnings();
}

TEST_F(SceneObjectsTest, AMarkerOnFoundObjectsKeepsThemCountedUntilItIsWorkedOutAgain) {
    Start();
    auto marker = Make<NavigationMarker>();
    marker->isFindObject = true;
    marker->findObject->type = FindObjectType::Tag;
    marker->findObject->name = "Goal";
    marker->findObject->multiple = true;
    List<Ref<WorldObject>> goals;
    for (float x : {1.0f, 2.0f}) {
        goals.Add(NewObject("Goal", {x, 0, 0}));
        goals.Last()->SetTag("Goal");
    }
    // Passing false still searches the first time, as nothing has been found yet. Later calls with
    // false keep the earlier result, and true forces a new search.
    marker->Check("", false);
    ASSERT_EQ(marker->Count(), 2);
    EXPECT_EQ(marker->Item(1), Vector3(2, 0, 0));

    Destroy(goals[1]);
    Step();
    marker->Check("", false);
    // The destroyed goal keeps its place, so the count stays 2 and its position reads as zero.
    // Code that walks the items must expect this until a forced check brings the count to 1.
    EXPECT_EQ(marker->Count(), 2);
    EXPECT_EQ(marker->Item(1), Vector3());
    marker->Check("", true);
    EXPECT_EQ(marker->Count(), 1);

    auto elsewhere = Make<NavigationMarker>();
    elsewhere->sceneName = "Island";
    elsewhere->Check("", true);
    EXPECT_FALSE(elsewhere->Found());

    // Nearness counts from the group's leader, also while another object is under control.
    if (!Qarn::Game()->Combatants()) {
        Qarn::Game()->SetCombatants(Make<CombatantHandler>());
    }
    auto leader = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
    leader->Object()->SetWorldObjectSimple(NewObject("Leader", {0, 0, 0}));
    Qarn::Control()->SetControlledPlayer(NewObject("Boat", {100, 0, 0}));
    goals.Add(NewObject("Goal", {101, 0, 0}));
    goals.Last()->SetTag("Goal");
    // The goals now stand at x = 1 and x = 101. From the leader at 0 they are 1 and 101 away; from
    // the boat at 100 they are 99 and 1 away. Finding just the goal at 1 shows that the leader is
    // the origin.
    marker->findObject->useRange = true;
    marker->Check("", true);
    ASSERT_EQ(marker->Count(), 1);
    EXPECT_EQ(marker->Item(0), Vector3(1, 0, 0));
    TestLog::TakeWarnings();
}

// A portrait stored as a single object is read into a list with one entry, while data without the
// key leaves the list empty.
TEST_F(SceneObjectsTest, AnOlderAreaWithOnePortraitGetsAListOfOne) {
    Start();
    auto image = Make<DataObject>();
    auto older = Make<DataObject>();
    older->Set("image", image);
    auto data = Make<DataObject>();
    data->Set("portrait", older);
    auto area = Make<Area>();
    area->SetData(data);
    EXPECT_EQ(area->portrait.Count(), 1);

    auto current = Make<Area>();
    current->SetData(Make<DataObject>());
    EXPECT_TRUE(current->portrait.IsEmpty());
    EXPECT_EQ(current->GetIconTextCode(), "#area.icon0#");
    // An area of its own layout whose data leaves the layouts out still announces its name.
    for (auto layout : {current->layout, current->newAreaLayout}) {
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->text.GetOr(0), "%n");
    }
}

TEST_F(SceneObjectsTest, AnAreaTriggerMakesItsAreaCurrentForTheObjectsThatItAccepts) {
    auto areas = Make<AreasSettings>();
    areas->data = {Make<Area>("Field"), Make<Area>("Town"), Make<Area>("Cave")};
    SetData(SettingsKind::AreasSettings, areas);
    Start();
    Qarn::Game()->SetRunning(true);
    auto walker = NewObject("Walker")->AddComponent<BoxCollider>();
    auto ghost = NewObject("Ghost")->AddComponent<BoxCollider>();
    // Builds a gate that accepts objects named "Walker". Area ids are positions in the list above:
    // 1 is Town and 2 is Cave.
    const auto trigger = [](int areaID, bool byCollider) {
        auto area = NewObject("Gate")->AddComponent<AreaComponent>();
        area->areaID = areaID;
        area->show = false;
        area->startByCollider = byCollider;
        area->useOtherObject = true;
        area->startObjectCheck = Make<EventStartObject>();
        area->startObjectCheck->checkName = true;
        area->startObjectCheck->name = "Walker";
        return area;
    };
    auto town = trigger(1, true);
    auto cave = trigger(2, false);
    // The gates rename themselves after their area when they start, hence the Step before the name
    // is read.
    Step();
    EXPECT_EQ(town->Object()->Name(), "Area: Town");

    // Each call fails one condition: the cave gate gets the right object but does not start by
    // collider, and the town gate gets an object with the wrong name. The id stays at -1, meaning
    // no area yet.
    cave->OnTriggerEnter(walker);
    town->OnTriggerEnter(ghost);
    EXPECT_EQ(Qarn::Game()->AreaID(), -1);
    town->OnTriggerEnter(walker);
    EXPECT_EQ(Qarn::Game()->AreaID(), 1);
    // Disabling the gate does not reset the current area, which remains 1.
    town->SetEnabled(false);
    town->OnTriggerEnter(walker);
    EXPECT_EQ(Qarn::Game()->AreaID(), 1);
    TestLog::TakeWarnings();
}

}  // namespace
}  // namespace QarnFramework
