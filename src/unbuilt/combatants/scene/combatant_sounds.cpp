#include "framework/combatants/scene/combatant_sounds.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::PlayAudioCombatant::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PlayAudioCombatant&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::Sound::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Sound&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::PlayAudioCombatant::Play(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::PlayAudioCombatant&>().Play(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayAudioCombatant&>().Play(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("PlayAudioCombatant.Play");
}
