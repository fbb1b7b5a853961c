#include "framework/gui/boxes/screen_fader.h"

#include "unbuilt/unbuilt.h"

QarnFramework::ScreenFader::ScreenFader() {}
