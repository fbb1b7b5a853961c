#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// The arithmetic and comparisons that variables, formulas and requirements have in common.
class ValueHelper {
public:
    /// What an editor shows of a text value: the text, or the text with where it comes from.
    static std::string StringInfoText(StringValueType type, const std::string& value, VariableOrigin origin);
    static void UseOperator(float& result, float value, FormulaOperator op) {
        // The four that formulas use most are worked here, where the step that applies them is compiled.
        switch (op) {
            case FormulaOperator::Add:
                result += value;
                return;
            case FormulaOperator::Sub:
                result -= value;
                return;
            case FormulaOperator::Multiply:
                result *= value;
                return;
            case FormulaOperator::Set:
                result = value;
                return;
            default: {
                // Through a copy, so that a result kept in a register stays there on the common paths.
                float other = result;
                UseOtherOperator(other, value, op);
                result = other;
            }
        }
    }
    static void UseOperator(int& result, int value, FormulaOperator op);
    static void UseSimpleOperator(float& result, float value, SimpleOperator op);
    static void UseSimpleOperator(int& result, int value, SimpleOperator op);
    static bool CheckValue(int value, int checkFor, int checkFor2, ValueCheckType check) {
        return CheckNumbers(value, checkFor, checkFor2, check);
    }
    static bool CheckValue(float value, float checkFor, float checkFor2, ValueCheckType check) {
        return CheckNumbers(value, checkFor, checkFor2, check);
    }
    static float GetRounded(float value, Rounding rounding) {
        switch (rounding) {
            case Rounding::None:
                return value;
            case Rounding::Ceil:
                return std::ceil(value);
            case Rounding::Floor:
                return Floor(value);
            // The default rounding mode takes halves to the even neighbour.
            case Rounding::Round:
                return std::nearbyint(value);
        }
        return value;
    }
    /// Rounded down just as `std::floor` rounds, -0 included, without its call into the maths library: the rules
    /// floor many times a frame.
    static float Floor(float value) {
        // From 2^23 on every float is whole; the infinities and NaN stay as they are, too.
        if (!(std::abs(value) < 0x1p23f)) {
            return value;
        }
        const float truncated = static_cast<float>(static_cast<int>(value));
        return std::copysign(truncated > value ? truncated - 1.0f : truncated, value);
    }
    /// The lower bound wins where the two cross.
    static void Limit(float& value, float min, float max);
    static void Limit(int& value, int min, int max);
    /// An unclamped fraction, not multiplied by 100.
    static float GetPercent(float value, float minValue, float maxValue);
    static float GetMultiValue(const List<float>& values, MultiFloatValueUse use);
    static void Enable(bool& flag, EnableSelection selection);

    static void SecureRotation(float& angle);
    static void SecureRotation2(float& angle);
    static void ToAngle(float& angle);
    static void ToHighValueAngle(float& angle);
    static int Get4Directional(float rotation);
    static int Get8Directional(float rotation);

    static float GetCurveDuration(const AnimationCurve& curve);
    static Rect RecalculateRect(const Rect& rect, float factorX, float factorY);
    static Vector4 RecalculateVector4(const Vector4& vector, float factorX, float factorY);
    static Vector2 RecalculateVector2(const Vector2& vector, float factorX, float factorY);
    static void RectAddPadding(Rect& rect, const Vector4& padding);
    static void RectRemovePadding(Rect& rect, const Vector4& padding);
    static void RectCombine(Rect& rect, const Rect& other);

private:
    static void UseOtherOperator(float& result, float value, FormulaOperator op);
    template <class T>
    static bool CheckNumbers(T value, T checkFor, T checkFor2, ValueCheckType check) {
        switch (check) {
            case ValueCheckType::IsEqual:
                return value == checkFor;
            case ValueCheckType::NotEqual:
                return value != checkFor;
            case ValueCheckType::IsLess:
                return value < checkFor;
            case ValueCheckType::IsLessEqual:
                return value <= checkFor;
            case ValueCheckType::IsGreater:
                return value > checkFor;
            case ValueCheckType::IsGreaterEqual:
                return value >= checkFor;
            case ValueCheckType::RangeInclusive:
                return checkFor <= value && value <= checkFor2;
            case ValueCheckType::RangeExclusive:
                return checkFor < value && value < checkFor2;
            case ValueCheckType::Approximately:
                return Approximately(static_cast<float>(value), static_cast<float>(checkFor));
            case ValueCheckType::NotApproximately:
                return !Approximately(static_cast<float>(value), static_cast<float>(checkFor));
        }
        return false;
    }
    /// The smallest difference that counts as a difference at the scale of the two numbers.
    static bool Approximately(float a, float b) {
        const float scale = std::max(std::fabs(a), std::fabs(b));
        const float tolerance = std::max(0.000001f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
        return std::fabs(b - a) < tolerance;
    }
};

}  // namespace QarnFramework
