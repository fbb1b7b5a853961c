/*
 * Checks how settings objects find things in a scene and place them: searching by name, tag or
 * component, mounting under a named child, casting a ray for the ground and dropping onto it. The
 * fixture starts the engine before each test; tests with scene objects then build them and, where
 * searches or physics depend on it, step before asking. Two tests feed flags in an older data
 * layout to the settings instead and look at the fields that come out.
 */
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/game/scenes/find_ground_settings.h"
#include "framework/game/scenes/find_object_setting.h"
#include "framework/game/scenes/mount_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// Compares by distance with a tolerance of 0.001, so the rounding left by parent scales or by ray
// hits does not fail a test.
bool Near(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b) < 1e-3f;
}

class PlacementTest : public FrameworkTest {
protected:
    void SetUp() override { Start(); }

    static Ref<FindObjectSetting> Finder(FindObjectType type, const std::string& name) {
        auto finder = Make<FindObjectSetting>();
        finder->type = type;
        finder->name = name;
        return finder;
    }
};

TEST_F(PlacementTest, FindingOneAnywhereOrWithinRangeOrTheNearest) {
    auto user = NewObject("User");
    auto far = NewObject("Crate", {8, 0, 0});
    auto near = NewObject("Crate", {3, 0, 0});
    NewObject("Crate", {30, 0, 0});
    Step();
    auto finder = Finder(FindObjectType::Name, "Crate");
    EXPECT_EQ(finder->Find(user).Count(), 1);

    // The range is left at its default, which must reach 8 but not 30 for these expectations. The
    // crate at 8 was made before the one at 3, so without useNearest it comes first.
    finder->useRange = true;
    EXPECT_EQ(finder->Find(user), List<Ref<WorldObject>>({far})) << "the first within range";
    finder->useNearest = true;
    // The list passed in supplies candidates as well as taking the result. The user lies at
    // distance 0 from itself and beats the crate at 3; below, a list holding the crate at 8 is
    // replaced by the nearer one at 3.
    List<Ref<WorldObject>> list = {user};
    finder->Find(user, list);
    EXPECT_EQ(list, List<Ref<WorldObject>>({user})) << "what the list held counts too: the user is nearest";
    list = {far};
    finder->Find(user, list);
    EXPECT_EQ(list, List<Ref<WorldObject>>({near}));
    EXPECT_TRUE(finder->Find({}).IsEmpty()) << "without a user nothing is in range";

    finder->multiple = true;
    // Both crates within range, at 3 and 8, are returned, while the one at 30 stays out, hence 2.
    finder->useNearest = false;
    EXPECT_EQ(finder->Find(user).Count(), 2);
}

TEST_F(PlacementTest, FindingByTagOrComponent) {
    auto user = NewObject("User");
    auto a = NewObject("A"), b = NewObject("B");
    a->SetTag("Loot");
    b->SetTag("Loot");
    // Both objects carry the tag but only this one has the collider, so the tag search gives two
    // and the component search one.
    b->AddComponent<BoxCollider>();
    Step();
    auto byTag = Finder(FindObjectType::Tag, "Loot");
    byTag->multiple = true;
    EXPECT_EQ(byTag->Find(user), List<Ref<WorldObject>>({a, b}));
    EXPECT_EQ(Finder(FindObjectType::Component, "BoxCollider")->Find(user), List<Ref<WorldObject>>({b}));
    EXPECT_TRUE(Finder(FindObjectType::Component, "NoSuchThing")->Find(user).IsEmpty());
}

TEST_F(PlacementTest, OlderFindSettingsReadTheirFlags) {
    auto data = Make<DataObject>();
    data->Set("isTag", true);
    data->Set("ignoreYDistance", true);
    auto finder = Make<FindObjectSetting>();
    finder->SetData(data);
    EXPECT_EQ(finder->type, FindObjectType::Tag);
    EXPECT_TRUE(finder->ignoreHeightDistance);
}

TEST_F(PlacementTest, MountingSetsTheScaleBeforeOrAfterTheParent) {
    auto parent = NewObject("Parent", {1, 2, 3});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto hand = NewChild(parent, "Hand");
    hand->GetTransform()->SetLocalPosition({0, 1, 0});
    auto mount = Make<MountSettings>();
    mount->childName = "Hand";
    mount->setScale = true;
    mount->scale = {1, 1, 1};
    for (bool after : {false, true}) {
        mount->scaleAfterMount = after;
        auto child = NewObject("Child");
        mount->MountTo(parent->GetTransform(), child->GetTransform());
        EXPECT_EQ(child->GetTransform()->Parent(), hand->GetTransform());
        EXPECT_TRUE(Near(child->GetTransform()->Position(), hand->GetTransform()->Position()));
        // The parent has scale 2. Scaled to 1 before the mount, the child keeps its size in the
        // world and gets 1 / 2 = 0.5 as local scale; scaled afterwards, the local scale is simply
        // 1.
        float expected = after ? 1.0f : 0.5f;
        EXPECT_NEAR(child->GetTransform()->LocalScale().x, expected, 1e-4f) << "scale after the mount " << after;
    }
}

TEST_F(PlacementTest, TheGroundRayStartsWhereTheSettingsSay) {
    auto floor = NewObject("Floor", {0, -1, 1});
    // The box's top is at -1 + 0.5 = -0.5 and it spans z from 0.75 to 1.25. A ray from (0, 0, 1)
    // of length 0.6 passes the top, one of 0.1 does not. Turned by 90 degrees, the local offset
    // becomes (1, 0, 0), beside the box.
    floor->AddComponent<BoxCollider>()->size = {0.5f, 1, 0.5f};
    auto walker = NewObject("Walker");
    walker->GetTransform()->SetEulerAngles({0, 90, 0});
    Step(2);
    auto ground = Make<FindGroundSettings>();
    ground->type = FindGroundType::Raycast;
    ground->rayDistance = 0.6f;
    ground->rayOffset = {0, 0, 1};
    RaycastOutput hit;
    EXPECT_TRUE(ground->Raycast(walker->GetTransform(), hit)) << "the floor is right below the offset";
    ground->rayOffsetLocalSpace = true;
    EXPECT_FALSE(ground->Raycast(walker->GetTransform(), hit)) << "turned, the offset points elsewhere";
    ground->rayOffsetLocalSpace = false;
    ground->rayDistance = 0.1f;
    EXPECT_FALSE(ground->Raycast(walker->GetTransform(), hit)) << "the default length reaches only just below";
}

TEST_F(PlacementTest, OlderGroundSettingsChooseTheKind) {
    for (bool ray : {false, true}) {
        auto data = Make<DataObject>();
        data->Set("useGroundRaycast", ray);
        // The stored distance counts only together with the ray flag; otherwise rayDistance keeps
        // its default of 0.1.
        data->Set("groundRayDistance", 2.5f);
        auto ground = Make<FindGroundSettings>();
        ground->SetData(data);
        EXPECT_EQ(ground->type, ray ? FindGroundType::Raycast : FindGroundType::CharacterController);
        EXPECT_FLOAT_EQ(ground->rayDistance, ray ? 2.5f : 0.1f);
    }
}

TEST_F(PlacementTest, PlacingOnGroundDropsOntoWhatIsBelowOnly) {
    auto floor = NewObject("Floor", {0, -0.5f, 0});
    // The top lies at y = 0 and spans 2 to each side, so the object at x = 20 has nothing below it
    // and keeps its height of 5.
    floor->AddComponent<BoxCollider>()->size = {4, 1, 4};
    Step(2);
    auto above = NewObject("Above", {0, 5, 0})->AddComponent<PlaceOnGround>();
    auto beside = NewObject("Beside", {20, 5, 0})->AddComponent<PlaceOnGround>();
    Step(2);
    EXPECT_TRUE(Near(above->GetTransform()->Position(), {0, 0, 0}));
    EXPECT_TRUE(Near(beside->GetTransform()->Position(), {20, 5, 0}));
}

}  // namespace
}  // namespace QarnFramework
