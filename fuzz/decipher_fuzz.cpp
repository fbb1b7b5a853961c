// Deciphers any text, which may fail but must not go wrong; and enciphers any UTF-8 text, which must come back.

#include "framework/core/data/security_handler.h"
#include "refusal.h"

namespace {

using namespace QarnFramework;

Ref<SecurityHandler> Handler() {
    std::string key;
    std::string iv;
    for (int i = 0; i < 32; ++i) {
        key += ToString(i % 10) + "a";
        iv += "f" + ToString(9 - i % 10);
    }
    const auto pair = CipherKeyPair::FromHex(key, iv);
    return Make<SecurityHandler>(pair, pair);
}

bool IsUtf8(std::string_view text) {
    std::string decoded;
    for (std::size_t position = 0; position < text.size();) {
        Utf8::Append(decoded, Utf8::Next(text, position));
    }
    return decoded == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const Ref<SecurityHandler> handler = Handler();
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    try {
        handler->LoadData(text);
    } catch (const Error& error) {
        // Not Base64, or not whole blocks.
        FuzzRefusal::ExpectTold(error);
    }
    if (IsUtf8(text) && handler->LoadGame(handler->SaveGame(text)) != text && !text.starts_with("<savegame")) {
        __builtin_trap();
    }
    return 0;
}
