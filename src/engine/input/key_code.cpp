#include "engine/input/key_code.h"

#include "foundation/spelling.h"

namespace Engine {
namespace {

using enum KeyCode;

struct NamedKey {
    std::string name;
    KeyCode key;
};

/// Every key but none, by its enumerator's name in small letters.
const std::vector<NamedKey>& NamedKeys() {
    static const std::vector<NamedKey> named = [] {
        std::vector<NamedKey> keys;
        for (int number = static_cast<int>(None) + 1; number < kKeyCodeCount; ++number) {
            const auto key = static_cast<KeyCode>(number);
            // A number between the keys is named by itself, which is no key's name.
            if (const std::string enumerator = Foundation::EnumNameAmongNamed(key); enumerator != ToString(number)) {
                keys.push_back({Text::ToLower(enumerator), key});
            }
        }
        return keys;
    }();
    return named;
}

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
    // A digit's key is named by the digit alone too.
    const bool digit = name.size() == 1 && name[0] >= '0' && name[0] <= '9';
    const std::string named = Text::ToLower(digit ? "Digit" + std::string(name) : std::string(name));
    const auto found = std::ranges::find(NamedKeys(), named, &NamedKey::name);
    return found == NamedKeys().end() ? std::nullopt : std::optional(found->key);
}

std::string NoKeyNamed(std::string_view name) {
    List<std::string> names;
    for (const NamedKey& named : NamedKeys()) {
        names.Add(Foundation::EnumNameAmongNamed(named.key));
    }
    const auto nearest = NearestSpelling(name, names);
    return "there is no key \"" + std::string(name) + "\"" + (nearest ? "; did you mean \"" + *nearest + "\"?" : "");
}

}  // namespace Engine
