#pragma once

namespace QarnFramework {

/// Rijndael with a 256-bit block and a 256-bit key, which is not the 128-bit block that AES fixed.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;

    explicit Rijndael256(const Block& key);
    ~Rijndael256();
    Rijndael256(const Rijndael256&) = delete;

    void EncryptBlock(Block& block) const;
    void DecryptBlock(Block& block) const;

    /// Chained from `iv`; the bytes are filled with zeroes to a whole number of blocks.
    std::vector<std::uint8_t> EncryptCBC(std::string_view plain, const Block& iv) const;
    /// Throws unless the bytes are a whole number of blocks. The fill is left in place.
    std::vector<std::uint8_t> DecryptCBC(std::span<const std::uint8_t> cipher, const Block& iv) const;

private:
    static constexpr int kRounds = 14;
    std::array<Block, kRounds + 1> roundKeys{};
};

namespace Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
/// Skips white space; throws on any other character outside the alphabet and on a wrong length or fill.
std::vector<std::uint8_t> Decode(std::string_view text);

}  // namespace Base64

}  // namespace QarnFramework
