/*
 * Handles the operations of a music channel: saving and loading, setting a position by int or
 * float, stopping, updating the volume and ticking. Each returns what Unbuilt::Result yields for
 * the method's return type and label. Tick and DoTick do not call each other here, and Stop writes
 * neither position nor volume. Arguments are not read, so an earlier SetTime has no influence on a
 * later Tick in these bodies.
 */
#include "framework/game/audio/music_channel.h"

#include "unbuilt/unbuilt.h"

// AudioChannel has a LoadGame with the same parameter. The lookup here starts at MusicChannel, so
// a declaration in this class takes precedence over an inherited one.
auto QarnFramework::MusicChannel::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MusicChannel&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MusicChannel&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("MusicChannel.LoadGame");
}

auto QarnFramework::MusicChannel::SaveGame() -> decltype(std::declval<QarnFramework::MusicChannel&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MusicChannel&>().SaveGame())>("MusicChannel.SaveGame");
}

auto QarnFramework::MusicChannel::SetPCM(int a0)
    -> decltype(std::declval<QarnFramework::MusicChannel&>().SetPCM(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MusicChannel&>().SetPCM(std::declval<int>()))>(
        "MusicChannel.SetPCM");
}

auto QarnFramework::MusicChannel::SetTime(float a0)
    -> decltype(std::declval<QarnFramework::MusicChannel&>().SetTime(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MusicChannel&>().SetTime(std::declval<float>()))>(
        "MusicChannel.SetTime");
}

auto QarnFramework::MusicChannel::Stop() -> decltype(std::declval<QarnFramework::MusicChannel&>().Stop()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MusicChannel&>().Stop())>("MusicChannel.Stop");
}

auto QarnFramework::MusicChannel::Tick() -> decltype(std::declval<QarnFramework::MusicChannel&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MusicChannel&>().Tick())>("MusicChannel.Tick");
}

auto QarnFramework::MusicChannel::UpdateVolume()
    -> decltype(std::declval<QarnFramework::MusicChannel&>().UpdateVolume()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MusicChannel&>().UpdateVolume())>(
        "MusicChannel.UpdateVolume");
}

// The trailing return type is checked as part of the member itself, so it may name DoTick even if
// the class declares it private or protected. The same expression in a free function would need
// public access.
auto QarnFramework::MusicChannel::DoTick() -> decltype(std::declval<QarnFramework::MusicChannel&>().DoTick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MusicChannel&>().DoTick())>("MusicChannel.DoTick");
}
