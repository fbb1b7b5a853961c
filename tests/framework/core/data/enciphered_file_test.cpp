/*
 * Enciphers a settings file with a known key and vector, starts the framework on it, and checks
 * that the settings come out readable and that writing the same data gives the same enciphered
 * text.
 */
#include "engine/runtime/application.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/security_handler.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class EncipheredFileTest : public FrameworkTest {
protected:
    static constexpr std::string_view kKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    static constexpr std::string_view kIV = "202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f";

    // Runs before the test body, so both settings are in place before Start() is called.
    EncipheredFileTest() {
        Engine::Application::SetSetting("cipher.projectKey", std::string(kKey));
        Engine::Application::SetSetting("cipher.projectIV", std::string(kIV));
    }
};

TEST_F(EncipheredFileTest, AProjectFileIsDecipheredWithTheGamesKeys) {
    auto settings = Make<QarnFramework::GameSettings>();
    settings->accessHandlerType = "Enciphered";
    const std::string text = settings->GetData()->ToXML("gameSettings");
    auto file = Make<QarnDataFile>("gameSettings", /*encrypted=*/true);
    // The cipher takes the constants directly here, not through the application settings, so the
    // file's text is made independently of them.
    file->xmlData = Make<SecurityHandler>(std::nullopt, CipherKeyPair::FromHex(kKey, kIV))->SaveData(text);
    // Without this check, a file left in plain text could go unnoticed.
    EXPECT_EQ(file->xmlData.find("<gameSettings"), std::string::npos);
    SetFile("gameSettings", file);

    Start();
    EXPECT_EQ(Qarn::GameSettings()->accessHandlerType, "Enciphered");
    EXPECT_EQ(file->GetXML(), text);
    EXPECT_FALSE(file->IsDamaged());

    auto written = settings->GetData()->GetDataFile("gameSettings", /*encrypt=*/true);
    // A vector made anew for each write would fail here.
    EXPECT_EQ(written->xmlData, file->xmlData) << "one key and vector give one text";
    EXPECT_EQ(written->ToDataObject()->GetOr("accessHandlerType", ""), "Enciphered");
}

}  // namespace
}  // namespace QarnFramework
