/*
 * Drives small probe components through whole frames and compares the journal of their callbacks
 * with the expected text, to pin down who is called in a frame and in which order. A component can
 * leave one per-frame call and come back to it directly, through a watch function or through a
 * move of its transform, and it keeps its place by the order of enabling. The probes share one
 * journal, so it is emptied before the part that counts, and the runtime is reset between the
 * cases of a table.
 */
#include "engine/scene/probe.h"
#include "engine/scene/stage.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"

namespace SceneTests {
namespace {

/// Three resting probes a, b and c, enabled in that order and past their first frame.
struct Trio {
    Ref<RestingProbe> a;
    Ref<RestingProbe> b;
    Ref<RestingProbe> c;

    // A letter other than a and b gives c, and so does the blank in the tables, so callers must
    // test for the blank before they ask.
    Ref<RestingProbe> Named(char name) const { return name == 'a' ? a : name == 'b' ? b : c; }
};

class FrameCallsTest : public ProbeTest {
protected:
    // Braces evaluate their values from left to right, so a is enabled first and c last, which the
    // expected walks depend on. The step gets the first frames over with, and their entries are
    // thrown away.
    Trio NewTrio() {
        Trio trio{Spawn<RestingProbe>(), Spawn<RestingProbe>(), Spawn<RestingProbe>()};
        trio.a->SetName("a");
        trio.b->SetName("b");
        trio.c->SetName("c");
        Step();
        Probe::TakeJournal();
        return trio;
    }
};

TEST_F(FrameCallsTest, AComponentThatLeftACallRejoinsItInItsPlaceByTheOrderOfEnabling) {
    const Trio trio = NewTrio();
    trio.b->Leave(FrameCall::Frame);
    // The two calls are left independently: b still gets its end, and a still gets its frame.
    trio.a->Leave(FrameCall::FrameEnd);
    EXPECT_FALSE(trio.b->InCall(FrameCall::Frame));
    Step(2);
    EXPECT_EQ(Probe::TakeJournal(), "a:frame c:frame b:end c:end a:frame c:frame b:end c:end");
    trio.b->Rejoin(FrameCall::Frame);
    trio.a->Rejoin(FrameCall::FrameEnd);
    // Rejoining a call that it is already in adds no second place: a:end comes once per frame
    // below.
    trio.a->Rejoin(FrameCall::FrameEnd);
    Step(2);
    EXPECT_EQ(Probe::TakeJournal(),
              "a:frame b:frame c:frame a:end b:end c:end a:frame b:frame c:frame a:end b:end c:end");
}

/// What one walk of the frame calls when one probe, in the frame of another or in its own, leaves the frame or comes
/// back to it; the next frame calls all three in their order again.
TEST_F(FrameCallsTest, AWalkCallsWhoRejoinedBeforeItsPlaceAndNoOneTwice) {
    struct Case {
        const char* what;
        // The probe whose frame callback carries out the acts.
        char actor;
        /// 'l' leaves, 'r' rejoins, each by the probe named after it.
        std::vector<std::pair<char, char>> acts;
        bool leftBefore;
        // Read only when leftBefore is set; the other rows hold a blank, which Named would turn
        // into c.
        char leftProbe;
        // Holds the frame part alone; the loop adds the three ends, which leaving Frame does not
        // touch.
        const char* walk;
    };
    // A rejoined probe is called in the walk under way only if its place is still to come. In the
    // first row a brings back b, which is next, so b runs; in the second c does so when the walk
    // has passed b, so b waits for the next frame.
    const Case cases[] = {
        {"rejoins ahead of the walk", 'a', {{'r', 'b'}}, true, 'b', "a:frame b:frame c:frame"},
        {"rejoins behind the walk", 'c', {{'r', 'b'}}, true, 'b', "a:frame c:frame"},
        {"rejoins first of all, from the last", 'c', {{'r', 'a'}}, true, 'a', "b:frame c:frame"},
        {"leaves ahead of the walk", 'a', {{'l', 'c'}}, false, ' ', "a:frame b:frame"},
        {"leaves and rejoins in its own frame", 'b', {{'l', 'b'}, {'r', 'b'}}, false, ' ', "a:frame b:frame c:frame"},
        {"leaves in its own frame and rejoins later",
         'b',
         {{'l', 'b'}, {'r', 'b'}, {'l', 'b'}, {'r', 'b'}},
         false,
         ' ',
         "a:frame b:frame c:frame"},
        {"rejoins, leaves and rejoins ahead",
         'a',
         {{'r', 'c'}, {'l', 'c'}, {'r', 'c'}},
         true,
         'c',
         "a:frame b:frame c:frame"},
        {"rejoins and leaves again ahead", 'a', {{'r', 'c'}, {'l', 'c'}}, true, 'c', "a:frame b:frame"},
        {"two rejoin ahead, the later first", 'a', {{'r', 'c'}, {'r', 'b'}}, false, ' ', "a:frame b:frame c:frame"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        runtime.Reset();
        const Trio trio = NewTrio();
        if (test.leftBefore) {
            trio.Named(test.leftProbe)->Leave(FrameCall::Frame);
        }
        // This row needs two probes out, while the fields of a case name one. The text is compared
        // as a std::string, since two char pointers would be compared by address.
        if (test.what == std::string("two rejoin ahead, the later first")) {
            trio.b->Leave(FrameCall::Frame);
            trio.c->Leave(FrameCall::Frame);
        }
        // The action runs once: where a sends c away, the second step below expects c again, which
        // a repeated action would prevent.
        trio.Named(test.actor)->On("frame", [&] {
            for (const auto& [act, name] : test.acts) {
                if (act == 'l') {
                    trio.Named(name)->Leave(FrameCall::Frame);
                } else {
                    trio.Named(name)->Rejoin(FrameCall::Frame);
                }
            }
        });
        Step();
        EXPECT_EQ(Probe::TakeJournal(), std::string(test.walk) + " a:end b:end c:end");
        for (char name : {'a', 'b', 'c'}) {
            trio.Named(name)->Rejoin(FrameCall::Frame);
        }
        Step();
        EXPECT_EQ(Probe::TakeJournal(), "a:frame b:frame c:frame a:end b:end c:end");
    }
}

TEST_F(FrameCallsTest, EnablingRejoinsEveryCallAndRejoiningNeedsAnEnabledComponentWithTheCallback) {
    const Trio trio = NewTrio();
    const auto frameOnly = Spawn<FrameProbe>();
    frameOnly->SetName("f");
    Step();
    Probe::TakeJournal();

    // Switching a off and on puts it back into both calls, but at their end, so it now runs after
    // c and f.
    trio.a->Leave(FrameCall::Frame);
    trio.a->Leave(FrameCall::FrameEnd);
    trio.a->SetEnabled(false);
    trio.a->SetEnabled(true);
    trio.b->Leave(FrameCall::Frame);
    trio.b->SetEnabled(false);
    // Has no effect while b is disabled, so the only entry that b has below is its off.
    trio.b->Rejoin(FrameCall::Frame);
    EXPECT_FALSE(trio.b->InCall(FrameCall::Frame));
    frameOnly->Rejoin(FrameCall::FrameEnd);
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:off a:on b:off c:frame f:frame a:frame c:end a:end");
    EXPECT_FALSE(frameOnly->InCall(FrameCall::FrameEnd));
}

/// A watch that brings b back once a flag is up, as code that waits for a state of its own would.
bool flagUp = false;
// Stands outside the test, like the flag, because a watch is a plain function without arguments
// and could not reach a local.
Ref<RestingProbe> watched;

void BringBackWhenFlagged() {
    if (flagUp) {
        watched->Rejoin(FrameCall::Frame);
        // Takes the watch off from inside itself, so later looks do not rejoin b again.
        RestingProbe::Watch(FrameCall::Frame, nullptr);
    }
}

TEST_F(FrameCallsTest, AWatchLooksBeforeTheWalkAndAfterEachCall) {
    struct Case {
        const char* what;
        char raiser;  ///< Whose frame raises the flag; ' ' raises it before the frame.
        const char* walk;
    };
    for (auto [what, raiser, walk] : {Case{"before the walk", ' ', "a:frame b:frame c:frame"},
                                      Case{"in a frame ahead", 'a', "a:frame b:frame c:frame"},
                                      Case{"in a frame behind", 'c', "a:frame c:frame"}}) {
        SCOPED_TRACE(what);
        runtime.Reset();
        const Trio trio = NewTrio();
        // The case before left the flag up; unless it is lowered, the new watch would bring b back
        // in the step that expects it to be out.
        flagUp = false;
        watched = trio.b;
        trio.b->Leave(FrameCall::Frame);
        RestingProbe::Watch(FrameCall::Frame, &BringBackWhenFlagged);
        Step();
        EXPECT_EQ(Probe::TakeJournal(), "a:frame c:frame a:end b:end c:end");
        if (raiser == ' ') {
            flagUp = true;
        } else {
            // After a's call the watch brings b back before the walk gets to its place. After c's
            // call that place has been passed, so b stays out until the next frame.
            trio.Named(raiser)->On("frame", [] { flagUp = true; });
        }
        Step();
        EXPECT_EQ(Probe::TakeJournal(), std::string(walk) + " a:end b:end c:end");
        Step();
        EXPECT_EQ(Probe::TakeJournal(), "a:frame b:frame c:frame a:end b:end c:end");
    }
    watched = {};
}

void WatchNothing() {}

TEST_F(FrameCallsTest, ACallFollowsTheOneBeforeItOnlyInTheSameWalkWithNothingRunBetween) {
    const Trio trio = NewTrio();
    std::uint64_t aFrame = 0;
    std::uint64_t cFrame = 0;
    std::uint64_t cEnd = 0;
    std::string seen;
    const auto see = [&](std::uint64_t call) { seen += Stage::FollowsDirectly(call) ? "y" : "n"; };
    trio.a->On("frame", [&] { aFrame = Stage::CallUnderWay(); });
    trio.b->On("frame", [&] { see(aFrame); });
    // Asks about a before it stores its own call, as the comma operator works from left to right.
    // The call of b lies between, so the answer is n.
    trio.c->On("frame", [&] { see(aFrame), cFrame = Stage::CallUnderWay(); });
    trio.c->On("end", [&] { cEnd = Stage::CallUnderWay(); });
    Step();
    EXPECT_EQ(seen, "yn") << "b follows a, c does not";
    EXPECT_NE(aFrame, 0u);
    EXPECT_NE(cFrame, cEnd);
    EXPECT_EQ(Stage::CallUnderWay(), 0u) << "outside the walks";
    EXPECT_FALSE(Stage::FollowsDirectly(cEnd)) << "outside the walks";

    seen.clear();
    // The end of c was the last callback before this one, but it belongs to another walk, so it
    // does not count as directly before.
    trio.a->On("frame", [&] { see(cEnd), see(cFrame), aFrame = Stage::CallUnderWay(); });
    trio.b->On("frame", [&] { see(aFrame); });
    RestingProbe::Watch(FrameCall::Frame, &WatchNothing);
    Step();
    RestingProbe::Watch(FrameCall::Frame, nullptr);
    EXPECT_EQ(seen, "nnn") << "the first of a walk follows no one, and a watch runs between a and b";
}

TEST_F(FrameCallsTest, AMoveOfTheTransformOrAnAncestorBringsTheComponentBack) {
    struct Case {
        const char* what;
        std::function<void(Ref<WorldObject> parent, Ref<WorldObject> object, Ref<WorldObject> child)> change;
        bool rejoins;
    };
    const Case cases[] = {
        {"moved",
         [](auto, auto object, auto) {
             object->GetTransform()->Translate({1, 0, 0});
         },
         true},
        {"turned",
         [](auto, auto object, auto) {
             object->GetTransform()->Rotate({0, 90, 0});
         },
         true},
        {"its parent moved",
         [](auto parent, auto, auto) {
             parent->GetTransform()->SetPosition({0, 2, 0});
         },
         true},
        {"moved to where it is",
         [](auto, auto object, auto) {
             // The same place that the Translate in the loop has given the object, so nothing
             // changes and the probe stays out.
             object->GetTransform()->SetLocalPosition({0, 0, 1});
         },
         false},
        {"its child moved",
         [](auto, auto, auto child) {
             child->GetTransform()->SetPosition({3, 0, 0});
         },
         false},
        {"a new parent", [](auto parent, auto object, auto) { object->GetTransform()->SetParent(nullptr); }, true},
        {"a new parent that keeps no world pose",
         [](auto parent, auto object, auto) { object->GetTransform()->SetParent(nullptr, /*keepWorldPose=*/false); },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        runtime.Reset();
        const auto parent = NewObject("p");
        const auto object = NewChild(parent, "o");
        const auto child = NewChild(object, "c");
        const auto probe = object->AddComponent<RestingProbe>();
        Step();
        Probe::TakeJournal();
        probe->Leave(FrameCall::FrameEnd);
        // Moves the object before the rejoining is asked for, so the next step shows that an
        // earlier move does not count.
        object->GetTransform()->Translate({0, 0, 1});
        object->GetTransform()->RejoinOnMove(probe, FrameCall::FrameEnd);
        Step();
        EXPECT_EQ(Probe::TakeJournal(), "o:frame");
        test.change(parent, object, child);
        Step();
        EXPECT_EQ(Probe::TakeJournal(), test.rejoins ? "o:frame o:end" : "o:frame");
    }
}

}  // namespace
}  // namespace SceneTests
