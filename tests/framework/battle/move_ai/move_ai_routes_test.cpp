#include "engine/physics/collider.h"
#include "engine/scene/engine_object.h"
#include "framework/battle/move_ai/move_ai_test.h"
#include "framework/battle/move_ai/move_ai_zones.h"
#include "framework/battle/move_ai/point_of_interest.h"
#include "framework/battle/move_ai/simple_move.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data/xml_writer.h"
#include "framework/events/core/move_event.h"
#include "framework/events/steps/movement/movement_steps.h"

namespace QarnFramework {

/// A simple mover that remembers where it was last sent.
class WatchedMove : public SimpleMove {
    QARN_DECLARE(WatchedMove);

public:
    Vector3 heading;

    void MoveTo(float speed, Vector3 position) override {
        heading = position;
        SimpleMove::MoveTo(speed, position);
    }
};

QARN_CLASS(WatchedMove, SimpleMove) {}

namespace {

using MoveAIRoutesTest = MoveAITest;

/// Where the hero stands out of sight, near enough for move AIs to run.
constexpr Vector3 kAway = {-40, 0, -40};

/// The waypoints that the combatant comes within half a unit of, in the order it reaches them, over the time.
List<int> Reached(MoveAIRoutesTest& test, Ref<Combatant> walker, const List<Vector3>& points, float seconds,
                  FunctionRef<void()> step) {
    List<int> order;
    for (float time = 0; time < seconds; time += 1.0f / 60) {
        step();
        for (int i = 0; i < points.Count(); ++i) {
            if (Vector3::Distance(walker->WorldObject()->GetTransform()->Position(), points[i]) < 0.5f &&
                (order.IsEmpty() || order.Last() != i)) {
                order.Add(i);
            }
        }
    }
    return order;
}

TEST_F(MoveAIRoutesTest, WaypointsAreWalkedInTurnAndOverAgain) {
    StartField({Walker()});
    Hero(kAway);
    auto monster = Monster({0, 0, 0});
    Step();
    const List<Vector3> points = {{4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    List<Ref<WorldObject>> markers = {nullptr};
    for (auto point : points) {
        markers.Add(NewObject("Waypoint", point));
    }
    MoveAI(monster)->SetWaypoints(markers, /*randomOrder=*/false);
    EXPECT_EQ(MoveAI(monster)->Mode(), MoveAIMode::Waypoint);
    const auto order = Reached(*this, monster, points, 6, [this] { Step(); });
    ASSERT_GE(order.Count(), 6);
    EXPECT_EQ(order.Slice(0, 6), (List<int>{0, 1, 2, 0, 1, 2})) << "the empty marker is passed over";
}

TEST_F(MoveAIRoutesTest, WithoutWaypointsARandomPatrolStaysAroundHomeAndOutOfNoPatrolZones) {
    auto patrol = Walker();
    patrol->randomPatrol = true;
    patrol->patrolRadius = 5;
    StartField({patrol});
    auto zone = NewObject("No patrol", {0, 0, 0});
    zone->AddComponent<BoxCollider>()->size = {100, 10, 100};
    zone->GetTransform()->SetPosition({0, 0, -51});
    zone->AddComponent<NoRandomPatrol>();
    Hero(kAway);
    // The first point drawn, at the square's corner behind, lies in the zone; the next, ahead, is taken.
    Draws({0, 0, 1, 1});
    auto monster = Monster({0, 0, 0});
    StepSeconds(1.2f);
    EXPECT_GT(PositionOf(monster).x, 2);
    EXPECT_GT(PositionOf(monster).z, 2);
    float farthest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const Vector3 position = PositionOf(monster);
        farthest = std::max({farthest, std::abs(position.x), std::abs(position.z)});
    }
    EXPECT_LT(farthest, 6.5f) << "within the square around home, and what it overshoots turning";
}

TEST_F(MoveAIRoutesTest, WaypointsThatAreAllMissingLeaveTheRandomPatrolOn) {
    for (const bool randomPatrol : {false, true}) {
        auto patrol = Walker();
        patrol->randomPatrol = randomPatrol;
        StartField({patrol});
        Hero(kAway);
        auto monster = Monster({0, 0, 0});
        // As a spawner hands over its waypoints before the first frame.
        MoveAI(monster)->SetWaypoints({nullptr, nullptr}, /*randomOrder=*/true);
        StepSeconds(1);
        EXPECT_EQ(Distance(monster, {0, 0, 0}) > 0.5f, randomPatrol) << randomPatrol;
        RestartEngine();
    }
}

/// A move event, as the editor stores it, that puts the moving object at the place.
Ref<QarnMoveEvent> PlacingEvent(Vector3 position) {
    auto place = Make<Events::Steps::ChangePositionStep>();
    place->position = Make<EventVector3>(position);
    auto event = Make<MoveEvent>();
    event->step = {place};
    event->startIndex = 0;
    auto file = Make<QarnDataFile>("event", /*encrypted=*/false);
    file->SetXML(XMLWriter::Write(*event->GetData(), "event", file->LookUp().Get()));
    auto asset = Make<QarnMoveEvent>();
    asset->SetData(file);
    return asset;
}

TEST_F(MoveAIRoutesTest, AnIdleCombatantRunsItsIdleMoveEvents) {
    auto idler = Walker();
    idler->useIdle = true;
    auto behaviour = Make<IdleBehaviour>();
    behaviour->eventAsset->Set(PlacingEvent({7, 0, 0}));
    idler->idleBehaviour = {behaviour};
    StartField({idler});
    Hero(kAway);
    auto monster = Monster({0, 0, 0});
    Step(2);
    EXPECT_EQ(PositionOf(monster), Vector3(7, 0, 0));
    EXPECT_EQ(MoveAI(monster)->Mode(), MoveAIMode::Idle);
}

TEST_F(MoveAIRoutesTest, AnAllowingAreaHoldsAHunterInside) {
    auto guard = Walker("Guard");
    Watches(guard, 360);
    guard->hunting->enabled = true;
    StartField({guard});
    auto area = NewObject("Yard", {0, 0, 0});
    area->AddComponent<BoxCollider>()->size = {6, 10, 6};
    area->AddComponent<MoveAIArea>()->allowMoveAI = true;
    auto monster = Monster({0, 0, 0});
    Hero({0, 0, 12});
    float farthest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        farthest = std::max(farthest, PositionOf(monster).z);
    }
    EXPECT_EQ(MoveAI(monster)->Mode(), MoveAIMode::Hunt);
    EXPECT_GT(farthest, 2.5f) << "it goes as far as the area's edge";
    EXPECT_LT(farthest, 3.5f) << "and no farther";

    area->GetComponent<MoveAIArea>()->usedInField = false;
    StepSeconds(1);
    EXPECT_GT(PositionOf(monster).z, 4) << "an area for battles only lets it go in the field";
}

// An area shapes where a hunter heads, with its place as the origin. One that keeps move AIs in sends a hunter inside
// it to the edge nearest the hero and, once a step has carried it over, back to that edge, so it is held there at any
// speed. One that keeps them out sends a hunter outside it to the edge nearest the hunter; the step that reaches the
// edge carries it over, and from inside, the hero's place inside the area stays its goal, so the hunter walks on in, as
// one placed inside does, and as one passes an area that is for battles only.
TEST_F(MoveAIRoutesTest, AnAreaShapesAHuntersWayByWhereTheHunterStands) {
    constexpr float kHero = 12;
    constexpr float kUnchecked = -1;
    struct Case {
        std::string name;
        bool keepsIn;
        bool usedInField;
        float from;     // where the hunter starts, along the way to the hero
        float speed;    // units a second
        float outside;  // where it heads while it stands outside the area
        float inside;   // and while it stands inside
        bool held;      // it stays at the edge, else it walks on to the hero
    };
    // The area that keeps move AIs in spans 1 to 7 along the way; the one that keeps them out 9 to 15, round the hero.
    const List<Case> cases{
        {"keeps in, fast", true, true, 4, 5, 7, 7, true},
        {"keeps in, slow", true, true, 4, 0.5f, 7, 7, true},
        {"keeps out, fast", false, true, 4, 5, 9, kHero, false},
        {"keeps out, slow", false, true, 7.5f, 0.5f, 9, kHero, false},
        {"keeps out, placed inside", false, true, 10, 5, kUnchecked, kHero, false},
        {"keeps out, for battles only", false, false, 4, 5, kHero, kHero, false},
    };
    List<Ref<MoveAISetting>> settings;
    for (const Case& c : cases) {
        auto setting = Walker(c.name);
        Watches(setting, 360);
        setting->hunting->enabled = true;
        setting->huntingSpeed->speed = c.speed;
        settings.Add(setting);
    }
    StartField(settings);
    Hero({0, 0, kHero});
    for (int i = 0; i < cases.Count(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        auto areaObject = NewObject("Area", {0, 0, c.keepsIn ? 4.0f : kHero});
        areaObject->AddComponent<BoxCollider>()->size = {6, 10, 6};
        auto area = areaObject->AddComponent<MoveAIArea>();
        area->allowMoveAI = c.keepsIn;
        area->usedInField = c.usedInField;
        auto monster = Monster({0, 0, c.from}, i);
        auto mover = monster->WorldObject()->AddComponent<WatchedMove>();
        const float edge = c.keepsIn ? 7 : 9;
        const float seconds = 4 + std::abs(edge - c.from) / c.speed;
        float farthest = 0;
        int checked[2] = {0, 0};
        std::string wrong;  // the first order that went elsewhere
        const bool startsInside = area->IsWithin(PositionOf(monster));
        bool wasInside = startsInside;
        for (float time = 0; time < seconds; time += 1.0f / 60) {
            Step();
            const float z = PositionOf(monster).z;
            const bool inside = area->IsWithin(PositionOf(monster));
            const float expected = inside ? c.inside : c.outside;
            // A frame in which it crosses the edge may carry an order given on the other side.
            if (inside == wasInside && MoveAI(monster)->Mode() == MoveAIMode::Hunt) {
                if (wrong.empty() && (expected == kUnchecked || std::abs(mover->heading.z - expected) > 0.3f)) {
                    wrong = "standing at " + std::to_string(z) + " it heads for " + std::to_string(mover->heading.z);
                }
                ++checked[inside ? 1 : 0];
            }
            wasInside = inside;
            farthest = std::max(farthest, z);
        }
        EXPECT_EQ(wrong, "");
        EXPECT_GT(checked[startsInside ? 1 : 0], 10) << "it hunts where it starts";
        if (c.held) {
            EXPECT_GT(checked[0], 0) << "its steps carry it over the edge";
            EXPECT_NEAR(farthest, edge, 0.3f) << "it goes as far as the edge and no farther";
        } else {
            EXPECT_GT(PositionOf(monster).z, edge + 1) << "it walks on into the area, to the hero";
        }
        Engine::Destroy(monster->WorldObject());
        Engine::Destroy(areaObject);
        Step();
    }
}

TEST_F(MoveAIRoutesTest, APatrolVisitsAPointOfInterestOnceAndAnotherAgainAfterItsTime) {
    auto patrol = Walker();
    Watches(patrol, 360);
    patrol->hunting->enabled = true;
    patrol->pointOfInterestTag = {"well"};
    StartField({patrol});
    auto wellObject = NewObject("Well", {4, 0, 0});
    auto well = wellObject->AddComponent<PointOfInterest>();
    well->settings->detectionTag = "well";
    well->settings->visitOnce = false;
    well->settings->revisitAfter = 3;
    auto tree = NewObject("Tree", {-4, 0, 0})->AddComponent<PointOfInterest>();
    tree->settings->detectionTag = "tree";
    Hero(kAway);
    auto monster = Monster({0, 0, 0});
    Step();
    auto moveAI = MoveAI(monster);
    MoveAI(monster)->SetWaypoints({NewObject("Far", {0, 0, 15}), NewObject("Back", {0, 0, 0})},
                                  /*randomOrder=*/false);
    StepSeconds(0.3f);
    EXPECT_EQ(moveAI->PointOfInterest(), well) << "the tree is not one of the tags it looks for";
    EXPECT_EQ(moveAI->TargetObject(), wellObject);
    int visits = 0;
    bool near = false;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const bool now = Distance(monster, {4, 0, 0}) < monster->Object()->BoxRadius() + 0.2f;
        visits += now && !near ? 1 : 0;
        near = now;
        EXPECT_NE(moveAI->PointOfInterest(), tree);
    }
    EXPECT_GE(visits, 2) << "it comes back to the well after three seconds";
    EXPECT_LE(visits, 4);
}

TEST_F(MoveAIRoutesTest, CheckTagAcceptsEveryPointForAnEmptyList) {
    auto settings = Make<PointOfInterestSettings>();
    struct Case {
        std::string tag;
        List<std::string> accepted;
        bool holds;
    };
    for (const auto& [tag, accepted, holds] :
         {Case{"well", {}, true}, Case{"well", {"tree", "well"}, true}, Case{"well", {"Well"}, false},
          Case{"", {"tree"}, false}, Case{"", {""}, true}}) {
        settings->detectionTag = tag;
        EXPECT_EQ(settings->CheckTag(accepted), holds) << tag;
    }
}

}  // namespace
}  // namespace QarnFramework
