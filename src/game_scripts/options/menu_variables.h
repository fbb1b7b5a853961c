#pragma once

namespace GameScripts {

/// The graphics menu's choices, as the options file holds them.
struct MenuVariables {
    int Qualitylevel = 0;
    bool ShowFPS = false;
    int ResolutionX = 0;
    int ResolutionY = 0;
    bool WindowedMode = false;
    bool VSync = false;
    int AntiAliaslevel = 0;
    int ShadowResolution = 0;
    int TextureQuality = 0;
    int AnisotropicMode = 0;
    int AnisotropicLevel = 0;
    std::string Warning = "Edit this file at your own risk!";

    /// One JSON object, a member a line, in the order of the fields.
    std::string ToText() const;
    /// Members that are missing read as 0 or false. Throws for text that is no such object.
    static MenuVariables FromText(std::string_view text);
};

}  // namespace GameScripts
