/*
 * Provides the entry points of the audio channels and of the sound channel component. Each returns
 * Unbuilt::Result for its own return type, with a label that holds class and method. SoundChannel
 * and SoundChannelComponent both have a PlayOneShot, and the component does not pass its call on
 * to the channel. No position, volume or clip is stored by these bodies, so they need no order
 * between them.
 */
#include "framework/game/audio/audio_channel.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AudioChannel::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AudioChannel&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioChannel&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AudioChannel.LoadGame");
}

// Saving takes no argument, whereas LoadGame takes a data object. The decltype picks up whatever
// type SaveGame is declared to return.
auto QarnFramework::AudioChannel::SaveGame() -> decltype(std::declval<QarnFramework::AudioChannel&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioChannel&>().SaveGame())>("AudioChannel.SaveGame");
}

auto QarnFramework::AudioChannel::Tick() -> decltype(std::declval<QarnFramework::AudioChannel&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioChannel&>().Tick())>("AudioChannel.Tick");
}

auto QarnFramework::SoundChannel::SetPCM(int a0)
    -> decltype(std::declval<QarnFramework::SoundChannel&>().SetPCM(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SoundChannel&>().SetPCM(std::declval<int>()))>(
        "SoundChannel.SetPCM");
}

auto QarnFramework::SoundChannel::SetTime(float a0)
    -> decltype(std::declval<QarnFramework::SoundChannel&>().SetTime(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SoundChannel&>().SetTime(std::declval<float>()))>(
        "SoundChannel.SetTime");
}

// Returning a call works whatever Stop is declared to return, since C++ lets a void function
// return an expression of type void. One shape of body therefore fits both cases.
auto QarnFramework::SoundChannel::Stop() -> decltype(std::declval<QarnFramework::SoundChannel&>().Stop()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SoundChannel&>().Stop())>("SoundChannel.Stop");
}

auto QarnFramework::SoundChannel::UpdateVolume()
    -> decltype(std::declval<QarnFramework::SoundChannel&>().UpdateVolume()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SoundChannel&>().UpdateVolume())>(
        "SoundChannel.UpdateVolume");
}

auto QarnFramework::SoundChannelComponent::OnDisabled()
    -> decltype(std::declval<QarnFramework::SoundChannelComponent&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SoundChannelComponent&>().OnDisabled())>(
        "SoundChannelComponent.OnDisabled");
}

// Register and OnDisabled do not call each other and set no common flag here.
auto QarnFramework::SoundChannelComponent::Register()
    -> decltype(std::declval<QarnFramework::SoundChannelComponent&>().Register()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SoundChannelComponent&>().Register())>(
        "SoundChannelComponent.Register");
}

// If the class declaration gives the float a default value, it must not be repeated in this
// definition, as that would not compile.
auto QarnFramework::SoundChannelComponent::PlayOneShot(Foundation::Ref<Engine::AudioClip> a0, float a1)
    -> decltype(std::declval<QarnFramework::SoundChannelComponent&>().PlayOneShot(
        std::declval<Foundation::Ref<Engine::AudioClip>>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SoundChannelComponent&>().PlayOneShot(
        std::declval<Foundation::Ref<Engine::AudioClip>>(), std::declval<float>()))>(
        "SoundChannelComponent.PlayOneShot");
}

// The parameter list equals that of the component's version above, so the class prefix in the
// label is what tells the two calls apart.
auto QarnFramework::SoundChannel::PlayOneShot(Foundation::Ref<Engine::AudioClip> a0, float a1)
    -> decltype(std::declval<QarnFramework::SoundChannel&>().PlayOneShot(
        std::declval<Foundation::Ref<Engine::AudioClip>>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SoundChannel&>().PlayOneShot(
        std::declval<Foundation::Ref<Engine::AudioClip>>(), std::declval<float>()))>("SoundChannel.PlayOneShot");
}
