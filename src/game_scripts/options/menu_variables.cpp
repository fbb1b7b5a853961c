/*
 * Writes the graphics menu's choices as JSON text and reads them back. Writing puts the object
 * together by hand, while reading goes through the engine's parser. Both spell the member names as
 * literals, so a field that is added or renamed must change on both sides, or its value does not
 * survive the round trip.
 */
#include "game_scripts/options/menu_variables.h"

#include "engine/storage/json.h"

namespace GameScripts {

namespace {

std::string Member(const char* name, int value) {
    return "    \"" + std::string(name) + "\": " + std::to_string(value);
}

// A bool matches this overload exactly. Without it the value would convert to int and be written
// as 1 or 0 instead of true or false.
std::string Member(const char* name, bool value) {
    return "    \"" + std::string(name) + "\": " + (value ? "true" : "false");
}

/// A text in JSON's own escapes.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += "\\u00";
            quoted += "0123456789abcdef"[(c >> 4) & 0xF];
            quoted += "0123456789abcdef"[c & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace

std::string MenuVariables::ToText() const {
    const List<std::string> members = {
        Member("Qualitylevel", Qualitylevel),         Member("ShowFPS", ShowFPS),
        Member("ResolutionX", ResolutionX),           Member("ResolutionY", ResolutionY),
        Member("WindowedMode", WindowedMode),         Member("VSync", VSync),
        Member("AntiAliaslevel", AntiAliaslevel),     Member("ShadowResolution", ShadowResolution),
        Member("TextureQuality", TextureQuality),     Member("AnisotropicMode", AnisotropicMode),
        Member("AnisotropicLevel", AnisotropicLevel), "    \"Warning\": " + Quoted(Warning),
    };
    std::string text = "{\n";
    for (int i = 0; i < members.Count(); ++i) {
        // JSON allows no comma after the last member, so that one gets a bare line break.
        text += members[i] + (i + 1 < members.Count() ? ",\n" : "\n");
    }
    return text + "}";
}

MenuVariables MenuVariables::FromText(std::string_view text) {
    const Engine::Json json = Engine::Json::Parse(text);
    if (!json.IsObject()) {
        json.Fail("expected an object");
    }
    MenuVariables read;
    // A new object starts with the default warning; clearing it lets a missing member read as
    // empty.
    read.Warning.clear();
    json.Read("Qualitylevel", read.Qualitylevel);
    json.Read("ShowFPS", read.ShowFPS);
    json.Read("ResolutionX", read.ResolutionX);
    json.Read("ResolutionY", read.ResolutionY);
    json.Read("WindowedMode", read.WindowedMode);
    json.Read("VSync", read.VSync);
    json.Read("AntiAliaslevel", read.AntiAliaslevel);
    json.Read("ShadowResolution", read.ShadowResolution);
    json.Read("TextureQuality", read.TextureQuality);
    json.Read("AnisotropicMode", read.AnisotropicMode);
    json.Read("AnisotropicLevel", read.AnisotropicLevel);
    json.Read("Warning", read.Warning);
    return read;
}

}  // namespace GameScripts
