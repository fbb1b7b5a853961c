/*
 * Walker's routines add letters to a shared trail as they pass their waits, and Step adds a dot
 * for each frame, so that one string shows what ran in which frame. A routine starts when it is
 * called and is taken further by Routines::Advance, once BeginFrame has set the time.
 */
namespace {

class Walker : public Managed {
public:
    using Managed::MarkDestroyed;

    explicit Walker(std::string* trail) : trail_(*trail) {}

    Routine Walk(std::string name) {
        trail_ += name;
        co_await NextFrame();
        trail_ += "f";
        co_await Seconds(1);
        trail_ += "s";
        co_await RealSeconds(0);
        trail_ += "r";
    }

    Routine Lead() {
        co_await Walk("w");
        trail_ += "L";
        co_await Until(QARN_BIND(this, IsOpen));
        trail_ += "O";
    }

    Routine StopItself() {
        co_await NextFrame();
        // Stopping itself does not cut the routine off here: "1" is still added, and the wait
        // after it never returns.
        running.Stop();
        trail_ += "1";
        co_await NextFrame();
        trail_ += "2";
    }

    Routine Fail() {
        co_await NextFrame();
        throw Error("tripped");
    }

    bool IsOpen() const { return open; }

    Routine running;
    bool open = false;

private:
    std::string& trail_;
};

struct RoutineTest : testing::Test {
    // A frame lasts half a second, so Seconds(1) takes two. The dot comes before Advance, so the
    // letters after it belong to that frame.
    void Step(int frames) {
        for (; frames > 0; --frames) {
            time += 0.5;
            Routines::BeginFrame(time, time);
            trail += '.';
            Routines::Advance();
            Heap::CollectCycles();
        }
    }

    std::string trail;
    double time = 0;
    Ref<Walker> walker = Make<Walker>(&trail);
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndKeepsItsObjectAlive) {
    Make<Walker>(&trail)->Walk("w");
    Routines::Advance();
    Step(5);
    // Advance without a new frame moves nothing. The five frames then add ".f", ".", ".s", ".r"
    // and ".", as even RealSeconds(0) waits for the next frame.
    EXPECT_EQ(trail, "w.f..s.r.");
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, GoesOnInTheFrameInWhichAnAwaitedRoutineEnds) {
    walker->Lead();
    Step(5);
    walker->open = true;
    Step(1);
    EXPECT_EQ(trail, "w.f..s.rL..O");
}

TEST_F(RoutineTest, StoppingTakesEffectAtTheNextWaitAndReachesAwaitedRoutines) {
    walker->running = walker->StopItself();
    walker->Lead().Stop();
    Step(3);
    EXPECT_EQ(trail, "w.1..");
}

TEST_F(RoutineTest, EndsWithItsObjectOrItsHost) {
    walker->Walk("a");
    Make<Walker>(&trail)->Walk("b").TieTo(walker);
    walker->MarkDestroyed();
    Step(2);
    EXPECT_EQ(trail, "ab..");
}

TEST_F(RoutineTest, AFailureIsLoggedAndTheOthersGoOn) {
    walker->Fail();
    walker->Walk("w");
    Step(1);
    EXPECT_TRUE(TestLog::TakeError("tripped"));
    EXPECT_EQ(trail, "w.f");
}

}  // namespace
