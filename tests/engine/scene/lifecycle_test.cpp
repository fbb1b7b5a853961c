/*
 * Follows objects and components from creation to destruction and compares the callbacks that they
 * write to a shared journal with the expected order. An added component on an active object wakes
 * and is enabled at once, has its first frame in a step once it is ready, and is then called in
 * the order of enabling; on destruction it is switched off before it is told that it is gone. Many
 * tests change the hierarchy from inside a callback, to check that a walk under way keeps its
 * order. Taking the journal empties it, so an expectation covers what ran since the last taking.
 */
#include "engine/scene/probe.h"
#include "engine/scene/stage.h"

namespace SceneTests {
namespace {

using LifecycleTest = ProbeTest;

/// Has a frame end of its own, where the class it comes from has none; unregistered, so that only its C++ class tells
/// it apart.
class EndingFrameProbe : public FrameProbe {
public:
    // Keeps the journal's form of name, colon and callback, with a closing space that parts it
    // from the next entry.
    void OnFrameEnd() override { Probe::journal += Name() + ":end "; }
};

/// Notes each new parent of its object or of an ancestor, and runs what it is given the first time.
class ParentProbe : public Component {
public:
    std::function<void()> onFirst;
    void OnParentChanged() override {
        // Noted before the action runs, so entries that the action causes come after this one.
        Probe::journal += Name() + ":parent ";
        // The exchange empties onFirst before the action is called, so a further change of parent,
        // even one made by the action itself, finds nothing to run.
        if (auto action = std::exchange(onFirst, nullptr)) {
            action();
        }
    }
};

/// Notes its wakes, enablings and end, and has nothing to do in its first frame or after it; unregistered, as the
/// classes that come from it are.
class QuietProbe : public Component {
protected:
    void Note(const char* callback) { Probe::journal += Name() + ":" + callback + " "; }

private:
    // Being private does not keep these from being called: they are virtual, and access is checked
    // by the class through which the call is made.
    void OnWake() override { Note("wake"); }
    void OnEnabled() override { Note("on"); }
    void OnDisabled() override { Note("off"); }
    void OnDestroyed() override { Note("gone"); }
};

class QuietProbeWithAFirstFrame : public QuietProbe {
    void OnFirstFrame() override { Note("first"); }
};

class QuietProbeWithAReadinessTest : public QuietProbe {
    bool ReadyToStart() override {
        // Notes the question itself, so the journal shows how often the stage asks.
        Note("ready?");
        return true;
    }
};

/// The stage learns what a class has from the bodies of `Component` that its components reach; an override that
/// called them would teach it wrongly, so they cannot be called.
template <class T>
concept CallsTheBaseFirstFrame = requires(T& component) {
    // The qualified name asks for the body in Component and not for an override. Where that body
    // is out of reach, the expression is invalid, which makes the concept false instead of
    // stopping the build.
    component.Component::OnFirstFrame();
};
template <class T>
concept CallsTheBaseReadinessTest = requires(T& component) {
    component.Component::ReadyToStart();
};
template <class T>
concept CallsABasePerFrameBody = requires(T& component) {
    // The four bodies stand in requirements of their own, joined by "or", so a single reachable
    // one makes the concept true. Within one requires block, all four would have to be callable
    // before the assertion below noticed.
    component.Component::OnPhysicsStep();
}
|| requires(T& component) {
    component.Component::OnFrame();
}
|| requires(T& component) {
    component.Component::OnFrameEnd();
}
|| requires(T& component) {
    component.Component::OnDrawGUI();
};
static_assert(!CallsTheBaseFirstFrame<QuietProbeWithAFirstFrame> && !CallsTheBaseReadinessTest<Probe> &&
              !CallsABasePerFrameBody<Probe>);

TEST_F(LifecycleTest, AnAddedComponentWakesAtOnceAndStartsBeforeItsFirstFrame) {
    NewObject("a")->AddComponent<Probe>();
    NewObject("b")->AddComponent<Probe>();
    // Read before a step is taken: waking and enabling do not wait for a frame.
    EXPECT_EQ(Probe::TakeJournal(), "a:wake a:on b:wake b:on");
    Step();
    // Both first frames run before either frame, so b has already started when a gets its first
    // OnFrame.
    EXPECT_EQ(Probe::TakeJournal(), "a:first b:first a:frame b:frame a:end b:end");
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:frame b:frame a:end b:end");
}

TEST_F(LifecycleTest, AComponentThatIsNotReadyToStartHasNoFrameUntilItIs) {
    const auto a = NewProbe(NewObject("a"));
    // Setting this after the component was added is early enough, since readiness is asked for in
    // the step and not on waking.
    a->ready = false;
    const auto b = NewProbe(NewObject("b"));
    Step(2);
    EXPECT_EQ(Probe::TakeJournal(), "b:first b:frame b:end b:frame b:end");
    // It goes on waiting through being switched off and on, and while it is switched off it does not start.
    a->SetEnabled(false);
    a->SetEnabled(true);
    // The object is switched off before the probe is made ready, so the step shows that a ready
    // component on an inactive object does not start.
    a->Object()->SetActive(false);
    a->ready = true;
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:off a:on a:off b:frame b:end");
    a->Object()->SetActive(true);
    // Being enabled again after b, a now runs behind it in both calls. Its first frame comes in
    // the first of the two steps only.
    Step(2);
    EXPECT_EQ(Probe::TakeJournal(), "a:on a:first b:frame a:frame b:end a:end b:frame a:frame b:end a:end");
    // One that is ready at once starts in its first frame beside one that waits.
    a->ready = false;
    const auto c = NewProbe(NewObject("c"));
    c->ready = false;
    const auto d = NewProbe(NewObject("d"));
    // Once started, a is not held back by readiness any more: it is unready again and still gets
    // its frames. The waiting c does not hold up d, which was added after it.
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "d:first b:frame a:frame d:frame b:end a:end d:end");
    // Starting a frame later than d, c still runs ahead of it, because its place comes from when
    // it was enabled and not from when it started.
    c->ready = true;
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "c:first b:frame a:frame c:frame d:frame b:end a:end c:end d:end");
}

TEST_F(LifecycleTest, FirstFramesKeepTheirOrderThoughTheirCallbacksChangeWhoWaits) {
    const auto a = NewProbe(NewObject("a"));
    const auto f = NewProbe(NewObject("f"));
    const auto b = NewProbe(NewObject("b"));
    const auto c = NewProbe(NewObject("c"));
    a->ready = false;
    f->ready = false;
    a->SetEnabled(false);
    Probe::TakeJournal();
    // b switches a on again behind itself, so that a waits in its old place and a new one; it destroys c, which waits
    // after it, and adds d, which starts in the same frame.
    b->On("first", [&] {
        // Not being ready yet, a is switched on in this step without getting a first frame.
        a->SetEnabled(true);
        DestroyNow(c->Object());
        NewObject("d")->AddComponent<Probe>();
    });
    // Destroyed before its turn, c has an off and a gone but no first.
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "b:first a:on c:off c:gone d:wake d:on d:first b:frame d:frame b:end d:end");
    // a starts in its old place, before f.
    a->ready = true;
    f->ready = true;
    // Two orders show here. For first frames a has its old place ahead of f, but its frame comes
    // after b, where the second enabling put it, and before d, which was enabled later.
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:first f:first f:frame b:frame a:frame d:frame f:end b:end a:end d:end");
    // A first frame that resets the stage ends the walk: what waited after it never starts.
    const auto e = NewProbe(NewObject("e"));
    const auto g = NewProbe(NewObject("g"));
    // The reset takes away e in the middle of its own first frame, so neither e nor g gets a frame
    // in this step, though both are told of their end.
    e->On("first", [] { Stage::Reset(); });
    Step();
    EXPECT_EQ(Probe::TakeJournal(),
              "e:first a:off a:gone f:off f:gone b:off b:gone d:off d:gone e:off e:gone g:off g:gone");
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "");
}

TEST_F(LifecycleTest, ComponentsFollowTheActivityOfTheirAncestors) {
    const auto parent = NewObject("p");
    // The child is made under an inactive parent, so adding the probe to it does not wake the
    // probe.
    parent->SetActive(false);
    const auto child = NewChild(parent, "c");
    const auto probe = child->AddComponent<Probe>();
    // Switched off before it has ever woken, which tells waking from enabling: when the parent
    // becomes active, the probe wakes but is not enabled.
    probe->SetEnabled(false);
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "");

    parent->SetActive(true);
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "c:wake");
    probe->SetEnabled(true);
    parent->SetActive(false);
    EXPECT_TRUE(child->IsActiveSelf() && !child->IsActiveInHierarchy());
    // Leaving the inactive parent makes the child active again, and the probe is switched on
    // without a call of its own. No first frame is noted, since no step has run since it was first
    // enabled.
    child->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(Probe::TakeJournal(), "c:on c:off c:on");
}

TEST_F(LifecycleTest, AChildMadeInPlaceIsAsOneMadeAndThenGivenItsParent) {
    const struct {
        const char* parent;
        std::function<Ref<Transform>()> make;
    } cases[] = {
        {"active", [] { return NewObject("p")->GetTransform(); }},
        {"inactive",
         [] {
             const auto parent = NewObject("p");
             parent->SetActive(false);
             return parent->GetTransform();
         }},
        {"a model", [] { return WorldObject::CreateModel("p")->GetTransform(); }},
        {"destroyed",
         [] {
             const auto parent = NewObject("p");
             DestroyNow(parent);
             return parent->GetTransform();
         }},
        {"none", [] { return Ref<Transform>(); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.parent);
        const Ref<Transform> parent = each.make();
        struct Made {
            Ref<Transform> place;
            Ref<Probe> probe;
            std::string journal;
            int warnings = 0;
        };
        const auto make = [&](bool inPlace) {
            // One way names the parent at creation; the other sets it afterwards without keeping
            // the world pose, so that the local pose counts in both.
            const auto object = inPlace ? WorldObject::MakeChild("x", parent) : Make<WorldObject>("x");
            if (!inPlace) {
                object->GetTransform()->SetParent(parent, /*keepWorldPose=*/false);
            }
            object->GetTransform()->SetLocalPosition({1, 2, 3});
            const auto probe = object->AddComponent<Probe>();
            // Braced values are evaluated in order after the component was added, so the journal
            // and the warnings taken here belong to this one object.
            return Made{object->GetTransform(), probe, Probe::TakeJournal(), TestLog::TakeWarnings().Count()};
        };
        // Made first, so it has the lower sibling index, which the +1 below relies on. Both
        // objects are named x, so their journals can be compared as they are.
        const Made given = make(false);
        const Made placed = make(true);
        EXPECT_EQ(placed.place->Parent(), given.place->Parent());
        EXPECT_EQ(placed.place->SiblingIndex(), given.place->SiblingIndex() + 1);
        EXPECT_EQ(placed.place->Object()->IsActiveInHierarchy(), given.place->Object()->IsActiveInHierarchy());
        EXPECT_EQ(placed.place->Object()->IsModel(), given.place->Object()->IsModel());
        EXPECT_EQ(placed.place->Position(), given.place->Position());
        EXPECT_EQ(placed.journal, given.journal);
        EXPECT_EQ(placed.warnings, given.warnings);
        Step();
        EXPECT_EQ(placed.probe->IsActiveAndEnabled(), given.probe->IsActiveAndEnabled());
        // Two probes of one name write each entry twice; where the parent leaves them inactive,
        // nothing is written.
        EXPECT_EQ(Probe::TakeJournal(),
                  given.probe->IsActiveAndEnabled() ? "x:first x:first x:frame x:frame x:end x:end" : "");
        // Left alive, the pair would go on writing to the journal in the steps of later rows.
        DestroyNow(given.place->Object());
        DestroyNow(placed.place->Object());
        Probe::TakeJournal();
    }
}

TEST_F(LifecycleTest, ComponentsAttachedWhileWakesAreHeldWakeTogetherOnceTheBuildIsDone) {
    std::string during;
    Stage::WakeTogether([&] {
        const auto first = NewObject("a")->AddComponent<Probe>();
        NewObject("b")->AddComponent<Probe>();
        // Attached in a callback once the wakes are no longer held, so it wakes at once, inside it.
        first->On("wake", [] { NewObject("c")->AddComponent<Probe>(); });
        // Taken inside the build, because the held wakes have already run by the time WakeTogether
        // returns.
        during = Probe::TakeJournal();
    });
    EXPECT_EQ(during, "");
    // Each component is woken and enabled before the next has its turn. The c that a's wake adds
    // gets both inside that wake, and so ahead of a:on.
    EXPECT_EQ(Probe::TakeJournal(), "a:wake c:wake c:on a:on b:wake b:on");
}

TEST_F(LifecycleTest, DestructionWaitsForTheFrameEndAndTakesTheChildren) {
    const auto parent = NewObject("p");
    const auto child = NewChild(parent, "c");
    const auto probe = NewProbe(parent);
    NewProbe(child);
    Step();
    Probe::TakeJournal();
    // Asking twice brings no second gone, and null is passed over. The frame runs on to its close,
    // so both probes still get their ends.
    probe->On("frame", [&] { Destroy(parent), Destroy(parent), Destroy(nullptr); });
    // While the callback runs the tree is still whole: the references test true and both probes
    // can be found. The two offs come before the first gone.
    probe->On("gone", [&] { EXPECT_TRUE(parent && child && parent->GetComponentsInChildren<Probe>().Count() == 2); });
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "p:frame c:frame p:end c:end p:off c:off p:gone c:gone");
    // The references now test false although the test still holds them, and the name can still be
    // read through one.
    EXPECT_FALSE(parent || child || probe || parent->GetTransform());
    EXPECT_EQ(probe->Name(), "p");
    EXPECT_TRUE(Scenes::Roots().IsEmpty());
}

TEST_F(LifecycleTest, DelayedDestructionCountsScaledTime) {
    const auto object = NewObject();
    const auto probe = NewProbe(object);
    Destroy(probe, 0.5f);
    // The scale changes after the request was made, so the delay is counted as scaled time passes
    // and is not fixed beforehand. At half scale, 0.5 seconds take 60 steps of a sixtieth of a
    // second; after 59 of them 59/120, about 0.492, has passed and the probe is still there.
    Time::SetScale(0.5f);
    Step(59);
    EXPECT_TRUE(probe);
    Step();
    // Only the component was given to Destroy, so its object stays.
    EXPECT_TRUE(object && !probe && object->GetComponent<Probe>().IsNull());
}

TEST_F(LifecycleTest, CallbacksMayChangeWhatIsBeingWalked) {
    const auto a = NewProbe(NewObject("a"));
    const auto b = NewProbe(NewObject("b"));
    const auto c = NewProbe(NewObject("c"));
    Step();
    Probe::TakeJournal();
    // Enabling itself again moves a to the end but does not get it called twice in one walk.
    // Destroyed ahead of its turn, b has no frame. The new d has its first frame after this walk
    // and goes straight to its end, with no frame in this step.
    a->On("frame", [&] {
        a->SetEnabled(false);
        a->SetEnabled(true);
        DestroyNow(b->Object());
        NewObject("d")->AddComponent<Probe>();
    });
    // The exception is logged and stops this callback alone: c still gets its end, and the rest of
    // the step runs as usual.
    c->On("frame", [] { throw Error("broken"); });
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:frame a:off a:on b:off b:gone d:wake d:on c:frame d:first c:end a:end d:end");
    EXPECT_TRUE(TestLog::TakeError("broken"));
}

TEST_F(LifecycleTest, EachPerFrameCallReachesTheClassesThatHaveItInTheOrderOfEnabling) {
    const auto a = NewProbe(NewObject("a"));
    const auto b = NewObject("b")->AddComponent<FrameProbe>();
    const auto c = NewProbe(NewObject("c"));
    // Has no callbacks of its own, so switching it off and on below must leave no trace in the
    // journal.
    const auto plain = NewObject("plain")->AddComponent<Component>();
    Probe::TakeJournal();
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:first c:first a:frame b:frame c:frame a:end c:end");
    // Enabled again, a component goes to the end of every call that its class has, and of none other.
    for (Ref<Component> component : List<Ref<Component>>{a, plain, b}) {
        component->SetEnabled(false);
        component->SetEnabled(true);
    }
    Probe::TakeJournal();
    Step(2);
    EXPECT_EQ(Probe::TakeJournal(), "c:frame a:frame b:frame c:end a:end c:frame a:frame b:frame c:end a:end");
    b->Object()->SetActive(false);
    // Enabled while the walk is under way, b joins at its end, yet this walk does not go on to it;
    // it is first called in the next step.
    a->On("frame", [&] { b->Object()->SetActive(true); });
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "c:frame a:frame c:end a:end");
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "c:frame a:frame b:frame c:end a:end");
}

TEST_F(LifecycleTest, ANewParentIsToldToTheSubtreeAsItStoodWhenTheParentChanged) {
    const struct {
        const char* what;
        bool withChild;
        bool addsChild;
        bool activeParent;
        const char* told;
    } cases[] = {
        {"a childless object", false, false, true, "x:parent"},
        {"an object with a child", true, false, true, "x:parent c:parent"},
        // The child that a callback adds is told of its own new parent, and not again of the one its parent had.
        {"a childless object that gains a child", false, true, true, "x:parent y:parent"},
        {"an object with a child that gains another", true, true, true, "x:parent y:parent c:parent"},
        {"an object under an inactive parent", true, false, false, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const auto parent = NewObject("p");
        // Set before the move, so in the last row x becomes inactive by the move itself, and
        // neither it nor its child is told.
        parent->SetActive(each.activeParent);
        const auto object = NewObject("x");
        const auto probe = object->AddComponent<ParentProbe>();
        if (each.withChild) {
            NewChild(object, "c")->AddComponent<ParentProbe>();
        }
        if (each.addsChild) {
            // Runs inside the SetParent below, while the locals that it refers to are still alive.
            probe->onFirst = [&] {
                const auto added = NewObject("y");
                // The probe is there before y gets its parent, so y is told at once, between the
                // entries of x and c.
                added->AddComponent<ParentProbe>();
                added->GetTransform()->SetParent(object->GetTransform());
            };
        }
        Probe::TakeJournal();
        object->GetTransform()->SetParent(parent->GetTransform(), /*keepWorldPose=*/false);
        EXPECT_EQ(Probe::TakeJournal(), each.told);
        // Takes the whole subtree along, so the next row starts without these probes.
        DestroyNow(parent);
    }
}

TEST_F(LifecycleTest, AComponentWhoseClassHasNoCallbackIsLeftOutOfItFromItsEnabling) {
    const auto first = NewObject("a")->AddComponent<FrameProbe>();
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:frame");
    EXPECT_FALSE(first->InCall(FrameCall::FrameEnd));

    const auto later = NewObject("b")->AddComponent<FrameProbe>();
    const auto derived = NewObject("c")->AddComponent<EndingFrameProbe>();
    EXPECT_TRUE(later->InCall(FrameCall::Frame));
    // Asked before later has been through a step: what the class was found to lack with the first
    // component holds for this one from its enabling.
    EXPECT_FALSE(later->InCall(FrameCall::FrameEnd) || later->InCall(FrameCall::DrawGUI));
    // What was learned about FrameProbe must not carry over, or this override would never be
    // called.
    EXPECT_TRUE(derived->InCall(FrameCall::FrameEnd));
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:frame b:frame c:frame c:end");
    later->SetEnabled(false);
    later->SetEnabled(true);
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:frame c:frame b:frame c:end");
}

TEST_F(LifecycleTest, AClassLearnsByItselfThatItHasNothingToDoInItsFirstFrameAndTheClassesFromItDoNot) {
    NewObject("a")->AddComponent<QuietProbe>();
    // Its first frames reach every empty body, a physics step's among them.
    Step(3);
    EXPECT_EQ(Probe::TakeJournal(), "a:wake a:on");
    NewObject("b")->AddComponent<QuietProbe>();
    NewObject("c")->AddComponent<QuietProbeWithAFirstFrame>();
    NewObject("d")->AddComponent<QuietProbeWithAReadinessTest>();
    // Three steps bring one c:first and one d:ready?, since a component that has started is not
    // asked again.
    Step(3);
    EXPECT_EQ(Probe::TakeJournal(), "b:wake b:on c:wake c:on d:wake d:on c:first d:ready?");
    // The classes from it have learned all but what they have of their own.
    NewObject("e")->AddComponent<QuietProbeWithAFirstFrame>();
    NewObject("f")->AddComponent<QuietProbeWithAReadinessTest>();
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "e:wake e:on f:wake f:on e:first f:ready?");
}

TEST_F(LifecycleTest, AComponentWithNothingToDoInItsFirstFrameHasTheCallbacksItHadWhenItWaitedForIt) {
    NewObject("learned")->AddComponent<QuietProbe>();
    // Lets the stage learn, before the table begins, that QuietProbe has nothing to do in a first
    // frame, so the rows test a class for which this is known.
    Step(3);
    Ref<WorldObject> quiet;
    // Keeps the object in a variable outside the rows, so that their later callbacks and the
    // clean-up of the loop can reach it.
    const auto addQuiet = [&] { quiet = NewObject("q")->AddComponent<QuietProbe>()->Object(); };
    const struct {
        const char* what;
        std::function<void(Probe&)> setUp;
        const char* journal;
    } cases[] = {
        {"enabled in another's first frame", [&](Probe& p) { p.On("first", addQuiet); },
         "p:first q:wake q:on p:frame p:end"},
        {"enabled in another's frame", [&](Probe& p) { p.On("frame", addQuiet); }, "p:first p:frame q:wake q:on p:end"},
        {"destroyed before its first frame",
         [&](Probe&) {
             addQuiet();
             DestroyNow(quiet);
         },
         "q:wake q:on q:off q:gone p:first p:frame p:end"},
        {"switched off before its first frame and on after it",
         [&](Probe& p) {
             addQuiet();
             quiet->SetActive(false);
             p.On("end", [&] { quiet->SetActive(true); });
         },
         "q:wake q:on q:off p:first p:frame p:end q:on"},
        {"woken in another's first frame",
         [&](Probe& p) {
             // The component is added to an inactive object, so its wake is put off until p's
             // first frame switches the object on.
             quiet = NewObject("q");
             quiet->SetActive(false);
             quiet->AddComponent<QuietProbe>();
             p.On("first", [&] { quiet->SetActive(true); });
         },
         "p:first q:wake q:on p:frame p:end"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Drops the off and gone entries that the clean-up of the row before has left.
        Probe::TakeJournal();
        const auto probe = NewProbe(NewObject("p"));
        each.setUp(*probe);
        Step();
        EXPECT_EQ(Probe::TakeJournal(), each.journal);
        Step();
        EXPECT_EQ(Probe::TakeJournal(), "p:frame p:end") << "the next frame";
        DestroyNow(probe->Object());
        // In the row that destroys the object itself it is gone already, and destroying it again
        // is accepted.
        DestroyNow(quiet);
        Step();
    }
}

TEST_F(LifecycleTest, NothingOutlivesAnObjectByJoiningItWhileItIsDestroyed) {
    const auto parent = NewObject("p");
    const auto probe = NewProbe(NewChild(parent, "c"));
    Ref<WorldObject> lateChild;
    Ref<Probe> lateComponent;
    // Runs in the middle of c's own destruction: it gives c a new child and a new component, asks
    // for c to be destroyed again, and then destroys the parent.
    probe->On("gone", [&] {
        lateChild = NewChild(probe->Object());
        lateComponent = probe->Object()->AddComponent<Probe>();
        DestroyNow(probe->Object());
        DestroyNow(parent);
    });
    DestroyNow(probe->Object());
    Step();
    // One off and one gone: the nested request does not tell the probe twice, and the late
    // component is never woken.
    EXPECT_EQ(Probe::TakeJournal(), "c:off c:gone");
    EXPECT_FALSE(parent || lateChild || lateComponent);
    // Adding to a destroyed object raises an error and is not silently passed over.
    EXPECT_NE(ErrorOf([&] { parent->AddComponent<Probe>(); }), "");
}

TEST_F(LifecycleTest, DestroyedObjectsAreFreed) {
    Step();
    // Cycles are collected before the first count too, so garbage from the set-up does not raise
    // the number that the last count must match.
    Heap::CollectCycles();
    const int before = Heap::LiveCount();
    {
        // The inner scope drops the test's own references before the second count.
        const auto object = NewObject();
        const auto probe = NewProbe(NewChild(object));
        // The repeating call is bound to the probe and has no end of its own; it must not keep the
        // probe alive once that is destroyed.
        probe->CallRepeatedly(0, 1, QARN_BIND(probe, Ping));
        // Not due for 100 seconds, while the next line destroys the object at the frame's end; the
        // request still waiting must not hold on to it.
        Destroy(object, 100);
        Destroy(object);
    }
    Step(2);
    Heap::CollectCycles();
    EXPECT_EQ(Heap::LiveCount(), before);
}

TEST_F(LifecycleTest, SearchesGoByClassOrInterfaceInHierarchyOrder) {
    const auto root = NewObject("root");
    const auto hidden = NewChild(root, "hidden");
    const auto branch = NewChild(root, "branch");
    const auto leaf = NewChild(branch, "leaf");
    // Still found below though disabled: these searches leave out inactive objects, not disabled
    // components.
    leaf->AddComponent<MarkedProbe>()->SetEnabled(false);
    // The probes are added to last, hidden and root in that order, which differs from the tree, so
    // the expected names can come only from the hierarchy.
    NewProbe(NewChild(root, "last"));
    NewProbe(hidden);
    NewProbe(root);
    hidden->SetActive(false);

    const auto names = [](const List<Ref<Component>>& found) {
        return Text::Join(found.Map([](Ref<Component> component) { return component->Name(); }), " ");
    };
    EXPECT_EQ(names(root->GetComponentsInChildren<Probe>()), "root leaf last");
    EXPECT_EQ(names(root->GetComponentsInChildren<Probe>(/*includeInactive=*/true)), "root hidden leaf last");
    // Starts at the leaf itself and goes upward; branch has no probe and adds nothing.
    EXPECT_EQ(names(leaf->GetComponentsInParent<Probe>()), "leaf root");
    EXPECT_EQ(names(Scenes::FindComponentsOfClass(MarkedProbe::classInfo)), "leaf");
    EXPECT_EQ(Scenes::FindComponent<IMarked>(), leaf->GetComponent<Probe>());
    EXPECT_TRUE(hidden->GetComponent<Probe>() && !branch->GetComponent<Probe>());

    // Without a leading slash a path may start below a root; with one it must start at a root, so
    // /root/branch is found and /branch is not.
    EXPECT_EQ(Scenes::Find("branch/leaf"), leaf);
    EXPECT_EQ(Scenes::Find("/root/branch"), branch);
    EXPECT_FALSE(Scenes::Find("/branch") || Scenes::Find("hidden") || Scenes::Find("root/hidden"));
    leaf->SetTag("Player");
    // Carries the tag as well, but its object is inactive, so the search gives leaf alone.
    hidden->SetTag("Player");
    EXPECT_EQ(Scenes::FindAllWithTag("Player"), List{leaf});
}

TEST_F(LifecycleTest, AnObjectHasTheTagLastGivenItAndItsCopiesTakeIt) {
    const auto object = NewObject("o");
    EXPECT_EQ(object->Tag(), WorldObject::kUntagged);
    EXPECT_EQ(Instantiate(object)->Tag(), WorldObject::kUntagged);
    // Player comes back at the end, so a tag that was given up is also taken a second time.
    for (const std::string tag : {"Player", "Untagged", "", "Player"}) {
        object->SetTag(tag);
        EXPECT_EQ(object->Tag(), tag);
        EXPECT_TRUE(object->HasTag(tag)) << tag;
        // True only in the round that gives this very tag, because a new tag replaces the old one
        // and does not join it.
        EXPECT_EQ(object->HasTag("Untagged"), tag == "Untagged") << tag;
        EXPECT_EQ(Instantiate(object)->Tag(), tag);
    }
}

TEST_F(LifecycleTest, AComponentGoesByTheNameOfItsObjectAndByNoneWithout) {
    const auto loose = Make<Probe>();
    EXPECT_EQ(loose->Name(), "");
    const auto object = NewObject("before");
    object->Attach(loose);
    object->SetName("after");
    EXPECT_EQ(loose->Name(), "after");
    // Works in both directions: naming the component names its object, and the transform answers
    // with the same name.
    loose->SetName("again");
    EXPECT_EQ(object->Name(), "again");
    EXPECT_EQ(object->GetTransform()->Name(), "again");
    EXPECT_EQ(loose->GetComponent<Probe>(), loose);
}

TEST_F(LifecycleTest, MessagesReachRegisteredMethodsOnly) {
    const auto parent = NewObject("p");
    NewProbe(parent);
    NewProbe(NewChild(parent, "c"));
    // Reaches p alone although c has the method too, so one hit3 is noted; the broadcast after it
    // goes on to the child.
    EXPECT_TRUE(parent->SendMessage("Hit", 3));
    // Ping is called although it has no use for the argument, whereas Hit without its argument is
    // not delivered and gives false.
    EXPECT_TRUE(parent->BroadcastMessage("Ping", "not needed"));
    EXPECT_FALSE(parent->SendMessage("Hit"));
    EXPECT_FALSE(parent->SendMessage("OnQuit"));
    EXPECT_EQ(Probe::TakeJournal(), "p:hit3 p:ping c:ping");
}

}  // namespace
}  // namespace SceneTests
