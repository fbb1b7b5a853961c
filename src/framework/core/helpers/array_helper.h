#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// List edits that `List` lacks, and the float-array forms in which geometry is stored.
/// An edit with an index out of range throws and changes nothing.
class ArrayHelper {
public:
    /// Moves the first element equal to `value` to `index`, or inserts it there when there is none.
    template <class T>
    static void Change(List<T>& list, std::type_identity_t<T> value, int index) {
        List<T> changed = list;
        changed.Remove(value);
        changed.Insert(index, value);
        list = std::move(changed);
    }

    /// Keeps the elements up to and including `index`.
    template <class T>
    static void RemoveAfter(List<T>& list, int index) {
        list.RemoveRange(index + 1, list.Count() - index - 1);
    }

    template <class T>
    static void MoveUp(List<T>& list, int index) {
        list.Swap(index, index - 1);
    }

    template <class T>
    static void MoveDown(List<T>& list, int index) {
        list.Swap(index, index + 1);
    }

    /// The source cut or padded to `size`.
    template <class T>
    static List<T> Copy(int size, const List<T>& source, std::type_identity_t<T> padding = {}) {
        List<T> copy;
        for (int i = 0; i < size; ++i) {
            copy.Add(source.HasIndex(i) ? T(source[i]) : padding);
        }
        return copy;
    }

    template <class T>
    static List<T> CreateArray(int size, T value) {
        return Copy(size, List<T>(), value);
    }

    /// `size` separate objects, each made from the same arguments.
    template <class T, class... Args>
    static List<Ref<T>> CreateObjects(int size, const Args&... args) {
        List<Ref<T>> objects;
        for (int i = 0; i < size; ++i) {
            objects.Add(Make<T>(args...));
        }
        return objects;
    }

    template <class T>
    static List<Ref<T>>& RemoveAllNull(List<Ref<T>>& list) {
        list.RemoveIf([](const Ref<T>& element) { return element.IsNull(); });
        return list;
    }

    static List<float> ToArray(Vector2 value);
    static List<float> ToArray(Vector3 value);
    static List<float> ToArray(Vector4 value);
    static List<float> ToArray(Rect value);
    static List<float> ToArray(Color value);
    static List<float> ToArray(const AnimationCurve& curve);
    static List<float> ToArray(const List<Vector2>& values);
    static List<float> ToArray(const List<Vector3>& values);
    static List<float> ToArray(const List<Vector4>& values);
    static List<float> ToArray(const List<Rect>& values);
    static List<float> ToArray(const List<Color>& values);

    /// Too few floats give all zeroes.
    static Vector2 GetVector2(const List<float>& floats);
    static Vector3 GetVector3(const List<float>& floats);
    static Vector4 GetVector4(const List<float>& floats);
    static Rect GetRect(const List<float>& floats);
    static Color GetColor(const List<float>& floats);
    /// One of those five from floats where they lie.
    template <class T>
    static T GetFirst(std::span<const float> floats);

    /// As many whole values as the floats hold.
    static AnimationCurve GetAnimationCurve(const List<float>& floats);
    static List<Vector2> GetVector2Array(const List<float>& floats);
    static List<Vector3> GetVector3Array(const List<float>& floats);
    static List<Vector4> GetVector4Array(const List<float>& floats);
    static List<Rect> GetRectArray(const List<float>& floats);
    static List<Color> GetColorArray(const List<float>& floats);
};

}  // namespace QarnFramework
