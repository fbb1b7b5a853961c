#include "support/engine_test.h"

namespace Engine {
namespace {

using TransformTest = EngineTest;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Vector3::Distance(arg, Vector3(x, y, z)) < 1e-3f;
}

TEST_F(TransformTest, AChildFollowsItsAncestors) {
    const auto root = NewObject("root", {10, 0, 0})->GetTransform();
    const auto leaf = NewChild(NewChild(root->Object()))->GetTransform();
    leaf->SetLocalPosition({0, 0, 1});
    EXPECT_THAT(leaf->Position(), IsAt(10, 0, 1));

    const auto revision = leaf->Revision();
    root->SetPosition(root->Position());
    EXPECT_EQ(leaf->Revision(), revision);
    root->SetEulerAngles({0, 90, 0});
    root->SetLocalScale({2, 2, 2});
    EXPECT_NE(leaf->Revision(), revision);
    EXPECT_THAT(leaf->Position(), IsAt(12, 0, 0));
    EXPECT_THAT(leaf->Forward(), IsAt(1, 0, 0));

    leaf->SetPosition({10, 4, 2});
    EXPECT_THAT(leaf->LocalPosition(), IsAt(-1, 2, 0));
}

TEST_F(TransformTest, ANewParentKeepsEitherPose) {
    const auto parent = NewObject("parent", {1, 2, 3})->GetTransform();
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    const auto child = NewObject("child", {0, 0, 1})->GetTransform();

    child->SetParent(parent);
    EXPECT_THAT(child->Position(), IsAt(0, 0, 1));
    EXPECT_THAT(child->LocalEulerAngles(), IsAt(0, 270, 0));
    EXPECT_THAT(child->WorldScale(), IsAt(1, 1, 1));
    child->SetParent(nullptr, /*keepWorldPose=*/false);
    EXPECT_THAT(child->Position(), IsAt(1, -1, -0.5f));
}

TEST_F(TransformTest, TurnsAndMovesInEitherSpace) {
    const auto transform = NewObject()->GetTransform();
    transform->LookAt({5, 0, 0});
    transform->LookAt(transform->Position());
    transform->Translate({0, 0, 2});
    transform->Translate({0, 1, 0}, Space::World);
    EXPECT_THAT(transform->Position(), IsAt(2, 1, 0));
    transform->RotateAround({}, Vector3::Up(), 90);
    EXPECT_THAT(transform->Position(), IsAt(0, 1, -2));
    transform->Rotate({90, 0, 0});
    EXPECT_THAT(transform->Forward(), IsAt(0, -1, 0));
    transform->Rotate({0, 0, 90}, Space::World);
    EXPECT_THAT(transform->Forward(), IsAt(1, 0, 0));
}

TEST_F(TransformTest, SiblingsKeepAnOrderThatCanBeChanged) {
    const auto parent = NewObject();
    const auto a = NewChild(parent, "twin")->GetTransform();
    const auto b = NewChild(parent, "twin")->GetTransform();
    const auto c = NewChild(parent, "c")->GetTransform();
    const auto hand = NewChild(b->Object(), "hand")->GetTransform();
    EXPECT_EQ(parent->GetTransform()->Find("twin/hand"), hand);
    c->SetSiblingIndex(-5);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetTransform()->Children(), (List{c, b, a}));
    EXPECT_EQ(b->SiblingIndex(), 1);
}

TEST_F(TransformTest, RefusesWhatWouldBreakTheTree) {
    const auto parent = NewObject("parent", {1, 0, 0})->GetTransform();
    parent->SetParent(NewChild(parent->Object())->GetTransform());
    parent->SetPosition({std::nanf(""), 0, 0});
    DestroyNow(parent);
    EXPECT_EQ(TestLog::TakeWarnings().Count(), 3);
    EXPECT_TRUE(parent && parent->Parent().IsNull());
    EXPECT_THAT(parent->Position(), IsAt(1, 0, 0));
}

}  // namespace
}  // namespace Engine
