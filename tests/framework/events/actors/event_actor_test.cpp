/*
 * Checks how an event resolves the entries of its actor list into world objects, and how object
 * selections and found-object lists read and change the same event. The tests call Start, build an
 * event with Graph and then assign its actor or model list directly. Where an actor depends on the
 * run, StartEvent comes before the query, because the starter and the starting object are handed
 * over there. Those graphs hold a single ProbePollStep, which waits and so keeps the event running
 * while its actors are read.
 */
#include "framework/events/actors/event_actor.h"

#include "engine/scene/transform.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/actors/event_slots.h"
#include "framework/events/event_probes.h"
#include "framework/events/values/event_values.h"
#include "framework/game/interactions/event_interaction.h"
#include "framework/game/scenes/find_object_setting.h"

namespace QarnFramework {
namespace {

using EventActorTest = EventTest;

// The index goes in unchecked, so a test can ask for an entry past the end of the actor list, as
// the first test does with 5.
Ref<EventObjectSetting> ActorSelection(int index) {
    auto selection = Make<EventObjectSetting>();
    selection->aID = index;
    return selection;
}

TEST_F(EventActorTest, AMissingPlayerIsAnEmptyEntryThatASelectionLeavesOut) {
    Start();
    auto event = Graph({});
    event->actor = {Make<EventActor>(ActorType::Player)};
    // The event keeps a null entry for the missing player, so a count of 1 does not promise an
    // object. The selection drops that null and comes back empty.
    EXPECT_EQ(event->GetActorObject(0).Count(), 1);
    EXPECT_TRUE(event->GetActorObject(0).First().IsNull());
    EXPECT_TRUE(ActorSelection(0)->GetObject(event).IsEmpty());
    EXPECT_TRUE(ActorSelection(0)->GetFirstObject(event).IsNull());
    EXPECT_TRUE(ActorSelection(5)->GetObject(event).IsEmpty()) << "an index that the event does not know";
}

TEST_F(EventActorTest, ASearchThatFoundNothingIsNotRepeatedUntilTheNextRun) {
    Start();
    auto actor = Make<EventActor>();
    actor->isFindObject = true;
    actor->findObject = Make<FindObjectSetting>();
    actor->findObject->name = "Bell";
    auto event = Graph({Next<Events::Steps::ProbePollStep>(-1)});
    event->actor = {actor};
    event->StartEvent(Make<ProbeStarter>(), nullptr);
    EXPECT_TRUE(event->GetActorObject(0).IsEmpty());
    auto bell = NewObject("Bell");
    // Bell exists by now, yet the empty result of the query before it still stands. Only ending
    // the event and starting it again makes the search run afresh.
    EXPECT_TRUE(event->GetActorObject(0).IsEmpty());

    event->EndEvent();
    event->StartEvent(Make<ProbeStarter>(), nullptr);
    EXPECT_EQ(event->GetActorObject(0), List<Ref<WorldObject>>{bell});
}

TEST_F(EventActorTest, AnActorNamesItselfOrItsObjectAndNarrowsToAChildOrTheRoot) {
    Start();
    auto hall = NewObject("Hall");
    auto guard = NewChild(hall, "Guard");
    NewChild(guard, "Head");
    auto actor = Make<EventActor>(ActorType::StartingObject);
    auto event = Graph({Next<Events::Steps::ProbePollStep>(-1)});
    event->actor = {actor};
    event->StartEvent(Make<ProbeStarter>(), guard);
    EXPECT_EQ(event->GetActorName(0), "Guard");
    actor->setName = true;
    actor->actorName = {"The Guard"};
    EXPECT_EQ(event->GetActorName(0), "The Guard");
    EXPECT_EQ(event->GetActorShortName(0), "The Guard");

    actor->childName = "Head";
    EXPECT_EQ(event->GetActorObject(0).First()->Name(), "Head");
    actor->childName = "Hat";
    // A child name that matches nothing falls back to the actor's own object and does not give
    // null.
    EXPECT_EQ(event->GetActorObject(0).First(), guard) << "no such child";
    // The child name is cleared first so that the root is tested on its own: guard's parent is
    // hall, which has no parent.
    actor->childName.clear();
    actor->useRoot = true;
    EXPECT_EQ(event->GetActorObject(0).First(), hall);
}

TEST_F(EventActorTest, AnInteractionBindsItsOwnObjectAndTheSlotsThatItSets) {
    Start();
    auto interaction = NewObject("Door")->AddComponent<EventInteraction>();
    auto knocker = NewObject("Knocker");
    // Slots match actors by position: the two null slots leave actors 0 and 1 empty, and the third
    // binds knocker to actor 2. Actor 3 has no slot here and gets the interaction's object through
    // its type.
    interaction->actor = {nullptr, nullptr, knocker->GetTransform()};
    auto event = Graph({Next<Events::Steps::ProbePollStep>(-1)});
    for (int i = 0; i < 3; ++i) {
        event->actor.Add(Make<EventActor>());
    }
    event->actor.Add(Make<EventActor>(ActorType::Object));
    event->StartEvent(interaction, nullptr);
    EXPECT_TRUE(event->GetActorObject(0).IsEmpty());
    EXPECT_TRUE(event->GetActorObject(1).IsEmpty());
    EXPECT_EQ(event->GetActorObject(2), List<Ref<WorldObject>>{knocker});
    EXPECT_EQ(event->GetActorObject(3), List<Ref<WorldObject>>{interaction->Object()}) << "the event's own object";
}

TEST_F(EventActorTest, ACameraActorWithoutACameraIsLikeAStartingObject) {
    Start();
    auto event = Graph({Next<Events::Steps::ProbePollStep>(-1)});
    // With the main camera off and a name that no object bears, the actor finds no camera.
    event->mainCamera = false;
    event->cameraName = "Nowhere";
    event->actor = {Make<EventActor>(ActorType::Camera)};
    event->StartEvent(Make<ProbeStarter>(), NewObject("Visitor"));
    EXPECT_TRUE(event->GetActorObject(0).IsEmpty()) << "a game event binds no starting object to it";
    EXPECT_TRUE(event->GetActorCombatant(0).IsEmpty());
}

TEST_F(EventActorTest, SpawnIDsArePositionsThatCloseUpWhenAnInstanceGoes) {
    Start();
    auto model = WorldObject::CreateModel("Crate");
    WorldObject::CreateModel("Lid")->GetTransform()->SetParent(model->GetTransform(), /*keepWorldPose=*/false);
    auto slot = Make<EventModel>();
    slot->SetModel(model);
    auto event = Graph({});
    event->model = {slot};
    auto first = event->SpawnModel(0, {}, {});
    auto second = event->SpawnModel(0, {1, 0, 0}, {});
    // Index -1 asks for every instance, in the order of spawning.
    EXPECT_EQ(event->GetSpawnedModel(0, -1), (List<Ref<WorldObject>>{first, second}));

    auto lids = Make<EventObjectSetting>();
    lids->type = EventObjectType::Model;
    lids->childName = "Lid";
    auto children = lids->GetObject(event);
    // Two instances with one Lid each give two children, since the child name is applied to each
    // instance.
    ASSERT_EQ(children.Count(), 2);
    EXPECT_EQ(children.First()->Name(), "Lid");

    event->DestroyModel(0, 0, /*time=*/2);
    // The second instance moves from position 1 to 0 as soon as the first is destroyed, so an ID
    // kept from before the call would now name another instance.
    EXPECT_EQ(event->GetSpawnedModel(0, 0).First(), second);
    // The reference to the first instance is tested after a step, while the list of instances has
    // already closed up before it.
    Step();
    EXPECT_FALSE(first) << "one instance goes at once, whatever the time";
    EXPECT_TRUE(event->GetSpawnedModel(0, 1).IsEmpty());
    EXPECT_TRUE(event->GetSpawnedModel(3, -1).IsEmpty());
}

TEST_F(EventActorTest, OnlyAClearChangeClearsAFoundObjectList) {
    Start();
    auto event = Graph({});
    auto setting = Make<FoundObjectSetting>();
    setting->objectKey = Make<EventString>("seen");
    setting->Store(event, NewObject("a"));
    setting->changeType = ListChangeType::Set;
    // IsClear does more than answer: with the type Clear it also empties the list, as the count of
    // 0 further down shows.
    EXPECT_FALSE(setting->IsClear(event));
    EXPECT_EQ(event->FoundObjectsCount("seen"), 1);
    setting->changeType = ListChangeType::Clear;
    EXPECT_TRUE(setting->IsClear(event));
    EXPECT_EQ(event->FoundObjectsCount("seen"), 0);
}

}  // namespace
}  // namespace QarnFramework
