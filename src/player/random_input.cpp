/*
 * Makes up input from a seeded number stream and posts it frame by frame. `Feed` sometimes starts
 * an action, which puts its events into `due` under the frame they belong to, and then posts
 * whatever has come due. Every choice draws from the one `state`, so adding, dropping or
 * reordering a draw changes all the input that follows for a seed.
 */
#include "player/random_input.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace Player {

using namespace Engine;

namespace {

/// On average something new begins every this many frames, often while something else is still held.
constexpr int kFramesBetweenActions = 10;
/// The longest that a key is held, in frames.
constexpr int kLongestHold = 120;

/// The keys that games mostly listen for: walking, accepting and going back.
constexpr KeyCode kArrows[] = {KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right};
constexpr KeyCode kOtherKeys[] = {
    KeyCode::Escape,      KeyCode::Space,    KeyCode::Tab,    KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftShift,
    KeyCode::LeftControl, KeyCode::LeftAlt,  KeyCode::PageUp, KeyCode::PageDown,  KeyCode::Home,   KeyCode::End,
    KeyCode::A,           KeyCode::D,        KeyCode::E,      KeyCode::I,         KeyCode::M,      KeyCode::Q,
    KeyCode::S,           KeyCode::W,        KeyCode::Digit1, KeyCode::Digit2,    KeyCode::F1,     KeyCode::F5,
    KeyCode::KeypadEnter, KeyCode::PadSouth, KeyCode::PadEast};
constexpr const char* kTexts[] = {"a", "Aila", "7", "ü", " "};

// Takes the array by reference, so the length comes from its type, and gives an int as `Below`
// wants it.
template <class T, std::size_t N>
constexpr int CountOf(const T (&)[N]) {
    return static_cast<int>(N);
}

}  // namespace

RandomInput::RandomInput(std::uint64_t seed) : state(seed) {}

// Starting comes before posting, so that a press made up for this frame also goes out in this
// frame.
void RandomInput::Feed(int frame) {
    if (Below(kFramesBetweenActions) == 0) {
        StartSomething(frame);
    }
    // Entries of the same frame go out in the order they were added, which `multimap` keeps for
    // equal keys. With `<=`, entries of a skipped frame are still posted, late.
    while (!due.empty() && due.begin()->first <= frame) {
        Input::Post(due.begin()->second);
        due.erase(due.begin());
    }
}

void RandomInput::ReleaseAll() {
    // A held key has its release waiting in `due`, so posting the releases early is enough;
    // waiting moves, scrolls and texts are dropped.
    for (const auto& [frame, event] : due) {
        if (const auto* key = std::get_if<KeyEvent>(&event); key && !key->down) {
            Input::Post(event);
        }
    }
    due.clear();
}

/// SplitMix64: small, fast, and the same everywhere.
std::uint64_t RandomInput::Next() {
    // The sum wraps around at 64 bits, as unsigned numbers may. It is added before mixing, so a
    // seed of 0 works too.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Gives 0 to `bound` - 1, and `bound` must be above 0: a draw of 27 with a bound of 10 gives 7.
int RandomInput::Below(int bound) {
    return static_cast<int>(Next() % static_cast<std::uint64_t>(bound));
}

// Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays below
// 1.
float RandomInput::Fraction() {
    return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
}

/// Accepting comes up most, so that talks, choices and battles go on; walks are short steps or long strides.
void RandomInput::StartSomething(int frame) {
    // The limits add up: 30 in 100 for Return, 35 for arrows, 8 for RightControl, 7 for other
    // keys, 11 for clicks, 4 for moves, 3 for scrolling and 2 for text.
    const int choice = Below(100);
    if (choice < 30) {
        Hold(KeyCode::Return, frame, 1 + Below(4));
    } else if (choice < 65) {
        // Half of the walks last 1 to 6 frames, the others 10 to 129, as `kLongestHold` bounds
        // only the random part.
        const int frames = Below(2) == 0 ? 1 + Below(6) : 10 + Below(kLongestHold);
        Hold(kArrows[Below(CountOf(kArrows))], frame, frames);
    } else if (choice < 73) {
        Hold(KeyCode::RightControl, frame, 1 + Below(4));
    } else if (choice < 80) {
        Hold(kOtherKeys[Below(CountOf(kOtherKeys))], frame, 1 + Below(10));
    } else if (choice < 91) {
        Click(Below(5) == 0 ? KeyCode::MouseRight : KeyCode::MouseLeft, frame);
    } else if (choice < 95) {
        due.emplace(frame, MouseMoveEvent{SomePlace()});
    } else if (choice < 98) {
        due.emplace(frame, ScrollEvent{Vector2(0, Below(2) == 0 ? 1.0f : -1.0f)});
    } else {
        due.emplace(frame, TextEvent{kTexts[Below(CountOf(kTexts))]});
    }
}

// With `frames` of at least 1 the release falls in a later frame: a hold of 4 from frame 100 ends
// at 104.
void RandomInput::Hold(KeyCode key, int frame, int frames) {
    due.emplace(frame, KeyEvent{key, true});
    due.emplace(frame + frames, KeyEvent{key, false});
}

void RandomInput::Click(KeyCode button, int frame) {
    // Added before the press, so that the pointer is in place when the button goes down.
    due.emplace(frame, MouseMoveEvent{SomePlace()});
    Hold(button, frame, 1 + Below(3));
}

Vector2 RandomInput::SomePlace() {
    const Vector2 size = Screen::Size();
    const float x = Fraction() * size.x;
    return {x, Fraction() * size.y};
}

}  // namespace Player
