/*
 * Works out the number rules that other code shares: operators, limits, folding a list to one
 * number, wrapping angles, picking a direction and resizing rects. Nothing is kept between calls;
 * the methods that return nothing change their first argument in place. Ints and floats share a
 * template where they behave alike and have separate code for the formula operators, where
 * division, remainder and powers differ.
 */
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

namespace {

/// Ints wrap, as everywhere.
template <class Number>
void ApplySimple(Number& result, Number value, SimpleOperator op) {
    switch (op) {
        case SimpleOperator::Add:
            result += value;
            break;
        case SimpleOperator::Sub:
            result -= value;
            break;
        case SimpleOperator::Set:
            result = value;
            break;
    }
}

// The logarithm of `value` to `base`: 8 with base 2 gives 3. Base 1 is settled first because its
// own logarithm is 0 and would be the divisor. Bases 0 and infinity give 0 for a `value` of 1 and
// NaN for the rest.
float LogarithmOf(float value, float base) {
    if (std::isnan(value) || std::isnan(base) || base == 1.0f) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (base == 0.0f || base == std::numeric_limits<float>::infinity()) {
        return value == 1.0f ? 0.0f : std::numeric_limits<float>::quiet_NaN();
    }
    // Negative numbers need no test of their own, as std::log gives NaN for them. The quotient is
    // worked in double and narrowed once at the end.
    return static_cast<float>(std::log(static_cast<double>(value)) / std::log(static_cast<double>(base)));
}

template <class T>
void Clamp(T& value, T min, T max) {
    // Expects `min` not to exceed `max`. NaN fails both comparisons and stays as it is.
    if (value < min) {
        value = min;
    } else if (value > max) {
        value = max;
    }
}

/// One turn of `full` degrees up or down, never more.
void WrapOnce(float& angle, float below, float above, float full) {
    if (angle < below) {
        angle += full;
    } else if (angle > above) {
        angle -= full;
    }
}

/// Brings an angle into [0, full) by whole turns; `keepSmallNegatives` leaves (-full, 0) alone.
void WrapTurns(float& angle, float full, bool keepSmallNegatives) {
    if (angle < 0.0f && angle > -full) {
        // With a `full` of 360, -90 becomes 270 here, unless small negatives are to be kept.
        if (!keepSmallNegatives) {
            angle += full;
        }
    } else if (angle <= -full) {
        angle += full * std::trunc(angle / -full);
    } else if (angle >= full) {
        // Takes off all whole turns at once: 800 / 360 truncates to 2, which leaves 80, and
        // exactly 360 becomes 0.
        angle -= full * std::trunc(angle / full);
    }
}

int DirectionSector(float rotation, float sectorWidth, int sectors) {
    // Corrects by one turn at most, so `rotation` should lie between -360 and 720.
    if (rotation < 0.0f) {
        rotation += 360.0f;
    } else if (rotation > 360.0f) {
        rotation -= 360.0f;
    }
    // Half a width is added so that angles just below a full circle share sector 0: with four
    // sectors, 350 gives 395 / 90, about 4.39, hence sector 4, which is past the last one and
    // becomes 0.
    const int sector = ToInt((rotation + sectorWidth / 2.0f) / sectorWidth);
    return sector >= sectors ? 0 : sector;
}

}  // namespace

void ValueHelper::UseOtherOperator(float& result, float value, FormulaOperator op) {
    switch (op) {
        case FormulaOperator::Add:
        case FormulaOperator::Sub:
        case FormulaOperator::Multiply:
        case FormulaOperator::Set:
            // This cannot loop back: the inline UseOperator works these four itself and forwards
            // only the others to this method.
            UseOperator(result, value, op);
            break;
        case FormulaOperator::Divide:
            // Dividing by zero leaves the result as it was, as in the int overload, so no infinity
            // enters a formula this way.
            if (value != 0.0f) {
                result /= value;
            }
            break;
        case FormulaOperator::Modulo:
            // The result takes the sign of the dividend, so -7 and 3 give -1. A `value` of 0 gives
            // NaN, whereas the int overload leaves its result alone.
            result = std::fmod(result, value);
            break;
        case FormulaOperator::PowerOf:
            result = std::pow(result, value);
            break;
        case FormulaOperator::Log:
            result = LogarithmOf(result, value);
            break;
    }
}

void ValueHelper::UseOperator(int& result, int value, FormulaOperator op) {
    switch (op) {
        case FormulaOperator::Add:
            result += value;
            break;
        case FormulaOperator::Sub:
            result -= value;
            break;
        case FormulaOperator::Multiply:
            result *= value;
            break;
        case FormulaOperator::Divide:
            // Integer division by zero has no defined result in C++, so this operator and Modulo
            // skip it and keep the old number.
            if (value != 0) {
                result = Divide(result, value);
            }
            break;
        case FormulaOperator::Modulo:
            if (value != 0) {
                result = Remainder(result, value);
            }
            break;
        case FormulaOperator::PowerOf:
            // Goes through float, which holds each whole number exactly only up to 2^24; larger
            // ints may be rounded on the way.
            result = ToInt(std::pow(static_cast<float>(result), static_cast<float>(value)));
            break;
        case FormulaOperator::Log:
            result = ToInt(LogarithmOf(static_cast<float>(result), static_cast<float>(value)));
            break;
        case FormulaOperator::Set:
            result = value;
            break;
    }
}

void ValueHelper::UseSimpleOperator(float& result, float value, SimpleOperator op) {
    ApplySimple(result, value, op);
}

void ValueHelper::UseSimpleOperator(int& result, int value, SimpleOperator op) {
    ApplySimple(result, value, op);
}

void ValueHelper::Limit(float& value, float min, float max) {
    Clamp(value, min, max);
}

void ValueHelper::Limit(int& value, int min, int max) {
    Clamp(value, min, max);
}

// Equal bounds give 0 instead of a division by zero. Between 10 and 20, 15 gives 0.5 and 25 gives
// 1.5.
float ValueHelper::GetPercent(float value, float minValue, float maxValue) {
    return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

// Folds the list from left to right: 10, 2, 5 gives 17 for Add, 3 for Sub, 100 for Multiply and 1
// for Divide. An empty list gives 0.
float ValueHelper::GetMultiValue(const List<float>& values, MultiFloatValueUse use) {
    if (values.IsEmpty()) {
        return 0.0f;
    }
    // The first entry is the starting number for Sub, Multiply and Divide, which is why their loop
    // begins at index 1.
    float result = values.First();
    switch (use) {
        case MultiFloatValueUse::First:
            return result;
        case MultiFloatValueUse::Lowest:
        case MultiFloatValueUse::Highest: {
            const bool lowest = use == MultiFloatValueUse::Lowest;
            result = lowest ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
            // Stays false when no entry beats the starting infinity, as in a list of NaN alone;
            // the answer is then 0 and not an infinity.
            bool taken = false;
            for (float value : values) {
                if (lowest ? value < result : value > result) {
                    result = value;
                    taken = true;
                }
            }
            return taken ? result : 0.0f;
        }
        case MultiFloatValueUse::Average:
        case MultiFloatValueUse::Add: {
            float sum = 0.0f;
            for (float value : values) {
                sum += value;
            }
            // The count cannot be 0 here, since an empty list has already returned.
            return use == MultiFloatValueUse::Add ? sum : sum / static_cast<float>(values.Count());
        }
        case MultiFloatValueUse::Sub:
        case MultiFloatValueUse::Multiply:
        case MultiFloatValueUse::Divide:
            for (int i = 1; i < values.Count(); i++) {
                const float value = values[i];
                if (use == MultiFloatValueUse::Sub) {
                    result -= value;
                } else if (use == MultiFloatValueUse::Multiply) {
                    result *= value;
                } else if (value != 0.0f) {
                    // Zero divisors are passed over: 12, 0, 3 gives 4.
                    result /= value;
                }
            }
            return result;
    }
    return 0.0f;
}

void ValueHelper::Enable(bool& flag, EnableSelection selection) {
    switch (selection) {
        case EnableSelection::Enable:
            flag = true;
            break;
        case EnableSelection::Disable:
            flag = false;
            break;
        case EnableSelection::Toggle:
            flag = !flag;
            break;
    }
}

// Turns once at most and accepts both ends: 370 becomes 10, 360 stays 360 and 730 becomes only
// 370.
void ValueHelper::SecureRotation(float& angle) {
    WrapOnce(angle, 0.0f, 360.0f, 360.0f);
}

// The same single turn around zero: 190 becomes -170, while -180 and 180 both stay.
void ValueHelper::SecureRotation2(float& angle) {
    WrapOnce(angle, -180.0f, 180.0f, 360.0f);
}

// Unlike SecureRotation, this takes off several turns at once and turns 360 into 0.
void ValueHelper::ToAngle(float& angle) {
    WrapTurns(angle, 360.0f, /*keepSmallNegatives=*/false);
}

// The limit is a hundred turns of 360, so wrapping keeps the direction while the number stays
// small: 36010 becomes 10, and -90 stays.
void ValueHelper::ToHighValueAngle(float& angle) {
    WrapTurns(angle, 36000.0f, /*keepSmallNegatives=*/true);
}

int ValueHelper::Get4Directional(float rotation) {
    return DirectionSector(rotation, 90.0f, 4);
}

int ValueHelper::Get8Directional(float rotation) {
    return DirectionSector(rotation, 45.0f, 8);
}

// Takes the last key's time as the length, which relies on keys sorted by time. Time before the
// first key counts too: keys from 0.5 to 2 give 2.
float ValueHelper::GetCurveDuration(const AnimationCurve& curve) {
    return curve.Keys().IsEmpty() ? 0.0f : curve.Keys().Last().time;
}

Rect ValueHelper::RecalculateRect(const Rect& rect, float factorX, float factorY) {
    return {rect.x * factorX, rect.y * factorY, rect.width * factorX, rect.height * factorY};
}

// `x` and `z` scale horizontally, `y` and `w` vertically, which matches the way the padding
// methods below read a Vector4.
Vector4 ValueHelper::RecalculateVector4(const Vector4& vector, float factorX, float factorY) {
    return {vector.x * factorX, vector.y * factorY, vector.z * factorX, vector.w * factorY};
}

Vector2 ValueHelper::RecalculateVector2(const Vector2& vector, float factorX, float factorY) {
    return {vector.x * factorX, vector.y * factorY};
}

// `x` and `y` push the minimum corner out, `z` and `w` the maximum one. A rect at (10, 10) sized
// 100 by 50 with padding (1, 2, 3, 4) ends up at (9, 8), sized 104 by 56.
void ValueHelper::RectAddPadding(Rect& rect, const Vector4& padding) {
    rect =
        Rect::FromMinMax({rect.x - padding.x, rect.y - padding.y}, {rect.XMax() + padding.z, rect.YMax() + padding.w});
}

// Undoes RectAddPadding for the same padding. Padding wider than the rect makes the corners cross:
// a width of 10 with 6 on both sides puts the maximum 2 before the minimum.
void ValueHelper::RectRemovePadding(Rect& rect, const Vector4& padding) {
    rect =
        Rect::FromMinMax({rect.x + padding.x, rect.y + padding.y}, {rect.XMax() - padding.z, rect.YMax() - padding.w});
}

// An empty rect still counts by its position, so starting from one at (0, 0) stretches the result
// to the origin. Start from the first real rect instead.
void ValueHelper::RectCombine(Rect& rect, const Rect& other) {
    rect = Rect::FromMinMax({std::min(rect.x, other.x), std::min(rect.y, other.y)},
                            {std::max(rect.XMax(), other.XMax()), std::max(rect.YMax(), other.YMax())});
}

// Differs from StringValue::GetInfoText for game variables, where the variable's origin is shown
// in brackets in place of the type.
std::string ValueHelper::StringInfoText(StringValueType type, const std::string& value, VariableOrigin origin) {
    switch (type) {
        case StringValueType::Value:
            return value;
        case StringValueType::SceneName:
            return "Scene Name";
        case StringValueType::GameVariable:
            return value + " (" + EnumName(origin) + ")";
        case StringValueType::PreferenceStore:
            break;
    }
    return value + " (" + EnumName(type) + ")";
}

}  // namespace QarnFramework
