/*
 * Converts vectors, rectangles, colors and curves to flat float lists and back. On the way out,
 * each value goes through a `Put` overload that appends its components in a fixed order. On the
 * way back, `Single` reads one value from the front, `Several` reads consecutive ones, and both
 * rely on `ValueAt` for the layout. `Put` and `ValueAt` must therefore change together, or floats
 * already stored would come back in the wrong components. No type or count is written with the
 * floats, so the caller must ask for the type that was stored.
 */
#include "framework/core/helpers/array_helper.h"

namespace QarnFramework {
namespace {

void Put(List<float>& floats, Vector2 value) {
    floats.Add(value.x);
    floats.Add(value.y);
}

void Put(List<float>& floats, Vector3 value) {
    floats.Add(value.x);
    floats.Add(value.y);
    floats.Add(value.z);
}

void Put(List<float>& floats, Vector4 value) {
    floats.Add(value.x);
    floats.Add(value.y);
    floats.Add(value.z);
    floats.Add(value.w);
}

void Put(List<float>& floats, Rect value) {
    Put(floats, Vector4(value.x, value.y, value.width, value.height));
}

void Put(List<float>& floats, Color value) {
    Put(floats, Vector4(value.r, value.g, value.b, value.a));
}

// Picks the `Put` overload by `T`, so a new type needs an overload above and a matching branch in
// `ValueAt`. An empty list gives an empty result.
template <class T>
List<float> Flattened(const List<T>& values) {
    List<float> floats;
    for (const T value : values) {
        Put(floats, value);
    }
    return floats;
}

/// The value whose floats begin at `at`, read by the same layout as `Put` writes.
template <class T>
T ValueAt(std::span<const float> floats, int at) {
    const auto f = [&](int i) { return floats[static_cast<std::size_t>(at + i)]; };
    if constexpr (std::same_as<T, Vector2>) {
        return {f(0), f(1)};
    } else if constexpr (std::same_as<T, Vector3>) {
        return {f(0), f(1), f(2)};
    } else if constexpr (std::same_as<T, Vector4>) {
        return {f(0), f(1), f(2), f(3)};
    } else if constexpr (std::same_as<T, Rect>) {
        return {f(0), f(1), f(2), f(3)};
    } else {
        return {f(0), f(1), f(2), f(3)};
    }
}

// Checks the size before reading, because `ValueAt` indexes the span without a check. Floats past
// the first `Width` are ignored: five floats read as a Vector3 use the first three.
template <class T, int Width>
T Single(std::span<const float> floats) {
    return floats.size() < Width ? T() : ValueAt<T>(floats, 0);
}

template <class T, int Width>
List<T> Several(const List<float>& floats) {
    List<T> values;
    // The condition asks for a whole value, not just a start, which keeps `ValueAt` inside the
    // span. With 7 floats and a width of 3 it reads at 0 and 3, then stops since 6 + 3 > 7, and
    // the last float is dropped.
    for (int at = 0; at + Width <= floats.Count(); at += Width) {
        values.Add(ValueAt<T>(floats.Span(), at));
    }
    return values;
}

}  // namespace

// A single value is wrapped in a list of one, so it has the same form as a list with one element
// and can be read back by either kind of getter.
List<float> ArrayHelper::ToArray(Vector2 value) {
    return Flattened(List<Vector2>{value});
}

List<float> ArrayHelper::ToArray(Vector3 value) {
    return Flattened(List<Vector3>{value});
}

List<float> ArrayHelper::ToArray(Vector4 value) {
    return Flattened(List<Vector4>{value});
}

List<float> ArrayHelper::ToArray(Rect value) {
    return Flattened(List<Rect>{value});
}

List<float> ArrayHelper::ToArray(Color value) {
    return Flattened(List<Color>{value});
}

// Four floats for each key, in the order that `GetAnimationCurve` expects. Only times, values and
// tangents are stored, so nothing else about the curve survives the round trip.
List<float> ArrayHelper::ToArray(const AnimationCurve& curve) {
    List<float> floats;
    for (const CurveKey key : curve.Keys()) {
        Put(floats, Vector4(key.time, key.value, key.inTangent, key.outTangent));
    }
    return floats;
}

List<float> ArrayHelper::ToArray(const List<Vector2>& values) {
    return Flattened(values);
}

List<float> ArrayHelper::ToArray(const List<Vector3>& values) {
    return Flattened(values);
}

List<float> ArrayHelper::ToArray(const List<Vector4>& values) {
    return Flattened(values);
}

List<float> ArrayHelper::ToArray(const List<Rect>& values) {
    return Flattened(values);
}

List<float> ArrayHelper::ToArray(const List<Color>& values) {
    return Flattened(values);
}

Vector2 ArrayHelper::GetVector2(const List<float>& floats) {
    return Single<Vector2, 2>(floats.Span());
}

Vector3 ArrayHelper::GetVector3(const List<float>& floats) {
    return Single<Vector3, 3>(floats.Span());
}

Vector4 ArrayHelper::GetVector4(const List<float>& floats) {
    return Single<Vector4, 4>(floats.Span());
}

Rect ArrayHelper::GetRect(const List<float>& floats) {
    return Single<Rect, 4>(floats.Span());
}

Color ArrayHelper::GetColor(const List<float>& floats) {
    return Single<Color, 4>(floats.Span());
}

// The width passed to `Single` must match the number of floats that `ValueAt` reads for the type.
// The last branch serves the three types of four floats.
template <class T>
T ArrayHelper::GetFirst(std::span<const float> floats) {
    if constexpr (std::same_as<T, Vector2>) {
        return Single<T, 2>(floats);
    } else if constexpr (std::same_as<T, Vector3>) {
        return Single<T, 3>(floats);
    } else {
        return Single<T, 4>(floats);
    }
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A further type needs its own line.
template Vector2 ArrayHelper::GetFirst(std::span<const float>);
template Vector3 ArrayHelper::GetFirst(std::span<const float>);
template Vector4 ArrayHelper::GetFirst(std::span<const float>);
template Rect ArrayHelper::GetFirst(std::span<const float>);
template Color ArrayHelper::GetFirst(std::span<const float>);

// Borrows Vector4 as a carrier for a key: x is the time, y the value, z and w the in and out
// tangents. Nine floats give two keys, and the ninth is left out.
AnimationCurve ArrayHelper::GetAnimationCurve(const List<float>& floats) {
    List<CurveKey> keys;
    for (const Vector4 key : Several<Vector4, 4>(floats)) {
        keys.Add({key.x, key.y, key.z, key.w});
    }
    return AnimationCurve(keys);
}

List<Vector2> ArrayHelper::GetVector2Array(const List<float>& floats) {
    return Several<Vector2, 2>(floats);
}

List<Vector3> ArrayHelper::GetVector3Array(const List<float>& floats) {
    return Several<Vector3, 3>(floats);
}

List<Vector4> ArrayHelper::GetVector4Array(const List<float>& floats) {
    return Several<Vector4, 4>(floats);
}

List<Rect> ArrayHelper::GetRectArray(const List<float>& floats) {
    return Several<Rect, 4>(floats);
}

List<Color> ArrayHelper::GetColorArray(const List<float>& floats) {
    return Several<Color, 4>(floats);
}

}  // namespace QarnFramework
