#include "engine/math/random.h"

#include <deque>
#include <random>

namespace Engine::Random {
namespace {

struct Stream {
    std::mt19937_64 generator{0};
    std::deque<float> injected;
    std::optional<float> always;
    int drawCount = 0;
};

Stream& TheStream() {
    static Stream stream;
    return stream;
}

/// A fraction in 0..1. The standard distributions differ between platforms; the generator does not.
double Draw() {
    Stream& stream = TheStream();
    ++stream.drawCount;
    if (!stream.injected.empty()) {
        float fraction = stream.injected.front();
        stream.injected.pop_front();
        return Math::Clamp01(fraction);
    }
    if (stream.always) {
        return Math::Clamp01(*stream.always);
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
    TheStream().generator.seed(seed);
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
