/*
 * Routes starting and stepping a fade to Unbuilt::Result, with no state kept between the two
 * calls.
 */
#include "framework/values/variables/float_fader.h"

#include "unbuilt/unbuilt.h"

// a0 is a non-const reference, so decltype needs declval<float&>(); the rvalue from
// declval<float>() could not bind to it.
auto QarnFramework::FloatFader::Fade(float& a0, float a1)
    -> decltype(std::declval<QarnFramework::FloatFader&>().Fade(std::declval<float&>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatFader&>().Fade(
        std::declval<float&>(), std::declval<float>()))>("FloatFader.Fade");
}

auto QarnFramework::FloatFader::Start(float a0, float a1)
    -> decltype(std::declval<QarnFramework::FloatFader&>().Start(std::declval<float>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatFader&>().Start(
        std::declval<float>(), std::declval<float>()))>("FloatFader.Start");
}
