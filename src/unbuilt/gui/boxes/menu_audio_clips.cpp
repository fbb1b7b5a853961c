/*
 * MenuAudioClips adds no step of its own to loading; BaseData::SetData receives the object
 * unchanged.
 */
#include "framework/gui/boxes/menu_audio_clips.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MenuAudioClips::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MenuAudioClips&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
