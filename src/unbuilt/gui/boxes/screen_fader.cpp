#include "framework/gui/boxes/screen_fader.h"

#include "unbuilt/unbuilt.h"

QarnFramework::ScreenFader::ScreenFader() {}

auto QarnFramework::ScreenFader::Tick() -> decltype(std::declval<QarnFramework::ScreenFader&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ScreenFader&>().Tick())>("ScreenFader.Tick");
}
