/*
 * Moves, turns, reparents and reorders transforms, and compares the poses they report with ones
 * worked out by hand or with those of a twin tree. World poses depend on the ancestors, so the
 * tests often change a parent and read a child. Refused changes are checked by their warnings and
 * by what stays as it was. The last test sends the same changes to two trees, one with joints held
 * by a Skeleton, and expects equal results.
 */
#include "engine/scene/skeleton.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TransformTest = EngineTest;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    // A coordinate that is NaN fails as well, since no comparison with NaN is true.
    return Vector3::Distance(arg, Vector3(x, y, z)) < 1e-3f;
}

TEST_F(TransformTest, AChildFollowsItsAncestors) {
    const auto root = NewObject("root", {10, 0, 0})->GetTransform();
    const auto leaf = NewChild(NewChild(root->Object()))->GetTransform();
    leaf->SetLocalPosition({0, 0, 1});
    EXPECT_THAT(leaf->Position(), IsAt(10, 0, 1));

    const auto revision = leaf->Revision();
    // Setting the position that the root already has must leave the leaf's revision alone; the
    // turn and the scale below must change it.
    root->SetPosition(root->Position());
    EXPECT_EQ(leaf->Revision(), revision);
    root->SetEulerAngles({0, 90, 0});
    root->SetLocalScale({2, 2, 2});
    EXPECT_NE(leaf->Revision(), revision);
    // The quarter turn carries the leaf's local +z to world +x and the scale doubles it: 10 + 2 *
    // 1 = 12.
    EXPECT_THAT(leaf->Position(), IsAt(12, 0, 0));
    EXPECT_THAT(leaf->Forward(), IsAt(1, 0, 0));

    leaf->SetPosition({10, 4, 2});
    // The leaf is (0, 4, 2) away from the root in the world. Turned back, world +z is local -x,
    // and halving for the scale gives (-1, 2, 0).
    EXPECT_THAT(leaf->LocalPosition(), IsAt(-1, 2, 0));
    // Read first after the move, the world position is worked out from the ancestors' new poses.
    root->SetPosition({0, 0, 0});
    EXPECT_THAT(leaf->Position(), IsAt(0, 4, 2));
}

TEST_F(TransformTest, ANewParentKeepsEitherPose) {
    const auto parent = NewObject("parent", {1, 2, 3})->GetTransform();
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    const auto child = NewObject("child", {0, 0, 1})->GetTransform();

    child->SetParent(parent);
    EXPECT_THAT(child->Position(), IsAt(0, 0, 1));
    // The local pose makes up for the parent's: a yaw of 0 - 90 reads as 270, and the scale of 2
    // is cancelled by a local 0.5.
    EXPECT_THAT(child->LocalEulerAngles(), IsAt(0, 270, 0));
    EXPECT_THAT(child->WorldScale(), IsAt(1, 1, 1));
    // The local position is now taken over as the world position. It was the offset (-1, -2, -2)
    // from the parent, turned back and halved: (1, -1, -0.5).
    child->SetParent(nullptr, /*keepWorldPose=*/false);
    EXPECT_THAT(child->Position(), IsAt(1, -1, -0.5f));
}

TEST_F(TransformTest, TurnsAndMovesInEitherSpace) {
    const auto transform = NewObject()->GetTransform();
    transform->LookAt({5, 0, 0});
    // Its own position gives no direction to look in, so the turn towards +x stays and the next
    // move goes along it.
    transform->LookAt(transform->Position());
    transform->Translate({0, 0, 2});
    transform->Translate({0, 1, 0}, Space::World);
    EXPECT_THAT(transform->Position(), IsAt(2, 1, 0));
    // A quarter turn about the up axis takes +x to -z, so (2, 1, 0) goes to (0, 1, -2) and the
    // height stays.
    transform->RotateAround({}, Vector3::Up(), 90);
    EXPECT_THAT(transform->Position(), IsAt(0, 1, -2));
    transform->Rotate({90, 0, 0});
    EXPECT_THAT(transform->Forward(), IsAt(0, -1, 0));
    // About the world's z axis, forward goes from -y to +x.
    transform->Rotate({0, 0, 90}, Space::World);
    EXPECT_THAT(transform->Forward(), IsAt(1, 0, 0));
}

TEST_F(TransformTest, SiblingsKeepAnOrderThatCanBeChanged) {
    const auto parent = NewObject();
    const auto a = NewChild(parent, "twin")->GetTransform();
    const auto b = NewChild(parent, "twin")->GetTransform();
    const auto c = NewChild(parent, "c")->GetTransform();
    const auto hand = NewChild(b->Object(), "hand")->GetTransform();
    // Both children are called "twin" and only the second has a hand, so the search must go on
    // after the first match leads nowhere.
    EXPECT_EQ(parent->GetTransform()->Find("twin/hand"), hand);
    // An index below zero is taken as 0, which gives c, a, b; moving a to the end then leaves c,
    // b, a.
    c->SetSiblingIndex(-5);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetTransform()->Children(), (List{c, b, a}));
    EXPECT_EQ(b->SiblingIndex(), 1);
}

TEST_F(TransformTest, RefusesWhatWouldBreakTheTree) {
    const auto parent = NewObject("parent", {1, 0, 0})->GetTransform();
    // Three refusals with one warning each: going under its own child would close a loop, a
    // position must be finite, and a transform cannot be destroyed on its own.
    parent->SetParent(NewChild(parent->Object())->GetTransform());
    parent->SetPosition({std::nanf(""), 0, 0});
    DestroyNow(parent);
    EXPECT_EQ(TestLog::TakeWarnings().Count(), 3);
    EXPECT_TRUE(parent && parent->Parent().IsNull());
    EXPECT_THAT(parent->Position(), IsAt(1, 0, 0));
}

TEST_F(TransformTest, AJointWhosePoseASkeletonKeepsIsPlacedAndReadAsAnyTransform) {
    // Two like trees: one's joints are kept by a skeleton, and what a clip writes goes through it.
    struct Tree {
        Ref<Transform> root, hips, head, hat;
    };
    const auto grow = [](const std::string& name) {
        Tree tree{.root = NewObject(name, {1, 0, 0})->GetTransform()};
        tree.hips = NewChild(tree.root->Object(), "Hips")->GetTransform();
        tree.head = NewChild(tree.hips->Object(), "Head")->GetTransform();
        tree.hat = NewChild(tree.head->Object(), "Hat")->GetTransform();
        tree.hips->SetLocalPosition({0, 1, 0});
        tree.head->SetLocalPosition({0, 0.5f, 0});
        tree.hat->SetLocalPosition({0, 0.25f, 0});
        // Read for its effect alone: it brings the world poses up to date before the skeleton
        // takes over the joints.
        tree.hat->Position();
        return tree;
    };
    Tree kept = grow("kept");
    Tree plain = grow("plain");
    // The hips become joint 0 and the head joint 1. The root above them and the hat below stay
    // outside, so poses must pass into the skeleton and out of it again.
    const Ref<Skeleton> skeleton = Skeleton::Gather({kept.hips, kept.head});
    EXPECT_FALSE(Skeleton::Gather({kept.head})->Held(0)) << "a joint stays in the skeleton that took it first";
    // Writes the parts of a pose in the order given, as "rsp" for rotation, scale, position.
    const auto clip = [&](int joint, const LocalPose& to, std::string_view order) {
        // Looked up anew on each call: once the head is destroyed the twin is empty, and only the
        // skeleton gets the write.
        const Ref<Transform> twin = joint == 0 ? plain.hips : plain.head;
        for (const char part : order) {
            if (part == 'p') {
                skeleton->SetLocalPosition(joint, to.position);
            } else if (part == 'r') {
                skeleton->SetLocalRotation(joint, to.rotation);
            } else {
                skeleton->SetLocalScale(joint, to.scale);
            }
            if (!twin) {
                continue;
            }
            if (part == 'p') {
                twin->SetLocalPosition(to.position);
            } else if (part == 'r') {
                twin->SetLocalRotation(to.rotation);
            } else {
                twin->SetLocalScale(to.scale);
            }
        }
    };
    // These changes go through the transforms themselves, so on the kept tree they must reach the
    // poses that the skeleton holds.
    const auto both = [&](const std::function<void(Tree&)>& change) {
        change(kept);
        change(plain);
    };
    const LocalPose nod{{0, 0.5f, 0.125f}, Quaternion::Euler(20, 0, 0), {1, 1, 1}};
    const LocalPose lean{{0.25f, 1, 0}, Quaternion::Euler(0, 0, 15), {1, 1.5f, 1}};
    struct Case {
        std::string what;
        std::function<void()> change;
    };
    // Each case builds on those before it, and all poses are read after each, so that the first write of a case
    // finds them up to date and the later ones stale.
    const std::uint64_t shape = skeleton->Shape();
    for (const auto& [what, change] : {
             Case{"a clip moves a joint", [&] { clip(1, nod, "p"); }},
             Case{"a clip turns a joint", [&] { clip(1, lean, "r"); }},
             Case{"a clip scales a joint", [&] { clip(1, lean, "s"); }},
             Case{"a clip poses both joints",
                  [&] {
                      // The joints get their parts in different orders, which must not affect the
                      // result. Joint 1 also goes back to scale 1 after the case before had
                      // stretched it to 1.5 in y.
                      clip(0, lean, "prs");
                      clip(1, nod, "rsp");
                  }},
             Case{"the root moves", [&] { both([](Tree& tree) {
                                              tree.root->SetPosition({2, 0, 1});
                                          }); }},
             Case{"a joint is moved by hand", [&] { both([](Tree& tree) {
                                                        tree.head->Translate({0, 0, 1});
                                                    }); }},
             Case{"a joint goes under the root",
                  [&] { both([](Tree& tree) { tree.head->SetParent(tree.root, /*keepWorldPose=*/false); }); }},
             Case{"a clip poses both again",
                  [&] {
                      // The head hangs from the root since the case before, so the new pose of the
                      // hips, written after it, must no longer move it.
                      clip(1, lean, "spr");
                      clip(0, nod, "rsp");
                  }},
             Case{"a clip writes what cannot be",
                  [&] {
                      // Written to the skeleton alone. The twin keeps its pose, so the comparison
                      // below holds only if the skeleton refuses the value and keeps its old one.
                      skeleton->SetLocalPosition(0, {std::nanf(""), 0, 0});
                  }},
             Case{"a joint's object is destroyed while a clip plays",
                  [&] {
                      both([](Tree& tree) { DestroyNow(tree.head->Object()); });
                      // Joint 1 has no object any more. The write to it must do no harm, and joint
                      // 0 must still take its new pose after it.
                      clip(1, nod, "prs");
                      clip(0, lean, "spr");
                  }},
         }) {
        change();
        // The hat is not a joint, so its world pose shows whether changes to the joints above it
        // are passed on.
        for (const auto& [of, twin] : {std::pair{kept.root, plain.root}, std::pair{kept.hips, plain.hips},
                                       std::pair{kept.head, plain.head}, std::pair{kept.hat, plain.hat}}) {
            EXPECT_EQ(of->LocalPosition(), twin->LocalPosition()) << what << ": " << of->Name();
            EXPECT_EQ(of->LocalRotation(), twin->LocalRotation()) << what << ": " << of->Name();
            EXPECT_EQ(of->LocalScale(), twin->LocalScale()) << what << ": " << of->Name();
            EXPECT_EQ(of->LocalToWorld(), twin->LocalToWorld()) << what << ": " << of->Name();
            EXPECT_EQ(of->Rotation(), twin->Rotation()) << what << ": " << of->Name();
        }
    }
    // Counts the warnings of the whole test, so the writes to the destroyed joint must not have
    // logged one.
    EXPECT_EQ(TestLog::TakeWarnings().Count(), 1) << "the position that is not finite";
    EXPECT_NE(skeleton->Shape(), shape) << "a joint went under another parent";
}

}  // namespace
}  // namespace Engine
