/*
 * Pins down the numbers that the vector, GUI, input and transform helpers return, with the stress
 * on wrapping angles, on choosing axes and on input at the edge. The plain arithmetic runs without
 * a scene. Helpers that read transforms use the engine fixture, which lets them create, parent and
 * destroy objects. Several helpers change their argument in place, so those tests keep a local
 * value and compare it afterwards.
 */
#include "engine/scene/world_object.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/helpers/input_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace QarnFramework {
namespace {

using Engine::Vector3;

// Puts the same value in all three components, so that reading `x` is enough for the callers.
Vector3 Secured(float value, float min, float max, float change) {
    Vector3 vector{value, value, value};
    VectorHelper::SecureVector(vector, min, max, change);
    return vector;
}

TEST(VectorHelperTest, SecureVectorBringsAnyFiniteValueIntoRangeAtOnce) {
    struct Case {
        float value, min, max, change, expected;
    };
    // A value outside the range moves by whole steps of `change`: 200 - 360 = -160, and 730 - 2 *
    // 360 = 10. Both bounds belong to the range, so -540 stops at -180 and 180 stays where it is.
    for (auto [value, min, max, change, expected] : {
             Case{200, -180, 180, 360, -160}, Case{-540, -180, 180, 360, -180}, Case{180, -180, 180, 360, 180},
             Case{-181, -180, 180, 360, 179}, Case{730, -190, 190, 360, 10},
             Case{1e30f, -180, 180, 360, 0},  // only the range is promised for a value beyond float precision
         }) {
        const float secured = Secured(value, min, max, change).x;
        EXPECT_GE(secured, min) << value;
        EXPECT_LE(secured, max) << value;
        // The expected 0 of the 1e30 case is never compared; this condition leaves only the two
        // range checks for it.
        if (value < 1e20f) {
            EXPECT_FLOAT_EQ(secured, expected) << value;
        }
    }
}

TEST(VectorHelperTest, SecureVectorEndsOnValuesThatNoStepBringsIntoRange) {
    // Adding or subtracting 360 leaves an infinity as it is, and a step of 0 changes nothing, so
    // repeating the step until the value fits would not end. Such values must come back unchanged.
    const float infinity = Math::kInfinity;
    EXPECT_EQ(Secured(infinity, -180, 180, 360).x, infinity);
    EXPECT_EQ(Secured(-infinity, -180, 180, 360).x, -infinity);
    EXPECT_TRUE(std::isnan(Secured(std::nanf(""), -180, 180, 360).x));
    EXPECT_EQ(Secured(500, -180, 180, 0).x, 500);
}

TEST(VectorHelperTest, AnglesAreTurnedOnceOrByWholeTurns) {
    Vector3 once{-10, 370, 720};
    // One turn at most is added or taken away: -10 becomes 350, and 720 becomes 360 and not 0.
    VectorHelper::SecureRotationVector(once);
    EXPECT_EQ(once, Vector3(350, 10, 360));

    Vector3 whole{-10, 370, 720};
    // Whole turns are dropped and the sign is kept, so -10 stays negative and 720 becomes 0.
    VectorHelper::ToAngle(whole);
    EXPECT_EQ(whole, Vector3(-10, 10, 0));

    Vector3 kept{-370, 360, 800};
    // Exactly 360 is not beyond a full turn and stays, while -370 becomes -10 and 800 becomes 80.
    VectorHelper::ToAngle(kept);
    EXPECT_EQ(kept, Vector3(-10, 360, 80));
}

TEST(VectorHelperTest, DistanceDropsTheHeightAxisOfItsPlane) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{3, 4, 12};
    // With the flag set, XZ drops y and leaves the root of 9 + 144, and XY drops z and leaves the
    // root of 9 + 16. Without it all three axes count, whatever the plane: the root of 169 is 13.
    EXPECT_NEAR(VectorHelper::Distance(a, b, true, HorizontalPlaneType::XZ), 12.369317f, 1e-5f);
    EXPECT_FLOAT_EQ(VectorHelper::Distance(a, b, true, HorizontalPlaneType::XY), 5);
    EXPECT_FLOAT_EQ(VectorHelper::Distance(a, b, false, HorizontalPlaneType::XY), 13);
}

TEST(VectorHelperTest, ClampPutsAPointOnTheSphereFromEitherSide) {
    // The point starts 2 away from the centre, so a radius of 5 pushes it outwards and a radius of
    // 1 pulls it in.
    for (float radius : {5.0f, 1.0f}) {
        Vector3 position{2, 0, 0};
        VectorHelper::Clamp({}, radius, position);
        EXPECT_NEAR(position.x, radius, 1e-6f);
    }
    // A point on the centre has no direction to be moved in and stays put. The same variable is
    // passed as centre and as position, so the helper also has to cope with the two being one
    // object.
    Vector3 center{1, 1, 1};
    VectorHelper::Clamp(center, 3, center);
    EXPECT_EQ(center, Vector3(1, 1, 1));
}

TEST(VectorHelperTest, OperatorsAndCircles) {
    struct Case {
        Vector3Operator op;
        Vector3 expected;
    };
    for (auto [op, expected] : {Case{Vector3Operator::Add, {3, 1, 0}}, Case{Vector3Operator::Sub, {-1, -1, 0}},
                                Case{Vector3Operator::Set, {2, 1, 0}}, Case{Vector3Operator::Cross, {0, 0, 1}},
                                Case{Vector3Operator::Scale, {2, 0, 0}}, Case{Vector3Operator::Max, {2, 1, 0}},
                                Case{Vector3Operator::Reflect, {1, 0, 0}}}) {
        Vector3 result{1, 0, 0};
        // Reflect needs a unit normal. (1, 0, 0) lies at a right angle to (0, 1, 0), so reflecting
        // it changes nothing.
        const Vector3 value = op == Vector3Operator::Reflect ? Vector3(0, 1, 0) : Vector3(2, 1, 0);
        VectorHelper::UseOperator(result, value, op);
        EXPECT_NEAR(Vector3::Distance(result, expected), 0, 1e-6f) << static_cast<int>(op);
    }
    // An angle of 90 degrees points along +x from the centre, giving 1 + 2 = 3 for x and leaving y
    // at 1.
    const auto right = VectorHelper::CirclePosition({1, 1}, 2, 90);
    EXPECT_NEAR(right.x, 3, 1e-5f);
    EXPECT_NEAR(right.y, 1, 1e-5f);
}

TEST(GUIHelperTest, AnchorsSplitSizesByRowAndColumn) {
    // The rect's position is added to the share of its size: 10 + 100 and 20 + 50.
    const auto corner = GUIHelper::GetRectAnchor(Rect(10, 20, 100, 50), AnchorPoint::LowerRight);
    EXPECT_EQ(corner, Engine::Vector2(110, 70));
    EXPECT_EQ(GUIHelper::GetVector2Anchor({100, 50}, AnchorPoint::MiddleCenter), Engine::Vector2(50, 25));
    EXPECT_EQ(GUIHelper::GetXAnchor(100, static_cast<AnchorPoint>(9)), 0);
    // An unknown anchor gives the zero vector, not even the rect's own corner at (10, 20).
    EXPECT_EQ(GUIHelper::GetRectAnchor(Rect(10, 20, 100, 50), static_cast<AnchorPoint>(-1)), Engine::Vector2());
    EXPECT_EQ(GUIHelper::GetAlignment(80, VerticalTextAlignment::Bottom), 80);

    // Only the position moves: half of the width 100 is added to x, the upper row adds nothing to
    // y, and the reverse call takes the 50 away again.
    Rect moved(10, 20, 30, 40);
    GUIHelper::GetRectAnchor(moved, 100, 50, AnchorPoint::UpperCenter);
    EXPECT_EQ(moved, Rect(60, 20, 30, 40));
    GUIHelper::GetRectAnchorReverse(moved, 100, 50, AnchorPoint::UpperCenter);
    EXPECT_EQ(moved, Rect(10, 20, 30, 40));
}

TEST(InputHelperTest, JoystickAnglesTurnOnceTowardsAFullCircle) {
    // Straight up is 0 and left is -90, which one added turn makes 270.
    EXPECT_NEAR(InputHelper::JoystickToAngle(-1, 0, 0), 270, 1e-4f);
    EXPECT_NEAR(InputHelper::JoystickToAngle(0, 1, 45), 45, 1e-4f);
    EXPECT_NEAR(InputHelper::JoystickToAngle(0, 1, 500), 140, 1e-4f);
    // Only one turn is taken off, so 800 ends at 440, still above a full circle. A caller that
    // needs less than 360 must keep the offset small enough.
    EXPECT_NEAR(InputHelper::JoystickToAngle(0, 1, 800), 440, 1e-4f);
}

class TransformHelperTest : public EngineTest {};

TEST_F(TransformHelperTest, AnglesAndOrientationAreSeenFromTheOrigin) {
    auto origin = NewObject("Origin")->GetTransform();
    origin->SetEulerAngles({0, 90, 0});
    // Turned to face +x, the origin has -z on its left and +z on its right.
    EXPECT_NEAR(VectorHelper::HorizontalAngle(origin, {0, 0, -5}, HorizontalPlaneType::XZ), 90, 1e-3f);
    // The global angle ignores how the origin is turned: -z lies 180 degrees from +z. The local
    // one above takes the origin's yaw of 90 off that.
    EXPECT_NEAR(VectorHelper::HorizontalAngleGlobal(origin, {0, 0, -5}, HorizontalPlaneType::XZ), 180, 1e-3f);

    struct Case {
        Vector3 position;
        Orientation expected;
    };
    // Positions on the -z side count as Right, in line with the local angle of +90 above. The last
    // case is about 39 degrees off straight ahead and still counts as Front.
    for (auto [position, expected] : {Case{{5, 0, 0}, Orientation::Front}, Case{{-5, 0, 0}, Orientation::Back},
                                      Case{{0, 0, -5}, Orientation::Right}, Case{{0, 0, 5}, Orientation::Left},
                                      Case{{5, 0, -4}, Orientation::Front}}) {
        auto other = NewObject("Other", position)->GetTransform();
        EXPECT_EQ(VectorHelper::GetOrientation(origin, other, HorizontalPlaneType::XZ), expected) << position.z;
    }
}

TEST_F(TransformHelperTest, CentresAndNearestSkipMissingObjectsAndKeepTheFirstOfATie) {
    auto a = NewObject("A", {2, 0, 0});
    auto b = NewObject("B", {-2, 0, 0});
    auto c = NewObject("C", {0, 4, 0});
    auto gone = NewObject("Gone", {100, 0, 0});
    // The reference stays in use below although its object is destroyed. Counting its place at x =
    // 100 would pull the centre far from (1, 2, 0).
    Engine::DestroyNow(gone);

    EXPECT_EQ(TransformHelper::GetCenterPosition(List<Ref<Engine::WorldObject>>{a, gone, c}), Vector3(1, 2, 0));
    EXPECT_EQ(TransformHelper::GetCenterPosition(List<Ref<Engine::WorldObject>>{}), Vector3());
    EXPECT_EQ(TransformHelper::GetFirstObject({gone, b, a}), b);
    // `a` and `b` are both 2 away and `c` is 4 away, so the order of the list decides.
    EXPECT_EQ(TransformHelper::GetNearestObject(NewObject("Origin"), {a, b, c}), a);
    EXPECT_FALSE(TransformHelper::GetNearestObject(NewObject("Origin"), {}));

    auto target = NewObject("Target")->GetTransform();
    // With no living object there is no centre to take, and the target must remain at the origin.
    TransformHelper::SetCenterPosRot(target, {gone});
    EXPECT_EQ(target->Position(), Vector3());
}

TEST_F(TransformHelperTest, ChildrenAreFoundByPathOrTheParentStands) {
    auto parent = NewObject("Parent");
    auto arm = NewChild(parent, "Arm");
    auto hand = NewChild(arm, "Hand");
    EXPECT_EQ(TransformHelper::GetChildObject("Arm/Hand", parent), hand);
    // A path that leads nowhere gives the parent back and not null, so a caller cannot tell a
    // missing child by a null check.
    EXPECT_EQ(TransformHelper::GetChildObject("Leg", parent), parent);
    EXPECT_EQ(TransformHelper::GetChildObject("", parent), parent);
}

}  // namespace
}  // namespace QarnFramework
