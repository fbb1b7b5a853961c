#include "framework/core/data/security_handler.h"

#include "engine/runtime/application.h"

namespace QarnFramework {
namespace {

std::string Digits(int from) {
    std::string hex;
    for (int i = from; i < from + 32; ++i) {
        hex += "0123456789abcdef"[i / 16];
        hex += "0123456789abcdef"[i % 16];
    }
    return hex;
}

/// Key bytes 0..31, initialisation vector bytes 32..63, for both uses.
Ref<SecurityHandler> CountingKeys() {
    const auto pair = CipherKeyPair::FromHex(Digits(0), Digits(32));
    return Make<SecurityHandler>(pair, pair);
}

TEST(SecurityHandlerTest, MatchesAnIndependentImplementation) {
    auto handler = CountingKeys();
    EXPECT_EQ(handler->SaveData("hello"), "3Tf1oyosFlX8HgDXx/RpaChS57k4FRmne7rEBqeEnZQ=");
    EXPECT_EQ(handler->SaveGame("The quick brown fox jumps over the lazy dog"),
              "scGG756Q/SLWw0HAaAjUDWueG/kqCV46Gr7N1ImvDVl9K6EBvSoo4cKLFqRMINpsfezTUI9OrPJLJet2XSQrIA==");
}

TEST(SecurityHandlerTest, TextsComeBackUnchanged) {
    auto handler = CountingKeys();
    struct Case {
        std::string text;
        std::size_t base64Length;
    };
    for (const auto& [text, length] :
         {Case{std::string(30, 'a'), 44}, Case{std::string(31, 'a'), 88}, Case{"{braces} inside }{", 44},
          Case{"größer – 長い", 44}, Case{"<savegame> in the middle is not at the start", 88}}) {
        const std::string enciphered = handler->SaveData(text);
        EXPECT_EQ(enciphered.size(), length) << text;
        EXPECT_EQ(handler->LoadData(enciphered), text);
        EXPECT_EQ(handler->LoadGame(handler->SaveGame(text)), text);
    }
}

TEST(SecurityHandlerTest, EmptyAndPlainTextsPassThrough) {
    auto handler = CountingKeys();
    for (const auto& operation : {&SecurityHandler::SaveGame, &SecurityHandler::LoadGame, &SecurityHandler::SaveData,
                                  &SecurityHandler::LoadData}) {
        EXPECT_EQ(((*handler).*operation)(""), "");
    }
    EXPECT_EQ(handler->LoadGame("<savegame a=\"1\" >\n</savegame>\n"), "<savegame a=\"1\" >\n</savegame>\n");
}

TEST(SecurityHandlerTest, DamagedTextsFail) {
    auto handler = CountingKeys();
    EXPECT_THROW(handler->LoadData("not base64!"), Error);
    EXPECT_THROW(handler->LoadData("AAAAAAAAAAAAAAAAAAAAAA=="), Error) << "16 bytes are half a block";
    const auto otherPair = CipherKeyPair::FromHex(Digits(1), Digits(32));
    auto other = Make<SecurityHandler>(otherPair, otherPair);
    EXPECT_NE(other->LoadData(handler->SaveData("secret")), "secret");
}

TEST(SecurityHandlerTest, KeysAreTheGamesSettings) {
    EXPECT_THROW(Make<SecurityHandler>(std::nullopt, std::nullopt)->SaveData("x"), Error);
    EXPECT_THROW(CipherKeyPair::FromHex("00", Digits(0)), Error);
    EXPECT_THROW(CipherKeyPair::FromHex(std::string(64, 'g'), Digits(0)), Error);

    Engine::Application::SetSetting("cipher.projectKey", Digits(0));
    Engine::Application::SetSetting("cipher.projectIV", Digits(32));
    auto handler = SecurityHandler::ForGame();
    EXPECT_EQ(handler->SaveData("hello"), "3Tf1oyosFlX8HgDXx/RpaChS57k4FRmne7rEBqeEnZQ=");
    EXPECT_THROW(handler->SaveGame("hello"), Error) << "no key for saved games";
    Engine::Application::Reset();
}

}  // namespace
}  // namespace QarnFramework
