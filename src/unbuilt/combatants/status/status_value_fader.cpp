/*
 * Routes the start, stepping and limits of a value fade to Unbuilt::Result. No method stores
 * anything for another, so Start leaves no state behind for Fade, and AddMinMax leaves none for
 * HasMinMax, MinValue or MaxValue.
 */
#include "framework/combatants/status/status_value_fader.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusValueFader::AddMinMax(int a0, int a1)
    -> decltype(std::declval<QarnFramework::StatusValueFader&>().AddMinMax(std::declval<int>(), std::declval<int>())) {
    // The two ints are not compared or put in order here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueFader&>().AddMinMax(
        std::declval<int>(), std::declval<int>()))>("StatusValueFader.AddMinMax");
}

auto QarnFramework::StatusValueFader::Fade(float& a0, float a1)
    -> decltype(std::declval<QarnFramework::StatusValueFader&>().Fade(std::declval<float&>(), std::declval<float>())) {
    // a0 is a reference and a1 a plain value, so a caller needs a float variable for the first but
    // may pass a literal for the second. This body does not assign to a0.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueFader&>().Fade(
        std::declval<float&>(), std::declval<float>()))>("StatusValueFader.Fade");
}

auto QarnFramework::StatusValueFader::HasMinMax()
    -> decltype(std::declval<QarnFramework::StatusValueFader&>().HasMinMax()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueFader&>().HasMinMax())>(
        "StatusValueFader.HasMinMax");
}

auto QarnFramework::StatusValueFader::MaxValue()
    -> decltype(std::declval<QarnFramework::StatusValueFader&>().MaxValue()) {
    // Does not ask HasMinMax first.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueFader&>().MaxValue())>(
        "StatusValueFader.MaxValue");
}

auto QarnFramework::StatusValueFader::MinValue()
    -> decltype(std::declval<QarnFramework::StatusValueFader&>().MinValue()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueFader&>().MinValue())>(
        "StatusValueFader.MinValue");
}

auto QarnFramework::StatusValueFader::Start(float a0, float a1, int a2, int a3)
    -> decltype(std::declval<QarnFramework::StatusValueFader&>().Start(std::declval<float>(), std::declval<float>(),
                                                                       std::declval<int>(), std::declval<int>())) {
    // The types split the arguments into two floats, then two ints. Swaps within a pair compile
    // unnoticed, and an int given for a float converts silently.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueFader&>().Start(
        std::declval<float>(), std::declval<float>(), std::declval<int>(), std::declval<int>()))>(
        "StatusValueFader.Start");
}
