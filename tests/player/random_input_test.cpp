/*
 * Runs RandomInput against an engine and writes the events of each frame as text, so that whole
 * runs can be compared as strings. Played does the run, lets go of everything and leaves in
 * heldAtEnd what the last frame brought.
 */
#include "player/random_input.h"

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace Player {
namespace {

using namespace Engine;

class RandomInputTest : public EngineTest {
protected:
    /// What a seed presses, moves and types over some frames, one line a frame.
    std::string Played(std::uint64_t seed, int frames) {
        // Each run begins on a restarted engine, so that two runs in one test differ by their seed
        // alone.
        RestartEngine();
        RandomInput input(seed);
        std::string played;
        for (int frame = 0; frame < frames; ++frame) {
            input.Feed(frame);
            Step();
            for (const auto& event : Input::Events()) {
                played += Describe(event) + " ";
            }
            played += "\n";
        }
        // The release takes effect in a frame of its own, whose events stay out of the returned
        // text.
        input.ReleaseAll();
        Step();
        heldAtEnd = false;
        for (const auto& event : Input::Events()) {
            heldAtEnd = heldAtEnd || Describe(event).starts_with("down");
        }
        return played;
    }

    static std::string Describe(const InputEvent& event) {
        if (const auto* key = std::get_if<KeyEvent>(&event)) {
            return (key->down ? "down " : "up ") + ToString(static_cast<int>(key->key));
        }
        if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
            return "move " + ToString(move->position.x) + "," + ToString(move->position.y);
        }
        // Other kinds are told apart only by their place in the variant, so a difference in their
        // contents does not show in the text.
        return "other " + ToString(static_cast<int>(event.index()));
    }

    // True if the frame after ReleaseAll brought a key press. Keys that stayed down are found
    // through Input::KeyHeld instead.
    bool heldAtEnd = false;
};

TEST_F(RandomInputTest, TheSameSeedPlaysTheSameInputAndAnotherSeedOther) {
    const std::string first = Played(7, 600);
    EXPECT_EQ(Played(7, 600), first);
    EXPECT_NE(Played(8, 600), first);
    EXPECT_NE(first.find("down"), std::string::npos);
    EXPECT_NE(first.find("move"), std::string::npos);
}

TEST_F(RandomInputTest, LettingGoReleasesEveryHeldKeyAndPressesNothing) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Played(seed, 97);
        EXPECT_FALSE(heldAtEnd) << seed;
        for (int key = 0; key < 400; ++key) {
            EXPECT_FALSE(Input::KeyHeld(static_cast<KeyCode>(key))) << "seed " << seed << ", key " << key;
        }
    }
}

}  // namespace
}  // namespace Player
