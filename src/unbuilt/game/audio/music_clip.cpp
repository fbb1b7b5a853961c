/*
 * SetData goes to BaseIndexData::SetData with the data object unchanged, and nothing is done
 * afterwards.
 */
#include "framework/game/audio/music_clip.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MusicClipSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MusicClipSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseIndexData::SetData(a0);
}
