#include "engine/input/key_code.h"

namespace Engine {
namespace {

using enum KeyCode;

struct NamedKey {
    std::string_view name;
    KeyCode key;
};

// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {"backspace", Backspace}, {"tab", Tab}, {"clear", Clear}, {"return", Return}, {"pause", Pause}, {"escape", Escape},
    {"space", Space}, {"exclaim", Exclaim}, {"doublequote", DoubleQuote}, {"hash", Hash}, {"dollar", Dollar},
    {"percent", Percent}, {"ampersand", Ampersand}, {"quote", Quote}, {"leftparen", LeftParen},
    {"rightparen", RightParen}, {"asterisk", Asterisk}, {"plus", Plus}, {"comma", Comma}, {"minus", Minus},
    {"period", Period}, {"slash", Slash}, {"colon", Colon}, {"semicolon", Semicolon}, {"less", Less},
    {"equals", Equals}, {"greater", Greater}, {"question", Question}, {"at", At}, {"leftbracket", LeftBracket},
    {"backslash", Backslash}, {"rightbracket", RightBracket}, {"caret", Caret}, {"underscore", Underscore},
    {"backquote", Backquote}, {"delete", Delete}, {"keypad0", Keypad0}, {"keypad1", Keypad1}, {"keypad2", Keypad2},
    {"keypad3", Keypad3}, {"keypad4", Keypad4}, {"keypad5", Keypad5}, {"keypad6", Keypad6}, {"keypad7", Keypad7},
    {"keypad8", Keypad8}, {"keypad9", Keypad9}, {"keypadperiod", KeypadPeriod}, {"keypaddivide", KeypadDivide},
    {"keypadmultiply", KeypadMultiply}, {"keypadminus", KeypadMinus}, {"keypadplus", KeypadPlus},
    {"keypadenter", KeypadEnter}, {"keypadequals", KeypadEquals}, {"up", Up}, {"down", Down}, {"right", Right},
    {"left", Left}, {"insert", Insert}, {"home", Home}, {"end", End}, {"pageup", PageUp}, {"pagedown", PageDown},
    {"f1", F1}, {"f2", F2}, {"f3", F3}, {"f4", F4}, {"f5", F5}, {"f6", F6}, {"f7", F7}, {"f8", F8}, {"f9", F9},
    {"f10", F10}, {"f11", F11}, {"f12", F12}, {"f13", F13}, {"f14", F14}, {"f15", F15}, {"numlock", NumLock},
    {"capslock", CapsLock}, {"scrolllock", ScrollLock}, {"rightshift", RightShift}, {"leftshift", LeftShift},
    {"rightcontrol", RightControl}, {"leftcontrol", LeftControl}, {"rightalt", RightAlt}, {"leftalt", LeftAlt},
    {"rightmeta", RightMeta}, {"leftmeta", LeftMeta}, {"leftsuper", LeftSuper}, {"rightsuper", RightSuper},
    {"altgr", AltGr}, {"compose", Compose}, {"help", Help}, {"print", Print}, {"sysreq", SysReq}, {"break", Break},
    {"menu", Menu}, {"mouseleft", MouseLeft}, {"mouseright", MouseRight}, {"mousemiddle", MouseMiddle},
    {"mouse4", Mouse4}, {"mouse5", Mouse5}, {"padsouth", PadSouth}, {"padeast", PadEast}, {"padwest", PadWest},
    {"padnorth", PadNorth}, {"padleftshoulder", PadLeftShoulder}, {"padrightshoulder", PadRightShoulder},
    {"padback", PadBack}, {"padstart", PadStart}, {"padleftstick", PadLeftStick}, {"padrightstick", PadRightStick},
    {"padup", PadUp}, {"paddown", PadDown}, {"padleft", PadLeft}, {"padright", PadRight},
};
// clang-format on

constexpr int kFirstMouseKey = static_cast<int>(MouseLeft);
constexpr int kMouseButtonCount = 5;

}  // namespace

KeyCode MouseButtonKey(int button) {
    return button >= 0 && button < kMouseButtonCount ? static_cast<KeyCode>(kFirstMouseKey + button) : None;
}

std::optional<int> MouseButtonOf(KeyCode key) {
    const int button = static_cast<int>(key) - kFirstMouseKey;
    return button >= 0 && button < kMouseButtonCount ? std::optional(button) : std::nullopt;
}

std::optional<KeyCode> KeyByName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (lower.size() == 6 && lower.starts_with("digit") && lower[5] >= '0' && lower[5] <= '9') {
        lower.erase(0, 5);
    }
    // Letters and digits are numbered by their characters.
    if (lower.size() == 1 && ((lower[0] >= 'a' && lower[0] <= 'z') || (lower[0] >= '0' && lower[0] <= '9'))) {
        return static_cast<KeyCode>(lower[0]);
    }
    const auto* found = std::ranges::find(kNamedKeys, lower, &NamedKey::name);
    return found == std::end(kNamedKeys) ? std::nullopt : std::optional(found->key);
}

}  // namespace Engine
