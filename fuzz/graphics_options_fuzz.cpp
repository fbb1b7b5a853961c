// Reads any bytes as the file of graphics options in the player's folder, which may be refused but must not go wrong.
// Options that are read write a text that reads back as the same options.

#include "game_scripts/options/menu_variables.h"
#include "refusal.h"

namespace {

using GameScripts::MenuVariables;

bool operator==(const MenuVariables& a, const MenuVariables& b) {
    return a.Qualitylevel == b.Qualitylevel && a.ShowFPS == b.ShowFPS && a.ResolutionX == b.ResolutionX &&
           a.ResolutionY == b.ResolutionY && a.WindowedMode == b.WindowedMode && a.VSync == b.VSync &&
           a.AntiAliaslevel == b.AntiAliaslevel && a.ShadowResolution == b.ShadowResolution &&
           a.TextureQuality == b.TextureQuality && a.AnisotropicMode == b.AnisotropicMode &&
           a.AnisotropicLevel == b.AnisotropicLevel && a.Warning == b.Warning;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    MenuVariables read;
    try {
        read = MenuVariables::FromText(std::string_view(reinterpret_cast<const char*>(bytes), size));
    } catch (const Error& error) {
        FuzzRefusal::ExpectTold(error);
        return 0;  // Refused: the menu keeps the scene's values.
    }
    if (!(MenuVariables::FromText(read.ToText()) == read)) {
        __builtin_trap();
    }
    return 0;
}
