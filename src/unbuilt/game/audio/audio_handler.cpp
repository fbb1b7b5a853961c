/*
 * Holds the handler-level audio operations: saving and loading, initialising, ticking, and getting
 * a sound channel by an int. Each method gives its return type and label to Unbuilt::Result and
 * returns the outcome. LoadGame does not itself call LoadMusicChannels or LoadSoundChannels, and
 * Tick does not walk over channels, so each method can be followed without the others.
 */
#include "framework/game/audio/audio_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AudioHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AudioHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AudioHandler.LoadGame");
}

auto QarnFramework::AudioHandler::SaveGame() -> decltype(std::declval<QarnFramework::AudioHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioHandler&>().SaveGame())>("AudioHandler.SaveGame");
}

// Init sets no flag and Tick tests none, so these bodies enforce no order between the two.
auto QarnFramework::AudioHandler::Init() -> decltype(std::declval<QarnFramework::AudioHandler&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioHandler&>().Init())>("AudioHandler.Init");
}

auto QarnFramework::AudioHandler::Tick() -> decltype(std::declval<QarnFramework::AudioHandler&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioHandler&>().Tick())>("AudioHandler.Tick");
}

auto QarnFramework::AudioHandler::LoadMusicChannels(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AudioHandler&>().LoadMusicChannels(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioHandler&>().LoadMusicChannels(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AudioHandler.LoadMusicChannels");
}

// Takes the same parameter type as LoadMusicChannels, so the compiler would accept either method
// in place of the other. The choice of method name alone decides which one gets the data.
auto QarnFramework::AudioHandler::LoadSoundChannels(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AudioHandler&>().LoadSoundChannels(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioHandler&>().LoadSoundChannels(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AudioHandler.LoadSoundChannels");
}

// a0 is not checked against a range: GetSoundChannel(0) and GetSoundChannel(99) make the same
// call, and this body neither searches for a channel nor creates one.
auto QarnFramework::AudioHandler::GetSoundChannel(int a0)
    -> decltype(std::declval<QarnFramework::AudioHandler&>().GetSoundChannel(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioHandler&>().GetSoundChannel(std::declval<int>()))>(
        "AudioHandler.GetSoundChannel");
}
