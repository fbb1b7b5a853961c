/*
 * Turns JSON values into the engine's math types. `ReadMathValue` compares the wanted type with a
 * fixed list and passes the untyped target to the `Read` overload that matches. The overloads for
 * rotations and boxes call back into `ReadMathValue` for the vectors they are made of. Most others
 * take a plain list of numbers, whose length `Numbers` checks.
 */
#include "engine/assets/json_values.h"

#include <charconv>

#include "engine/storage/json.h"

namespace Engine {
namespace {

/// Numbers beyond `least` may be left out, and are then `missing`.
template <std::size_t N>
std::array<float, N> Numbers(const Json& json, std::size_t least = N, float missing = 0) {
    // A value that is no list counts as an empty one, so it fails with the same message as a list
    // of the wrong length.
    const std::vector<Json> items = json.IsArray() ? json.Items() : std::vector<Json>();
    if (items.size() < least || items.size() > N) {
        json.Fail("expected a list of " + (least < N ? std::to_string(least) + " to " : "") + std::to_string(N) +
                  " numbers");
    }
    std::array<float, N> numbers;
    numbers.fill(missing);
    std::ranges::transform(items, numbers.begin(), &Json::Float);
    return numbers;
}

void Read(const Json& json, Vector2& value) {
    value = std::make_from_tuple<Vector2>(Numbers<2>(json));
}
void Read(const Json& json, Vector3& value) {
    value = std::make_from_tuple<Vector3>(Numbers<3>(json));
}
void Read(const Json& json, Vector4& value) {
    value = std::make_from_tuple<Vector4>(Numbers<4>(json));
}
void Read(const Json& json, Rect& value) {
    value = std::make_from_tuple<Rect>(Numbers<4>(json));
}
void Read(const Json& json, Quaternion& value) {
    // A rotation is written as three Euler angles, not as the four parts of a quaternion.
    value = Quaternion::Euler(ReadMathValue<Vector3>(json));
}

void Read(const Json& json, Bounds& value) {
    json.AllowOnly({"center", "size"});
    value = {ReadMathValue<Vector3>(json.At("center")), ReadMathValue<Vector3>(json.At("size"))};
}

void Read(const Json& json, Color& value) {
    if (!json.IsText()) {
        // Three numbers are enough; alpha is then 1.
        value = std::make_from_tuple<Color>(Numbers<4>(json, 3, 1));
        return;
    }
    // A colour without alpha is made opaque: "#ff8000" becomes "#ff8000ff", which gives the
    // channels 255, 128, 0 and 255.
    const std::string text = json.Text() + (json.Text().size() == 7 ? "ff" : "");
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so it must have reached the end.
    // Eight digits cannot overflow 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        json.Fail("expected a colour like \"#rrggbb\" or \"#rrggbbaa\"");
    }
    const auto channel = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    value = Color::FromBytes(channel(24), channel(16), channel(8), channel(0));
}

void Read(const Json& json, LayerMask& value) {
    // A plain number is the mask itself, while a list names layers whose bits are combined; an
    // empty list gives an empty mask.
    if (!json.IsArray()) {
        value = json.Int();
        return;
    }
    value = 0;
    for (const Json& layer : json.Items()) {
        const int bit = LayerMask::Of(layer.Int()).value;
        if (bit == 0) {
            layer.Fail("expected a layer from 0 to 31");
        }
        value.value |= bit;
    }
}

void Read(const Json& json, AnimationCurve& value) {
    List<CurveKey> keys;
    for (const Json& key : json.Items()) {
        // The tangents may be left out: [0.5, 1] is a key at time 0.5 with height 1 and both
        // tangents 0.
        const auto [time, height, inTangent, outTangent] = Numbers<4>(key, 2);
        keys.Add({time, height, inTangent, outTangent});
    }
    value = AnimationCurve::Added(std::move(keys));
}

template <class... Types>
bool ReadAnyOf(const Json& json, const TypeInfo& type, void* target) {
    // The type is checked before the cast, and the fold stops at the first match. The `true` after
    // the comma makes that match count, as `Read` returns nothing.
    return ((type.Is<Types>() && (Read(json, *static_cast<Types*>(target)), true)) || ...);
}

}  // namespace

void ReadMathValue(const Json& json, const TypeInfo& type, void* target) {
    if (!ReadAnyOf<Vector2, Vector3, Vector4, Quaternion, Color, Rect, Bounds, LayerMask, AnimationCurve>(json, type,
                                                                                                          target)) {
        json.Fail("a " + type.Name() + " cannot be set from a file");
    }
}

}  // namespace Engine
