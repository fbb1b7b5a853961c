/*
 * Turns save games and data files into enciphered Base64 text and back, with one key pair for each
 * of the two uses. On the way out the text is put in braces, enciphered with Rijndael256 and
 * encoded; on the way in the steps run in reverse and the braces show where the text ends. Empty
 * text passes through as empty and needs no key.
 */
#include "framework/core/data/security_handler.h"

#include "engine/runtime/application.h"
#include "foundation/byte_order_mark.h"
#include "framework/core/data/rijndael.h"

namespace QarnFramework {
namespace {

// A '<' is not in the Base64 alphabet, so enciphered text cannot begin like this.
constexpr std::string_view kUnencipheredSave = "<savegame";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The length is checked first, so each pair of digits can be read without a further bounds check.
// The pair "1f" gives 1 * 16 + 15 = 31, in either case of the letter.
std::array<std::uint8_t, 32> FromHexDigits(std::string_view digits) {
    std::array<std::uint8_t, 32> bytes{};
    if (digits.size() != bytes.size() * 2) {
        throw Error("A cipher key has 64 hexadecimal digits, not " + ToString(static_cast<int>(digits.size())));
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigit(digits[2 * i]);
        const int low = HexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0) {
            throw Error("A cipher key holds a character that is not a hexadecimal digit");
        }
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

// The cipher fills its last block with zeroes and keeps no length, so the end mark is what lets
// GetEnclosed find the end of the text: "ab" is enciphered as "{ab}" and 28 zero bytes.
std::string Enclose(std::string_view text, std::string_view begin, std::string_view end) {
    std::string enclosed;
    enclosed.reserve(begin.size() + text.size() + end.size());
    enclosed.append(begin).append(text).append(end);
    return enclosed;
}

/// What lies between the first `begin` and the last `end`.
std::string GetEnclosed(std::string_view text, std::string_view begin, std::string_view end) {
    const auto first = text.find(begin);
    // Steps over one character, so `begin` has to be one character long. Without a `begin` the
    // result starts at the front of the text.
    const std::size_t start = first == std::string_view::npos ? 0 : first + 1;
    // Searched from the back because the text may hold braces of its own: "{a{b}c}" gives "a{b}c".
    // With no `end` at or after the start, the result is empty.
    const auto last = text.rfind(end);
    if (last == std::string_view::npos || last < start) {
        return "";
    }
    return std::string(text.substr(start, last - start));
}

/// Bytes that are not UTF-8 become U+FFFD, as a wrong key gives them; a byte-order mark is dropped.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    const std::string_view raw =
        WithoutByteOrderMark(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::string text;
    text.reserve(raw.size());
    // The loop has no step of its own: Utf8::Next has to move `position` on.
    for (std::size_t position = 0; position < raw.size();) {
        Utf8::Append(text, Utf8::Next(raw, position));
    }
    return text;
}

// The reference points into the optional passed in, so it is valid only as long as that optional
// keeps its value. `use` completes the error message.
const CipherKeyPair& Required(const std::optional<CipherKeyPair>& pair, std::string_view use) {
    if (!pair) {
        throw Error("The game has no cipher key for " + std::string(use));
    }
    return *pair;
}

std::string EncryptRijndael(const std::string& text, const CipherKeyPair& pair) {
    if (text.empty()) {
        return "";
    }
    const Rijndael256 cipher(pair.key);
    return Base64::Encode(cipher.EncryptCBC(Enclose(text, "{", "}"), pair.iv));
}

std::string DecryptRijndael(const std::string& text, const CipherKeyPair& pair) {
    if (text.empty()) {
        return "";
    }
    const Rijndael256 cipher(pair.key);
    return GetEnclosed(DecodeUtf8(cipher.DecryptCBC(Base64::Decode(text), pair.iv)), "{", "}");
}

std::optional<CipherKeyPair> PairFromSettings(const std::string& keyPath, const std::string& ivPath) {
    const std::string key = Engine::Application::Setting(keyPath);
    const std::string iv = Engine::Application::Setting(ivPath);
    // A game with neither setting has no pair, which is no error yet. With just one of the two
    // set, FromHex throws, since an empty string does not have 64 digits.
    if (key.empty() && iv.empty()) {
        return std::nullopt;
    }
    return CipherKeyPair::FromHex(key, iv);
}

}  // namespace

CipherKeyPair CipherKeyPair::FromHex(std::string_view key, std::string_view iv) {
    return {FromHexDigits(key), FromHexDigits(iv)};
}

QARN_CLASS(SecurityHandler, Managed) {}

// A malformed key throws here, but a missing pair only once an operation needs it.
Ref<SecurityHandler> SecurityHandler::ForGame() {
    return Make<SecurityHandler>(PairFromSettings("cipher.saveKey", "cipher.saveIV"),
                                 PairFromSettings("cipher.projectKey", "cipher.projectIV"));
}

std::string SecurityHandler::SaveGame(const std::string& text) {
    return text.empty() ? "" : EncryptRijndael(text, Required(savePair, "saved games"));
}

std::string SecurityHandler::LoadGame(const std::string& text) {
    // Tested before the key is asked for, so a plain save loads even in a game without a save key.
    // LoadData has no such exception: whatever is not empty is deciphered.
    if (text.empty() || text.starts_with(kUnencipheredSave)) {
        return text;
    }
    return DecryptRijndael(text, Required(savePair, "saved games"));
}

std::string SecurityHandler::SaveData(const std::string& text) {
    return text.empty() ? "" : EncryptRijndael(text, Required(projectPair, "data files"));
}

std::string SecurityHandler::LoadData(const std::string& text) {
    return text.empty() ? "" : DecryptRijndael(text, Required(projectPair, "data files"));
}

}  // namespace QarnFramework
