
#include <bit>
#include <deque>

namespace Engine::Random {
namespace {

/// The fraction in 0..1 that a word of the generator stands for. The standard distributions differ between platforms;
/// the generator does not. The word's 53 bits are made a double from their two halves, each exact, and so is their
/// sum: the form in which a loop over the words takes two at a time.
double Fraction(std::uint64_t word) {
    constexpr double kLargest53Bits = 0x1p53 - 1;
    const std::uint64_t bits = word >> 11;
    // 2^84 + the upper bits times 2^32, less 2^84 + 2^52; and 2^52 + the lower bits.
    const double upper = std::bit_cast<double>((bits >> 32) | 0x4530000000000000u) - 0x1.00000001p84;
    const double lower = std::bit_cast<double>((bits & 0xffffffffu) | 0x4330000000000000u);
    return (upper + lower) / kLargest53Bits;
}

/// The standard 64-bit Mersenne twister, word for word, with a draw small enough to be taken in line; the standard
/// library's own draw is a call. Every word is drawn as its fraction, so a refill works out the fractions of the whole
/// state at once: a draw then only reads one, and the tempering and the division, which a rule would otherwise wait
/// for at each draw, run in one loop per 312 draws.
class Twister {
public:
    constexpr explicit Twister(std::uint64_t seed) { Seed(seed); }
    // It points into itself, so a copy points into its own state.
    Twister(const Twister& other) { *this = other; }
    Twister& operator=(const Twister& other) {
        state = other.state;
        fractions = other.fractions;
        next = fractions.data() + other.Index();
        return *this;
    }

    constexpr void Seed(std::uint64_t seed) {
        state[0] = seed;
        for (std::size_t i = 1; i < kSize; ++i) {
            state[i] = 6364136223846793005u * (state[i - 1] ^ (state[i - 1] >> 62)) + i;
        }
        next = End();
    }

    /// The fraction of the next word.
    double operator()() {
        if (next >= End()) {
            Twist();
        }
        return Next();
    }

    /// Where the next word stands in the state: at its size when a refill comes first.
    std::size_t Index() const { return static_cast<std::size_t>(next - fractions.data()); }
    /// The next word's fraction, or the end of the state's fractions when a refill comes first.
    const double* NextFraction() const { return next; }
    constexpr const double* Begin() const { return fractions.data(); }
    constexpr const double* End() const { return fractions.data() + kSize; }
    /// The fraction of the next word of a state that is not spent.
    double Next() { return *next++; }

    static constexpr std::size_t kSize = 312;

private:
    static constexpr std::size_t kShift = 156;

    static constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31;

    static std::uint64_t Tempered(std::uint64_t z) {
        z ^= (z >> 29) & 0x5555555555555555u;
        z ^= (z << 17) & 0x71d67fffeda60000u;
        z ^= (z << 37) & 0xfff7eee000000000u;
        return z ^ (z >> 43);
    }

    /// The renewed word at one place, from the word there, the one after it and the one half the state away.
    static std::uint64_t Renewed(std::uint64_t word, std::uint64_t following, std::uint64_t across) {
        const std::uint64_t y = (word & kUpper) | (following & ~kUpper);
        return across ^ (y >> 1) ^ ((y & 1) != 0 ? 0xb5026f5aa96619e9u : 0);
    }

    // In the standard's three runs, which need no remainder: the words of the second half read those that the first
    // has already renewed, as they do in one run with remainders.
    // Each word's fraction is worked out as soon as the word is renewed, while it is still at hand.
    void Twist() {
        std::size_t k = 0;
        for (; k < kSize - kShift; ++k) {
            Renew(k, state[k + 1], state[k + kShift]);
        }
        for (; k < kSize - 1; ++k) {
            Renew(k, state[k + 1], state[k + kShift - kSize]);
        }
        Renew(kSize - 1, state[0], state[kShift - 1]);
        next = fractions.data();
    }

    void Renew(std::size_t k, std::uint64_t following, std::uint64_t across) {
        const std::uint64_t word = Renewed(state[k], following, across);
        state[k] = word;
        fractions[k] = Fraction(Tempered(word));
    }

    std::array<std::uint64_t, kSize> state{};
    std::array<double, kSize> fractions{};
    /// A pointer rather than a place, so that a draw reads its fraction without the address of the state.
    const double* next = fractions.data() + kSize;
};

/// What a test decided of the next draws. Seldom there, so kept apart from what every draw reads.
struct Decisions {
    std::deque<float> injected;
    std::optional<float> always;
};

Decisions& TheDecisions() {
    static Decisions decisions;
    return decisions;
}

/// The stream stands ready from the start, so that a draw reads it without asking whether it is made.
struct Stream {
    Twister generator{0};
    /// The generator's next word is the next draw while it stands before this: the end of the state, or its start
    /// when a test decides the next draw. One comparison tells a draw that it needs neither a refill nor a decision.
    const double* plainEnd = generator.End();
    /// The count of draws less the generator's place in its state, so that a draw of the generator's next word counts
    /// itself by taking it. A refill and a decided draw add what the place does not show.
    std::int64_t drawnBefore = -std::int64_t{Twister::kSize};

    int DrawCount() const { return static_cast<int>(drawnBefore + static_cast<std::int64_t>(generator.Index())); }

    bool Decided() const { return plainEnd == generator.Begin(); }
    void SetDecided(bool decided) { plainEnd = decided ? generator.Begin() : generator.End(); }
    /// Whether the next draw is the generator's next word, without a refill.
    bool Plain() const { return generator.NextFraction() < plainEnd; }
};

constinit Stream theStream;

/// A fraction that a test decided, in 0..1.
double DecidedDraw() {
    Decisions& decisions = TheDecisions();
    if (!decisions.injected.empty()) {
        float fraction = decisions.injected.front();
        decisions.injected.pop_front();
        theStream.SetDecided(!decisions.injected.empty() || decisions.always);
        return Math::Clamp01(fraction);
    }
    return Math::Clamp01(*decisions.always);
}

/// A fraction that a test decided, or the generator's next word after a refill.
double DrawNotPlain() {
    if (theStream.Decided()) {
        ++theStream.drawnBefore;
        return DecidedDraw();
    }
    if (theStream.generator.Index() >= Twister::kSize) {
        theStream.drawnBefore += Twister::kSize;
    }
    return theStream.generator();
}

/// A fraction in 0..1.
double Draw() {
    if (!theStream.Plain()) {
        return DrawNotPlain();
    }
    return theStream.generator.Next();
}

float Scaled(float min, float max, double fraction) {
    return static_cast<float>(min + (double{max} - min) * fraction);
}

/// A whole number from `min` towards `max`, which is never drawn unless it equals `min`; a range of one number draws
/// nothing.
template <class DrawFraction>
int Whole(int min, int max, DrawFraction draw) {
    std::int64_t choices = std::abs(std::int64_t{max} - min);
    if (choices == 0) {
        return min;
    }
    std::int64_t step = std::min(static_cast<std::int64_t>(draw() * static_cast<double>(choices)), choices - 1);
    return static_cast<int>(min < max ? min + step : min - step);
}

Vector2 OnUnitCircle() {
    float angle = Range(0.0f, 2 * Math::kPi);
    return {Math::Cos(angle), Math::Sin(angle)};
}

}  // namespace

// The stream is set as it stands at the start, but for the seed; its fractions are all made again before one is read.
void Seed(std::uint64_t seed) {
    theStream.generator.Seed(seed);
    theStream.SetDecided(false);
    theStream.drawnBefore = -std::int64_t{Twister::kSize};
    TheDecisions() = {};
}

int Range(int min, int max) {
    return Whole(min, max, [] { return Draw(); });
}

float Range(float min, float max) {
    return Scaled(min, max, Draw());
}

float Value() {
    return static_cast<float>(Draw());
}

Vector2 InsideUnitCircle() {
    Vector2 direction = OnUnitCircle();
    return direction * Math::Sqrt(Value());
}

Vector3 InsideUnitSphere() {
    Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 OnUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    return Vector3(OnUnitCircle() * Math::Sqrt(1 - z * z), z);
}

void Inject(std::initializer_list<float> fractions) {
    Decisions& decisions = TheDecisions();
    decisions.injected.insert(decisions.injected.end(), fractions);
    theStream.SetDecided(!decisions.injected.empty() || decisions.always);
}

void InjectAlways(float fraction) {
    TheDecisions().always = fraction;
    theStream.SetDecided(true);
}

int DrawCount() {
    return theStream.DrawCount();
}

struct Kept::Stand {
    Twister generator;
    std::int64_t drawnBefore;
    Decisions decisions;
};

Kept::Kept() : stand(new Stand{theStream.generator, theStream.drawnBefore, TheDecisions()}) {}

Kept::~Kept() = default;

void Kept::GiveBack() const {
    theStream.generator = stand->generator;
    theStream.drawnBefore = stand->drawnBefore;
    TheDecisions() = stand->decisions;
    theStream.SetDecided(!stand->decisions.injected.empty() || stand->decisions.always);
}

}  // namespace Engine::Random
