#pragma once

namespace QarnFramework {

/// Enciphers and deciphers save games and project data files. Failures are thrown.
class ISecurityHandler {
public:
    virtual ~ISecurityHandler() = default;

    virtual std::string SaveGame(const std::string& text) = 0;
    /// A save game that was never enciphered comes back as it is.
    virtual std::string LoadGame(const std::string& text) = 0;
    virtual std::string SaveData(const std::string& text) = 0;
    virtual std::string LoadData(const std::string& text) = 0;
};

/// A key and the initialisation vector that goes with it.
struct CipherKeyPair {
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 32> iv{};

    /// From 64 hexadecimal digits each; throws on anything else.
    static CipherKeyPair FromHex(std::string_view key, std::string_view iv);
};

/// Rijndael with 256-bit blocks in CBC mode, written as Base64. The key pairs belong to the game; an operation whose
/// pair the game has not set throws.
class SecurityHandler : public Managed, public virtual ISecurityHandler {
    QARN_DECLARE(SecurityHandler);

public:
    SecurityHandler(std::optional<CipherKeyPair> savePair, std::optional<CipherKeyPair> projectPair)
        : savePair(savePair), projectPair(projectPair) {}

    /// With the key pairs of the running game's settings.
    static Ref<SecurityHandler> ForGame();

    std::string SaveGame(const std::string& text) override;
    std::string LoadGame(const std::string& text) override;
    std::string SaveData(const std::string& text) override;
    std::string LoadData(const std::string& text) override;

private:
    std::optional<CipherKeyPair> savePair;
    std::optional<CipherKeyPair> projectPair;
};

}  // namespace QarnFramework
