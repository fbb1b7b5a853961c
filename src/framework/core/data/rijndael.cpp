/*
 * Enciphers and deciphers 32-byte blocks with Rijndael, singly or chained, and turns bytes into
 * Base64 text and back. The constructor spreads the key over fifteen round keys, which the block
 * methods then only read. The CBC methods cut the data into blocks, pass each through the block
 * methods and mix in the enciphered block before it. The substitution tables are computed from
 * their definition rather than listed, and serve both the key schedule and the rounds. The Base64
 * functions share no state with the cipher.
 */
#include "framework/core/data/rijndael.h"

namespace QarnFramework {
namespace {

using Block = Rijndael256::Block;

// Multiplies by two in GF(2^8). When the top bit would fall out of the byte, 0x1B is folded in to
// stay within the field: 0x57 gives 0xAE, while 0x80 gives 0x1B.
constexpr std::uint8_t Times2(std::uint8_t value) {
    return static_cast<std::uint8_t>((value << 1) ^ ((value & 0x80) != 0 ? 0x1B : 0));
}

// Shift-and-add multiplication in the same field, with XOR as the addition: `a` doubles at each
// step and is added where `b` has a bit set. For 0x57 times 3 that is 0x57 ^ 0xAE = 0xF9.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1, a = Times2(a)) {
        if ((b & 1) != 0) {
            product ^= a;
        }
    }
    return product;
}

// Needs `by` from 1 to 7. The shift is done in int, and the cast drops the bits above the byte,
// which the right shift has already brought back at the bottom: 0x81 by 1 gives 0x03.
constexpr std::uint8_t RotateLeft(std::uint8_t value, int by) {
    return static_cast<std::uint8_t>((value << by) | (value >> (8 - by)));
}

struct Boxes {
    std::array<std::uint8_t, 256> forward{};
    std::array<std::uint8_t, 256> inverse{};
};

/// The substitution box: the multiplicative inverse in GF(2^8), then the affine map.
constexpr Boxes MakeBoxes() {
    Boxes boxes;
    for (int value = 0; value < 256; ++value) {
        std::uint8_t inverse = 0;
        // Zero has no inverse, so the loop is skipped for it and `inverse` stays 0. The affine map
        // then turns that into 0x63.
        for (int candidate = 1; candidate < 256 && value != 0; ++candidate) {
            if (Multiply(static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(candidate)) == 1) {
                inverse = static_cast<std::uint8_t>(candidate);
                break;
            }
        }
        // For value 1 the inverse is 1, the rotations add up to 0x1F, and 0x1F ^ 0x63 gives 0x7C.
        const auto mapped = static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                                      RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ 0x63);
        boxes.forward[static_cast<std::size_t>(value)] = mapped;
        // The map is one to one, so filling the inverse table by the mapped value reaches each of
        // its 256 entries once.
        boxes.inverse[mapped] = static_cast<std::uint8_t>(value);
    }
    return boxes;
}

const Boxes kBoxes = MakeBoxes();

// With eight columns the rows shift by 1, 3 and 4.
constexpr std::array<int, 4> kShifts{0, 1, 3, 4};
constexpr int kColumns = 8;

// The state lies column by column, four bytes each, so row 2 of column 3 is byte 14. The key
// schedule lays its words out the same way, which lets AddRoundKey work byte by byte.
std::uint8_t& At(Block& state, int row, int column) {
    return state[static_cast<std::size_t>(column * 4 + row)];
}

void AddRoundKey(Block& state, const Block& key) {
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] ^= key[i];
    }
}

void Substitute(Block& state, const std::array<std::uint8_t, 256>& box) {
    for (auto& byte : state) {
        byte = box[byte];
    }
}

// Turns each row to the left by its shift, or back to the right for `inverse`. Row 0 has shift 0
// and is left out. The row is gathered in `shifted` first, since writing in place would overwrite
// bytes still to be read.
void ShiftRows(Block& state, bool inverse) {
    for (int row = 1; row < 4; ++row) {
        std::array<std::uint8_t, kColumns> shifted{};
        for (int column = 0; column < kColumns; ++column) {
            // Adding `kColumns` keeps the left side of the remainder from going negative: undoing
            // row 1, column 0 reads from (0 - 1 + 8) % 8 = 7.
            const int from =
                inverse ? (column - kShifts[row] + kColumns) % kColumns : (column + kShifts[row]) % kColumns;
            shifted[static_cast<std::size_t>(column)] = At(state, row, from);
        }
        for (int column = 0; column < kColumns; ++column) {
            At(state, row, column) = shifted[static_cast<std::size_t>(column)];
        }
    }
}

// Multiplies each column by a 4 by 4 matrix whose first row is `factors` and whose further rows
// are that row turned right by one more place. With kMix, row 1 is 1, 2, 3, 1. Each result byte
// depends on all four old ones, so the column is written back only once `mixed` is complete.
void MixColumns(Block& state, const std::array<std::uint8_t, 4>& factors) {
    for (int column = 0; column < kColumns; ++column) {
        std::array<std::uint8_t, 4> mixed{};
        for (int row = 0; row < 4; ++row) {
            for (int k = 0; k < 4; ++k) {
                mixed[static_cast<std::size_t>(row)] ^=
                    Multiply(factors[static_cast<std::size_t>((k - row + 4) % 4)], At(state, k, column));
            }
        }
        for (int row = 0; row < 4; ++row) {
            At(state, row, column) = mixed[static_cast<std::size_t>(row)];
        }
    }
}

constexpr std::array<std::uint8_t, 4> kMix{2, 3, 1, 1};
// The matrix made from these factors is the inverse of the one from kMix. Its first row times the
// first column of the other is 14*2 ^ 11*1 ^ 13*1 ^ 9*3 = 1 in the field. Change one set and the
// other must change with it.
constexpr std::array<std::uint8_t, 4> kUnmix{14, 11, 13, 9};

}  // namespace

// Expands the key into 120 words of four bytes, eight for each of the fifteen round keys. The
// first eight are the key itself; each later word is the word eight places back XORed with the
// word before it, which is first transformed at every fourth position.
Rijndael256::Rijndael256(const Block& key) {
    constexpr int kKeyWords = 8;
    constexpr int kWords = kColumns * (kRounds + 1);
    std::array<std::array<std::uint8_t, 4>, kWords> words{};
    for (int i = 0; i < kKeyWords; ++i) {
        for (int b = 0; b < 4; ++b) {
            words[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)] = key[static_cast<std::size_t>(i * 4 + b)];
        }
    }
    std::uint8_t roundConstant = 1;
    for (int i = kKeyWords; i < kWords; ++i) {
        auto word = words[static_cast<std::size_t>(i - 1)];
        if (i % kKeyWords == 0) {
            // At the start of each group of eight, the word is rotated by one byte and
            // substituted, and the round constant goes into its first byte. The constant doubles
            // in the field, so after 0x80 it goes on with 0x1B.
            word = {kBoxes.forward[word[1]], kBoxes.forward[word[2]], kBoxes.forward[word[3]], kBoxes.forward[word[0]]};
            word[0] ^= roundConstant;
            roundConstant = Times2(roundConstant);
        } else if (i % kKeyWords == 4) {
            for (auto& byte : word) {
                byte = kBoxes.forward[byte];
            }
        }
        for (int b = 0; b < 4; ++b) {
            words[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)] =
                words[static_cast<std::size_t>(i - kKeyWords)][static_cast<std::size_t>(b)] ^
                word[static_cast<std::size_t>(b)];
        }
    }
    // Word 13, for example, goes to round key 1, bytes 20 to 23.
    for (int i = 0; i < kWords; ++i) {
        for (int b = 0; b < 4; ++b) {
            roundKeys[static_cast<std::size_t>(i / kColumns)][static_cast<std::size_t>(i % kColumns * 4 + b)] =
                words[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)];
        }
    }
    words.fill({});
}

Rijndael256::~Rijndael256() {
    // The key schedule is the key: leave nothing of it behind.
    volatile std::uint8_t* bytes = roundKeys[0].data();
    // The stores go through a volatile pointer so that the compiler keeps them although the object
    // is about to end. `sizeof` covers the whole schedule, 15 * 32 = 480 bytes, and not just the
    // first round key.
    for (std::size_t i = 0; i < sizeof roundKeys; ++i) {
        bytes[i] = 0;
    }
}

void Rijndael256::EncryptBlock(Block& block) const {
    AddRoundKey(block, roundKeys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        Substitute(block, kBoxes.forward);
        ShiftRows(block, /*inverse=*/false);
        // The last round leaves out the column mixing, and DecryptBlock relies on that: it starts
        // with no unmixing after its first round key.
        if (round < kRounds) {
            MixColumns(block, kMix);
        }
        AddRoundKey(block, roundKeys[static_cast<std::size_t>(round)]);
    }
}

// Undoes EncryptBlock step by step from the end. Each pass takes back the substitution and shift
// of round `round + 1`, then the key and the mixing of `round`. Round 0 was only a key addition,
// so nothing is unmixed there.
void Rijndael256::DecryptBlock(Block& block) const {
    AddRoundKey(block, roundKeys[kRounds]);
    for (int round = kRounds - 1; round >= 0; --round) {
        ShiftRows(block, /*inverse=*/true);
        Substitute(block, kBoxes.inverse);
        AddRoundKey(block, roundKeys[static_cast<std::size_t>(round)]);
        if (round > 0) {
            MixColumns(block, kUnmix);
        }
    }
}

// Rounds the size up to whole blocks: 33 bytes give (33 + 31) / 32 = 2 blocks, and empty input
// gives an empty result. The original length is not stored, so a caller that needs it back must
// mark the end of the text itself.
std::vector<std::uint8_t> Rijndael256::EncryptCBC(std::string_view plain, const Block& iv) const {
    const std::size_t blocks = (plain.size() + kBlockSize - 1) / kBlockSize;
    std::vector<std::uint8_t> cipher(blocks * kBlockSize);
    Block chain = iv;
    for (std::size_t b = 0; b < blocks; ++b) {
        Block block{};
        const std::size_t offset = b * kBlockSize;
        for (std::size_t i = 0; i < kBlockSize && offset + i < plain.size(); ++i) {
            block[i] = static_cast<std::uint8_t>(plain[offset + i]);
        }
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            block[i] ^= chain[i];
        }
        EncryptBlock(block);
        std::copy(block.begin(), block.end(), cipher.begin() + static_cast<std::ptrdiff_t>(offset));
        chain = block;
    }
    return cipher;
}

std::vector<std::uint8_t> Rijndael256::DecryptCBC(std::span<const std::uint8_t> cipher, const Block& iv) const {
    if (cipher.size() % kBlockSize != 0) {
        throw Error("The data to decrypt is not a whole number of 32-byte blocks");
    }
    std::vector<std::uint8_t> plain(cipher.size());
    Block chain = iv;
    for (std::size_t offset = 0; offset < cipher.size(); offset += kBlockSize) {
        Block block;
        std::copy_n(cipher.begin() + static_cast<std::ptrdiff_t>(offset), kBlockSize, block.begin());
        // DecryptBlock works in place, but the next block has to be XORed with this one as it was
        // enciphered, so a copy is kept first.
        const Block next = block;
        DecryptBlock(block);
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            plain[offset + i] = block[i] ^ chain[i];
        }
        chain = next;
    }
    return plain;
}

namespace Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

[[noreturn]] void Invalid() {
    throw Error("The input is not a valid Base-64 string");
}

}  // namespace

// Takes three bytes at a time as one 24-bit group and writes it as four 6-bit digits. A shorter
// last group is filled with zero bits and '='.
std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        group |= left > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0;
        group |= left > 2 ? static_cast<std::uint32_t>(bytes[i + 2]) : 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // `left` bytes need `left + 1` digits, and the rest is fill: the single byte 0x4D
            // gives digits 19 and 16, then two fills, so "TQ==".
            text += k <= left ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return text;
}

std::vector<std::uint8_t> Decode(std::string_view text) {
    std::string symbols;
    for (const char c : text) {
        if (!IsSpace(c)) {
            symbols += c;
        }
    }
    if (symbols.size() % 4 != 0) {
        Invalid();
    }
    // Only the last one or two '=' count as fill. One that stands further forward is not in the
    // alphabet and is refused in the loop.
    const std::size_t fill = symbols.ends_with("==") ? 2 : symbols.ends_with('=') ? 1 : 0;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const bool isFill = i >= symbols.size() - fill;
        const auto digit = kAlphabet.find(symbols[i]);
        if (!isFill && digit == std::string_view::npos) {
            Invalid();
        }
        // For a fill character `digit` is npos, so zero bits are shifted in instead.
        group = group << 6 | (isFill ? 0 : static_cast<std::uint32_t>(digit));
        if (i % 4 == 3) {
            for (int k = 2; k >= 0; --k) {
                bytes.push_back(static_cast<std::uint8_t>(group >> (8 * k)));
            }
            group = 0;
        }
    }
    // The last group always yields three bytes, of which one per fill character is surplus: "TQ=="
    // decodes to 4D 00 00 and is cut to 4D.
    bytes.resize(bytes.size() - fill);
    return bytes;
}

}  // namespace Base64

}  // namespace QarnFramework
