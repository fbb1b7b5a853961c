#include "engine/math/random.h"

#include <array>
#include <deque>

namespace Engine::Random {
namespace {

/// The standard 64-bit Mersenne twister, word for word, with a draw small enough to be taken in line; the standard
/// library's own draw is a call.
class Twister {
public:
    explicit Twister(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        state[0] = seed;
        for (std::size_t i = 1; i < kSize; ++i) {
            state[i] = 6364136223846793005u * (state[i - 1] ^ (state[i - 1] >> 62)) + i;
        }
        index = kSize;
    }

    std::uint64_t operator()() {
        if (index >= kSize) [[unlikely]] {
            Twist();
        }
        std::uint64_t z = state[index++];
        z ^= (z >> 29) & 0x5555555555555555u;
        z ^= (z << 17) & 0x71d67fffeda60000u;
        z ^= (z << 37) & 0xfff7eee000000000u;
        return z ^ (z >> 43);
    }

private:
    static constexpr std::size_t kSize = 312;
    static constexpr std::size_t kShift = 156;

    [[gnu::noinline]] void Twist() {
        constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31;
        for (std::size_t k = 0; k < kSize; ++k) {
            const std::uint64_t y = (state[k] & kUpper) | (state[(k + 1) % kSize] & ~kUpper);
            state[k] = state[(k + kShift) % kSize] ^ (y >> 1) ^ ((y & 1) != 0 ? 0xb5026f5aa96619e9u : 0);
        }
        index = 0;
    }

    std::array<std::uint64_t, kSize> state{};
    std::size_t index = kSize;
};

struct Stream {
    Twister generator{0};
    std::deque<float> injected;
    std::optional<float> always;
    int drawCount = 0;
};

Stream& TheStream() {
    static Stream stream;
    return stream;
}

/// A fraction that a test decided, in 0..1.
[[gnu::cold, gnu::noinline]] double DecidedDraw(Stream& stream) {
    if (!stream.injected.empty()) {
        float fraction = stream.injected.front();
        stream.injected.pop_front();
        return Math::Clamp01(fraction);
    }
    return Math::Clamp01(*stream.always);
}

/// A fraction in 0..1. The standard distributions differ between platforms; the generator does not. The rules draw
/// many times a frame, so a draw that no test decided is taken in line.
[[gnu::always_inline]] inline double Draw() {
    Stream& stream = TheStream();
    ++stream.drawCount;
    if (!stream.injected.empty() || stream.always) [[unlikely]] {
        return DecidedDraw(stream);
    }
    constexpr double kLargest53Bits = 0x1p53 - 1;
    return static_cast<double>(stream.generator() >> 11) / kLargest53Bits;
}

Vector2 OnUnitCircle() {
    float angle = Range(0.0f, 2 * Math::kPi);
    return {Math::Cos(angle), Math::Sin(angle)};
}

}  // namespace

void Seed(std::uint64_t seed) {
    TheStream() = {};
    TheStream().generator.Seed(seed);
}

int Range(int min, int max) {
    std::int64_t choices = std::abs(std::int64_t{max} - min);
    if (choices == 0) {
        return min;
    }
    std::int64_t step = std::min(static_cast<std::int64_t>(Draw() * static_cast<double>(choices)), choices - 1);
    return static_cast<int>(min < max ? min + step : min - step);
}

float Range(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * Draw());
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
    TheStream().injected.insert(TheStream().injected.end(), fractions);
}

void InjectAlways(float fraction) {
    TheStream().always = fraction;
}

int DrawCount() {
    return TheStream().drawCount;
}

}  // namespace Engine::Random
