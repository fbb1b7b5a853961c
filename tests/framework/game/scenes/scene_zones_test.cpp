/*
 * Checks two answers the scene handler gives about places: where a move destination ends up among
 * allowed and forbidden areas, and which level zone holds a point. Both kinds of zone are played
 * by flat squares, so each expected point can be worked out by hand. The first-frame and destroy
 * hooks of the squares do nothing, so the tests add them to the scene handler themselves before
 * they ask.
 */
#include "framework/battle/move_ai/move_ai_zones.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/spawn_zones.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework::SceneZoneTests {

/// The square of the ground from `low` to `high`, whatever the height.
struct Square {
    Vector3 low, high;

    // All four bounds are inclusive, so a point that Clamp has put on an edge still counts as
    // inside.
    bool Holds(const Vector3& point) const {
        return point.x >= low.x && point.x <= high.x && point.z >= low.z && point.z <= high.z;
    }
    // Needs low to be no greater than high on x and z, since std::clamp is undefined otherwise.
    // The height stays as it was: in the square from (0, 0, 0) to (10, 0, 10), the point (-4, 0,
    // 5) becomes (0, 0, 5).
    void Clamp(Vector3& point) const {
        point.x = std::clamp(point.x, low.x, high.x);
        point.z = std::clamp(point.z, low.z, high.z);
    }
};

class SquareArea : public MoveAIArea {
    QARN_DECLARE(SquareArea);

public:
    Square square;

    bool IsWithin(const Vector3& point) override { return square.Holds(point); }
    void ClosestPoint(Vector3& point) override { square.Clamp(point); }
    void OnFirstFrame() override {}
    void OnDestroyed() override {}
};

class SquareLevelZone : public LevelZone {
    QARN_DECLARE(SquareLevelZone);

public:
    // Empty stands for a zone without a collider: IsWithin then refuses every point, so the scene
    // handler can pick the zone only through HasCollider being false.
    std::optional<Square> square;

    bool IsWithin(const Vector3& point) override { return square && square->Holds(point); }
    bool HasCollider() override { return square.has_value(); }
    void OnFirstFrame() override {}
    void OnDestroyed() override {}
};

QARN_CLASS(SquareArea, MoveAIArea) {}
QARN_CLASS(SquareLevelZone, LevelZone) {}

namespace {

class SceneZoneTest : public FrameworkTest {
protected:
    // The flag and the square are set before the area is added, so the scene handler gets it
    // complete.
    Ref<SquareArea> AddArea(bool allow, Square square) {
        auto area = NewObject("Area")->AddComponent<SquareArea>();
        area->allowMoveAI = allow;
        area->square = square;
        Qarn::Game()->Scene()->AddMoveAIArea(area);
        return area;
    }
};

TEST_F(SceneZoneTest, AForbiddenDestinationMovesToTheEdgeNearestTheWalkerAndAnOutsideOneIntoTheNearestAllowedArea) {
    Start();
    auto scenes = Qarn::Game()->Scene();
    auto user = Make<Combatant>();
    user->BaseInit(Qarn::Combatants()->Get(0), 0, Make<Group>(0), /*showNotification=*/false, /*showConsole=*/false,
                   /*loadGame=*/true);
    auto forbidden = AddArea(false, {{0, 0, 0}, {10, 0, 10}});
    struct Case {
        Vector3 point, origin, expected;
    };
    // A forbidden destination is moved to the point nearest the walker, not nearest itself: (5, 0,
    // 5) asked from (-4, 0, 5) gives (0, 0, 5). A walker already inside the area, at (2, 0, 2),
    // keeps the destination. One outside the area is kept too, even though the straight way from x
    // -4 to x 20 crosses the square.
    for (auto [point, origin, expected] :
         {Case{{5, 0, 5}, {-4, 0, 5}, {0, 0, 5}}, Case{{5, 0, 5}, {2, 0, 2}, {5, 0, 5}},
          Case{{20, 0, 5}, {-4, 0, 5}, {20, 0, 5}}}) {
        auto moved = point;
        scenes->GetPointWithinMoveAIArea(user, moved, origin);
        EXPECT_EQ(moved, expected) << point.x << " from " << origin.x;
    }

    // From here only allowed areas count. The walker's distance picks the area, and the
    // destination is then clamped into it. From x 0 the left area is 10 away and the right one 30,
    // so x 20 becomes -10, although the right area is nearer to the destination. From x 32 the
    // right area holds the walker, and x 20 becomes 30.
    forbidden->SetEnabled(false);
    AddArea(true, {{30, 0, 0}, {40, 0, 10}});
    AddArea(true, {{-20, 0, 0}, {-10, 0, 10}});
    for (auto [point, origin, expected] :
         {Case{{35, 0, 5}, {0, 0, 5}, {35, 0, 5}}, Case{{20, 0, 5}, {0, 0, 5}, {-10, 0, 5}},
          Case{{20, 0, 5}, {32, 0, 5}, {30, 0, 5}}}) {
        auto moved = point;
        scenes->GetPointWithinMoveAIArea(user, moved, origin);
        EXPECT_EQ(moved, expected) << point.x << " from " << origin.x;
    }
    TestLog::TakeWarnings();
}

TEST_F(SceneZoneTest, ALevelZoneWithoutAColliderStandsForTheRestOfTheScene) {
    Start();
    auto scenes = Qarn::Game()->Scene();
    auto everywhere = NewObject("Everywhere")->AddComponent<SquareLevelZone>();
    auto cave = NewObject("Cave")->AddComponent<SquareLevelZone>();
    cave->square = Square{{0, 0, 0}, {10, 0, 10}};
    // With no zone added the answer is a null reference, which callers have to expect.
    EXPECT_TRUE(scenes->GetLevelZone({5, 0, 5}).IsNull());
    scenes->AddLevelZone(everywhere);
    scenes->AddLevelZone(cave);
    // The zone without a collider was added first, yet the cave wins, so a zone that really holds
    // the point goes before the fallback whatever the order of adding.
    EXPECT_EQ(scenes->GetLevelZone({5, 0, 5}), Ref<LevelZone>(cave));
    EXPECT_EQ(scenes->GetLevelZone({50, 0, 5}), Ref<LevelZone>(everywhere));
    // The cave's square still holds the point, but a zone on an inactive object is passed over.
    cave->Object()->SetActive(false);
    EXPECT_EQ(scenes->GetLevelZone({5, 0, 5}), Ref<LevelZone>(everywhere));
    scenes->ClearZones();
    EXPECT_TRUE(scenes->GetLevelZone({5, 0, 5}).IsNull());
    TestLog::TakeWarnings();
}

}  // namespace
}  // namespace QarnFramework::SceneZoneTests
