/*
 * Turns game.json into engine state: each section goes to a reader that returns a value, or to a
 * function that hands its values to a service itself. Optional keys overwrite a starting value, so
 * one left out keeps it. A value that cannot be used is refused at its own node. The cipher,
 * advertising and store sections end up as texts under dotted paths in `Application`.
 */
#include "engine/runtime/game_file.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/model/model_limits.h"
#include "engine/render/geometry.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/json.h"
#include "foundation/spelling.h"

namespace Engine {
namespace {

/// Reads an enumeration by name, if the key is there: the name of one of its values, with a small first letter.
template <class Enum>
void ReadChoice(const Json& json, const std::string& key, Enum& target) {
    if (const auto choice = json.Find(key)) {
        List<std::string> names;
        // A name's place in the list is its enumerator's value, which the cast at the end relies
        // on, so the values must run from 0 without gaps.
        for (int value = 0; value < EnumCount<Enum>(); ++value) {
            const std::string name = EnumName(static_cast<Enum>(value));
            names.Add(Text::ToLower(name.substr(0, 1)) + name.substr(1));
        }
        const int index = names.IndexOf(choice->Text());
        if (index < 0) {
            const auto nearest = NearestSpelling(choice->Text(), names);
            choice->Fail("expected one of " + Text::Join(names, ", ") +
                         (nearest ? "; did you mean \"" + *nearest + "\"?" : ""));
        }
        target = static_cast<Enum>(index);
    }
}

// Reads the items in the file's order. A missing key and an empty list both give an empty result,
// so the caller cannot tell them apart.
template <class T>
List<T> ReadList(const Json& json, const std::string& key, T (*read)(const Json&)) {
    List<T> values;
    if (const auto list = json.Find(key)) {
        for (const Json& item : list->Items()) {
            values.Add(read(item));
        }
    }
    return values;
}

KeyCode ReadKey(const Json& json) {
    const std::optional<KeyCode> key = KeyByName(json.Text());
    if (!key) {
        json.Fail(NoKeyNamed(json.Text()));
    }
    return *key;
}

InputAxis ReadAxis(const Json& json) {
    json.AllowOnly(
        {"name", "source", "positive", "negative", "padAxis", "sensitivity", "gravity", "snap", "deadZone", "invert"});
    InputAxis axis{.name = json.At("name").Text()};
    ReadChoice(json, "source", axis.source);
    ReadChoice(json, "padAxis", axis.padAxis);
    axis.positive = ReadList(json, "positive", ReadKey);
    axis.negative = ReadList(json, "negative", ReadKey);
    // The structure's own default is kept for keys alone. The source must be known by now, and the
    // file's number is read after this: another source gets 1 when "sensitivity" is left out, and
    // 3 when it says 3.
    if (axis.source != AxisSource::Keys) {
        axis.sensitivity = 1;
    }
    json.Read("sensitivity", axis.sensitivity);
    json.Read("gravity", axis.gravity);
    json.Read("snap", axis.snap);
    json.Read("deadZone", axis.deadZone);
    json.Read("invert", axis.invert);
    return axis;
}

QualityLevel ReadQualityLevel(const Json& json) {
    json.AllowOnly({"name", "vSyncCount", "antiAliasing", "shadowResolution", "shadowDistance", "textureLimit",
                    "anisotropicMode"});
    QualityLevel level{.name = json.At("name").Text()};
    json.Read("vSyncCount", level.vSyncCount);
    json.Read("antiAliasing", level.antiAliasing);
    json.Read("shadowDistance", level.shadowDistance);
    json.Read("textureLimit", level.textureLimit);
    ReadChoice(json, "shadowResolution", level.shadowResolution);
    ReadChoice(json, "anisotropicMode", level.anisotropicMode);
    return level;
}

void ApplyScreen(const Json& json) {
    json.AllowOnly({"width", "height", "fullScreen"});
    // A side left out keeps the screen's present one, while `fullScreen` starts as false, so
    // leaving it out asks for a window.
    int width = Screen::Width();
    int height = Screen::Height();
    bool fullScreen = false;
    json.Read("width", width);
    json.Read("height", height);
    json.Read("fullScreen", fullScreen);
    // Tested after both are read, so a side kept from the screen is held to the limit too.
    if (const int side = Limits().textureSide; std::min(width, height) < 1 || std::max(width, height) > side) {
        json.Fail("expected sides from 1 to " + ToString(side));
    }
    Screen::SetResolution(width, height, fullScreen);
}

// Adds the scenes in the order listed, which matters because `Runtime::Start` loads the one at
// index 0.
void ApplyScenes(const Json& json, const AssetLibrary& library) {
    // Where each name was first listed, so that a name given twice names both of its places.
    std::unordered_map<std::string, int> listedAt;
    const std::vector<Json> entries = json.Items();
    for (int at = 0; at < static_cast<int>(entries.size()); ++at) {
        const Json& entry = entries[at];
        const std::string path = entry.Text();
        // "levels/Intro.scene" gives "Intro.scene" and then "Intro". Without a slash `rfind` gives
        // `npos`, and adding 1 wraps it to 0, so the whole path is the file name; without a dot
        // the whole file name is the scene's name.
        const std::string fileName = path.substr(path.rfind('/') + 1);
        const std::string name = fileName.substr(0, fileName.rfind('.'));
        entry.Blame([&] {
            if (!library.Contains(path)) {
                throw Error(Files::Shown(path) + ": " + library.Missing(path));
            }
            // The name may also be taken by a scene that this list did not add, and then there is
            // no earlier place to tell. With "a/Main.scene" and "b/Main.scene" the second entry
            // fails and names scenes[0].
            if (Scenes::Exists(name)) {
                const auto first = listedAt.find(name);
                throw Error("two scenes are called \"" + name + "\"" +
                            (first == listedAt.end()
                                 ? std::string()
                                 : ", this one and scenes[" + ToString(first->second) + "] (" +
                                       Files::Shown(entries[first->second].Text()) +
                                       "): a scene is known by its file's name without its folder"));
            }
        });
        listedAt.try_emplace(name, at);
        Scenes::Add(name, path);
    }
    if (entries.empty()) {
        json.Fail("a game needs a scene");
    }
}

/// A limit below 0 would let no file through, and say of each that it holds more than the limit.
template <class T>
void ReadLimit(const Json& json, const char* key, T& target) {
    // The number is read as an int, so a wider default is first brought down to the largest one:
    // 3000000000 becomes 2147483647 instead of wrapping.
    int value = static_cast<int>(std::min<std::int64_t>(target, std::numeric_limits<int>::max()));
    json.Read(key, value);
    if (value < 0) {
        json.At(key).Fail("expected a number of at least 0");
    }
    target = value;
}

ModelLimits ReadModelLimits(const Json& json) {
    json.AllowOnly({"maxBytes", "maxTextBytes", "maxVertices", "maxIndices", "maxNodes", "maxDepth", "maxJoints",
                    "maxKeys", "maxPixels"});
    // Starts from the built-in defaults, not from `ModelLimits::Current()`, so limits set earlier
    // do not carry over.
    ModelLimits limits;
    ReadLimit(json, "maxBytes", limits.maxBytes);
    ReadLimit(json, "maxTextBytes", limits.maxTextBytes);
    ReadLimit(json, "maxVertices", limits.maxVertices);
    ReadLimit(json, "maxIndices", limits.maxIndices);
    ReadLimit(json, "maxKeys", limits.maxKeys);
    ReadLimit(json, "maxPixels", limits.maxPixels);
    ReadLimit(json, "maxNodes", limits.maxNodes);
    ReadLimit(json, "maxDepth", limits.maxDepth);
    ReadLimit(json, "maxJoints", limits.maxJoints);
    if (limits.maxJoints > kMaxSkinJoints) {
        json.At("maxJoints").Fail("expected at most " + ToString(kMaxSkinJoints));
    }
    return limits;
}

/// A key or an IV of the cipher section, by its name, if the section gives it.
using CipherPart = std::pair<const char*, std::optional<Json>>;

/// Whether the part is given, which must then be 64 hexadecimal digits; an empty text gives none. A key is a secret,
/// so the message names where a character that is no digit stands, never the character.
bool IsGiven(const CipherPart& part) {
    const auto& value = part.second;
    if (!value || value->Text().empty()) {
        return false;
    }
    const std::string& digits = value->Text();
    // Taken as unsigned, since `std::isxdigit` is undefined for most negative values, which a byte
    // above 127 may be as a plain char.
    const auto notHex = std::ranges::find_if_not(digits, [](unsigned char digit) { return std::isxdigit(digit) != 0; });
    if (digits.size() != 64 || notHex != digits.end()) {
        value->Fail("expected 64 hexadecimal digits, where this has " + ToString(static_cast<int>(digits.size())) +
                    (notHex != digits.end()
                         ? " characters, and its character " + ToString(static_cast<int>(notHex - digits.begin()) + 1) +
                               " is no hexadecimal digit"
                         : ""));
    }
    return true;
}

/// A key and its IV encipher together: the player takes one without the other for a mistake when it first enciphers
/// or deciphers, so it is refused here, at its place.
void CheckCipherPair(const CipherPart& key, const CipherPart& iv) {
    // Both sides are evaluated, so a malformed text in either is refused before the pairing is
    // judged. Both given or neither given passes.
    if (const bool hasKey = IsGiven(key); hasKey != IsGiven(iv)) {
        // Ordered so that `given` is the part that is there, as the dereference below needs. With
        // `saveKey` alone, the message stands at `saveKey` and names `saveIV`.
        const auto& [given, other] = hasKey ? std::pair(key, iv) : std::pair(iv, key);
        given.second->Fail(std::string("is given without ") + other.first + ", and the two encipher together");
    }
}

// Only checks; `ApplySettings` stores the texts afterwards. The two pairs are independent, so a
// game may give one and leave out the other.
void CheckCipher(const Json& cipher) {
    cipher.AllowOnly({"saveKey", "saveIV", "projectKey", "projectIV"});
    CheckCipherPair({"saveKey", cipher.Find("saveKey")}, {"saveIV", cipher.Find("saveIV")});
    CheckCipherPair({"projectKey", cipher.Find("projectKey")}, {"projectIV", cipher.Find("projectIV")});
}

// Walks down objects and stores a text at each leaf, so "address" inside "store" ends up under
// "store.address". A list is not an object and is stored whole as one text; an empty object stores
// nothing.
void ApplySettings(const std::string& path, const Json& json) {
    if (!json.IsObject()) {
        return Application::SetSetting(path, json.Spelling());
    }
    for (const auto& [key, member] : json.Members()) {
        ApplySettings(path + "." + key, member);
    }
}

}  // namespace

// Sections are applied as they are read, so a failure leaves those before it in force.
void ApplyGameFile() {
    Assets::Library()->Open("game.json", [](const AssetFile& file) {
        const Json json = file.ReadJson();
        // Comes before any change, so an unknown section is refused while the engine is untouched.
        // A new section must be named here as well.
        json.AllowOnly({"title", "scenes", "screen", "axes", "quality", "cipher", "advertising", "store", "models"});
        Application::SetSetting("title", json.At("title").Text());
        ApplyScenes(json.At("scenes"), file.Library());
        // Axes and quality levels are set even when their section is missing, then from an empty
        // list; the optional sections below change nothing when missing.
        Input::DefineAxes(ReadList(json, "axes", ReadAxis));
        Quality::SetLevels(ReadList(json, "quality", ReadQualityLevel));
        if (const auto screen = json.Find("screen")) {
            ApplyScreen(*screen);
        }
        if (const auto models = json.Find("models")) {
            ModelLimits::Current() = ReadModelLimits(*models);
        }
        // Checked before the loop below stores it, so a refused key never becomes a setting.
        if (const auto cipher = json.Find("cipher")) {
            CheckCipher(*cipher);
        }
        for (const char* section : {"cipher", "advertising", "store"}) {
            if (const auto settings = json.Find(section)) {
                ApplySettings(section, *settings);
            }
        }
    });
}

}  // namespace Engine
