/*
 * Loads, replaces and stops small scenes, then checks what the components were told, in which
 * order, and that the work grows in step with the number of objects. Two scenes, "a" and "b", are
 * defined and "a" is loaded before each test. Probes and a Loaded handler write into one shared
 * journal, which tests read and empty. The timing tests give Growth a preparation and the work
 * itself, with 8 times the items: proportional work grows about 8 times and quadratic work about
 * 64, so a bound of 24 tells them apart.
 */
#include "engine/assets/load_request.h"
#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/touch_controls.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/projector.h"
#include "engine/render/renderers.h"
#include "engine/scene/probe.h"
#include "support/growth.h"

namespace SceneTests {
namespace {

class ScenesTest : public ProbeTest {
protected:
    ScenesTest() {
        // The order of definition gives the indices that tests use: "a" is 0 and "b" is 1. The
        // last argument is what the builder receives, so each probe's object is named after its
        // scene.
        for (const std::string name : {"a", "b"}) {
            Scenes::Define(
                name, [](const std::string& name) { NewObject("unnamed")->AddComponent<Probe>()->SetName(name); },
                name);
        }
        Scenes::Loaded() +=
            [](const SceneInfo& scene, SceneLoadMode) { Probe::journal += "loaded:" + scene.name + " "; };
        // Runs in the constructor, before SetUp empties the journal, so no test sees the wake, on
        // and loaded entries of this first load.
        Scenes::LoadNow("a");
    }
};

TEST_F(ScenesTest, ASingleLoadReplacesAllButKeptObjectsBeforeTheNextFrame) {
    const auto kept = NewObject("kept");
    kept->KeepAcrossLoads();
    const auto keptChild = NewChild(kept);
    // Load only asks for the change; "a" stays active until the next Step.
    Scenes::Load(1);
    EXPECT_EQ(Scenes::Active().name, "a");
    Step();
    // The switch comes ahead of the frame's callbacks, so "a" has no frame entry. The Loaded
    // handler runs once the new objects are on and before their first frame.
    EXPECT_EQ(Probe::TakeJournal(), "a:off a:gone b:wake b:on loaded:b b:first b:frame b:end");
    EXPECT_TRUE(kept && keptChild);
    EXPECT_EQ(Scenes::Active().index, 1);
}

TEST_F(ScenesTest, ASceneDefinedAgainIsBuiltTheNewWayInItsOldPlace) {
    Scenes::Define(
        "a", [](const std::string& name) { NewObject("unnamed")->AddComponent<Probe>()->SetName(name); },
        std::string("c"));
    Scenes::Load("a");
    Step();
    // The probe's name "c" comes from the new value given to Define, while the handler still gets
    // the scene's own name, "a".
    EXPECT_EQ(Probe::TakeJournal(), "a:off a:gone c:wake c:on loaded:a c:first c:frame c:end");
    EXPECT_EQ(Scenes::Count(), 2);
    EXPECT_EQ(Scenes::Active().index, 0);
}

// As a game's file lists them: each name is looked for before it is added, and found after.
TEST_F(ScenesTest, AddingAndFindingScenesTakesTimeInProportionToTheirNumber) {
    List<std::string> names;
    int round = 0;
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            names.Clear();
            // Scenes stay registered between calls, so each call needs fresh names; a repeated one
            // would exist before it is added and fail below.
            ++round;
            for (int i = 0; i < size; ++i) {
                names.Add("scene " + ToString(round) + "." + ToString(i));
            }
        },
        [&] {
            for (const std::string& name : names) {
                // The comma operator adds the name and then looks it up, so one condition covers
                // both "there too early" and "not there after". FAIL leaves this lambda only; the
                // growth is still compared.
                if (Scenes::Exists(name) || (Scenes::Add(name, name + ".scene"), !Scenes::Exists(name))) {
                    FAIL() << name;
                }
            }
        });
    EXPECT_LT(growth, 24) << "8 times the scenes";
    // A name added again is found at its first place.
    Scenes::Add("a", "other.scene");
    Scenes::Load("a");
    Step();
    EXPECT_EQ(Scenes::Active().index, 0);
}

TEST_F(ScenesTest, AnAdditiveLoadOverFramesKeepsTheActiveScene) {
    const auto request = Scenes::LoadAsync("b", SceneLoadMode::Additive);
    Step();
    EXPECT_TRUE(!request->IsDone() && request->Progress() > 0 && !Scenes::Find("b"));
    Step();
    EXPECT_TRUE(request->IsDone() && Scenes::Find("a") && Scenes::Find("b"));
    EXPECT_EQ(Scenes::Active().name, "a");
}

TEST_F(ScenesTest, AFailedLoadChangesNothing) {
    // The first object is valid and the second, 7, is no object. The missing wake entry in the
    // journal below shows that the good half is not woken either.
    WriteGameFile("bad.scene", R"({"objects": [{"components": [{"class": "Probe"}]}, 7]})");
    Scenes::Add("bad", "bad.scene");
    Scenes::Load("missing");
    Scenes::Load(9);
    Scenes::Load("bad");
    const auto request = Scenes::LoadAsync("bad");
    Step();
    // One error for each request: the unknown name, index 9 where only 0 to 2 exist, and the
    // broken file loaded in both ways. A failed request still counts as done, so code that waits
    // for it can go on.
    EXPECT_EQ(TestLog::TakeErrors().Count(), 4);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(Probe::TakeJournal(), "a:first a:frame a:end");
}

TEST_F(ScenesTest, StoppingTellsTheComponentsAndWakesNothingNew) {
    // Adds a probe from within the last callback of the shutdown. The exact journal below has no
    // "late" entry, and the new object is not left among the roots.
    Scenes::FindComponent<Probe>()->On("gone", [] { NewObject("late")->AddComponent<Probe>(); });
    runtime.Stop();
    EXPECT_EQ(Probe::TakeJournal(), "a:quit a:off a:gone");
    EXPECT_TRUE(Scenes::Roots().IsEmpty());
}

/// Objects that look and collide as a slime model does: three renderers and a collider each.
class SceneTeardownTest : public ScenesTest {
protected:
    static Ref<WorldObject> Slime(const std::string& name, float x) {
        const auto slime = NewObject(name, Vector3(x, 0, 0));
        for (int part = 0; part < 3; ++part) {
            slime->AddComponent<ShapeRenderer>();
        }
        slime->AddComponent<CapsuleCollider>();
        return slime;
    }

    static std::string Names(const List<std::string>& names) { return Text::Join(names, " "); }
    static std::string RootNames() {
        return Names(Scenes::Roots().Map([](const Ref<WorldObject>& root) { return root->Name(); }));
    }
    static std::string RendererNames() {
        List<std::string> names;
        // Each slime has three renderers, so repeats that follow one another are written once. A
        // slime whose renderers got separated in the list would show up twice and fail the
        // comparison.
        for (auto renderer : Renderer::All()) {
            if (names.IsEmpty() || names.Last() != renderer->Name()) {
                names.Add(renderer->Name());
            }
        }
        return Names(names);
    }
    static std::string ColliderNames() {
        return Names(Physics::OverlapSphere(Vector3(), 1000).Map([](const Ref<Collider>& collider) {
            return collider->Name();
        }));
    }
};

// What stays keeps its order in each list that is walked: the roots, the renderers that are drawn and the colliders
// that a query finds; and what a closing scene's objects see of the roots while they go is what is left at that moment.
TEST_F(SceneTeardownTest, ClosingASceneKeepsTheOrderOfWhatStaysInEachList) {
    List<Ref<WorldObject>> slimes;
    for (int i = 0; i < 9; ++i) {
        slimes.Add(Slime("s" + ToString(i), static_cast<float>(i)));
        // Keeps s1, s4 and s7, so objects that go stand before, between and after those that stay.
        if (i % 3 == 1) {
            slimes.Last()->KeepAcrossLoads();
        }
    }
    slimes[5]->AddComponent<Probe>()->On("gone",
                                         [] { Probe::journal += ToString(Scenes::Roots().Count()) + " roots "; });
    Step();
    slimes[8]->GetTransform()->SetAsFirstSibling();
    Destroy(slimes[2]);
    Step();
    ASSERT_EQ(RootNames(), "s8 a s0 s1 s3 s4 s5 s6 s7");

    Probe::TakeJournal();
    Scenes::LoadNow("b");
    // Note writes "s5:gone " before it runs the action, so the count follows it directly. Left at
    // that moment are s1, s4, s5, s6 and s7.
    EXPECT_THAT(Probe::TakeJournal(), testing::HasSubstr("s5:gone 5 roots"))
        << "s8, a, s0 and s3 are gone by then, and s5 has not left yet";
    EXPECT_EQ(RootNames(), "s1 s4 s7 b");
    EXPECT_EQ(RendererNames(), "s1 s4 s7");
    EXPECT_EQ(ColliderNames(), "s1 s4 s7");
    // Moves a kept root after the close, which only comes out right if its place in the shortened
    // list is known correctly.
    slimes[4]->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(RootNames(), "s4 s1 s7 b");
}

TEST_F(SceneTeardownTest, ClosingASceneTakesTimeInProportionToItsObjects) {
    const double growth = Growth(
        1000, 8,
        [this](int size) {
            // The measured load leaves "b" behind, so each preparation goes back to "a" and fills
            // it anew.
            Scenes::LoadNow("a");
            Step();
            for (int i = 0; i < size; ++i) {
                Slime("slime", static_cast<float>(i % 100));
            }
            Step();
        },
        [] { Scenes::LoadNow("b"); });
    EXPECT_LT(growth, 24) << "8 times the objects";
}

// Turns a list of one kind into a list of Component references, so that one function pointer type
// in the table below fits each kind.
template <class T>
List<Ref<Component>> Enabled() {
    return T::All().Map([](const Ref<T>& item) { return Ref<Component>(item); });
}

// Each kind that the engine keeps a list of while it is enabled: one that left moved up all those after it.
TEST_F(SceneTeardownTest, SwitchingOffManyOfAKindInTheOrderTheyCameTakesTimeInProportionToThem) {
    // Both members are plain function pointers, so the lambdas in the table must not capture
    // anything. A null `enabled` skips the check of the order.
    struct Kind {
        const char* name;
        Ref<Component> (*make)(Ref<WorldObject>);
        /// Those that are on, in order, where the kind tells them.
        List<Ref<Component>> (*enabled)();
    };
    const Kind kinds[] = {
        {"Light", [](Ref<WorldObject> object) -> Ref<Component> { return object->AddComponent<Light>(); },
         Enabled<Light>},
        {"Camera", [](Ref<WorldObject> object) -> Ref<Component> { return object->AddComponent<Camera>(); },
         Enabled<Camera>},
        {"ReflectionProbe",
         [](Ref<WorldObject> object) -> Ref<Component> { return object->AddComponent<ReflectionProbe>(); },
         Enabled<ReflectionProbe>},
        {"Projector", [](Ref<WorldObject> object) -> Ref<Component> { return object->AddComponent<Projector>(); },
         Enabled<Projector>},
        {"Environment", [](Ref<WorldObject> object) -> Ref<Component> { return object->AddComponent<Environment>(); },
         nullptr},
        {"Canvas", [](Ref<WorldObject> object) -> Ref<Component> { return object->AddComponent<Canvas>(); }, nullptr},
        {"PointerEventSystem",
         [](Ref<WorldObject> object) -> Ref<Component> { return object->AddComponent<PointerEventSystem>(); }, nullptr},
        {"TouchWidget", [](Ref<WorldObject> object) -> Ref<Component> { return object->AddComponent<TouchWidget>(); },
         nullptr},
    };
    for (const auto& [name, make, enabled] : kinds) {
        SCOPED_TRACE(name);
        List<Ref<Component>> made;
        const double growth = Growth(
            1000, 8,
            [&](int size) {
                for (const auto& component : made) {
                    Destroy(component->Object());
                }
                made.Clear();
                // Lets the destroyed objects of the former size go before new ones are made.
                Step();
                for (int i = 0; i < size; ++i) {
                    made.Add(make(NewObject(name)));
                }
            },
            [&] {
                // Always switches off the front of the list, the worst case for one that closes
                // the gap by moving entries: 1,000 components would take 499,500 moves and 8,000
                // nearly 32 million, about 64 times as many.
                for (const auto& component : made) {
                    component->SetEnabled(false);
                }
            });
        EXPECT_LT(growth, 24) << "8 times the components";
        // Everything is off by now, so the list holds just these three. Their order differs from
        // the order they were made in, which a list sorted by creation would give away.
        for (int i : {5, 1, 0}) {
            made[i]->SetEnabled(true);
        }
        if (enabled) {
            EXPECT_EQ(enabled(), (List<Ref<Component>>{made[5], made[1], made[0]})) << "in the order they came on";
        }
    }
}

/// The objects in reverse, or in a fixed shuffle.
List<Ref<WorldObject>> Reordered(List<Ref<WorldObject>> objects, bool reversed) {
    if (reversed) {
        objects.Reverse();
        return objects;
    }
    std::uint32_t state = 2024;
    for (int i = objects.Count() - 1; i > 0; --i) {
        // The fixed seed gives the same order on each run, and the unsigned arithmetic wraps at 32
        // bits. The remainder keeps the partner within 0 to i: with 1,000 objects the first state
        // is 87935527, so entry 999 is swapped with entry 527.
        state = state * 1664525u + 1013904223u;
        objects.Swap(i, static_cast<int>(state % static_cast<std::uint32_t>(i + 1)));
    }
    return objects;
}

// Each leaves the roots, the drawn renderers and the colliders, or its parent's children, wherever it stands in them.
TEST_F(SceneTeardownTest, ObjectsDestroyedOneByOneInAnyOrderTakeTimeInProportionToTheirNumber) {
    for (bool children : {false, true}) {
        for (bool reversed : {true, false}) {
            List<Ref<WorldObject>> doomed;
            const double growth = Growth(
                1000, 8,
                [&](int size) {
                    // Also clears away the parent that the former round left in the scene.
                    Scenes::LoadNow("a");
                    Step();
                    const auto parent = NewObject("parent");
                    doomed.Clear();
                    for (int i = 0; i < size; ++i) {
                        doomed.Add(children ? NewChild(parent) : Slime("slime", static_cast<float>(i % 100)));
                    }
                    doomed = Reordered(doomed, reversed);
                    Step();
                },
                [&] {
                    for (auto object : doomed) {
                        DestroyNow(object);
                    }
                });
            // Leaving in a shuffled order reaches the objects all over memory, which at 8,000 of them no longer fits
            // a core's caches: that alone grew 24 to 31 times on a busy machine. A search per removal grew 51 times.
            const double bound = reversed ? 24 : 40;
            EXPECT_LT(growth, bound) << "8 times the " << (children ? "children" : "objects")
                                     << (reversed ? ", in reverse" : ", shuffled");
        }
    }
}

}  // namespace
}  // namespace SceneTests
