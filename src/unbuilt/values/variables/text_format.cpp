/*
 * Constructs a TextFormat without reading the setting it is given.
 */
#include "framework/values/variables/text_format.h"

#include "unbuilt/unbuilt.h"

QarnFramework::TextFormat::TextFormat(Foundation::Ref<QarnFramework::TextFormatSetting> a0) {}
