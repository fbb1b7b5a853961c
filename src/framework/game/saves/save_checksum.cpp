#include "framework/game/saves/save_checksum.h"

namespace QarnFramework::SaveChecksum {
namespace {

/// The ints that a save's root held before saves had a checksum.
constexpr std::string_view kOlderKeys[] = {"savetimestamp", "saveCount", "musicID"};

/// CRC-32 as zip and PNG compute it: every change of up to 32 bits in a row is found. A save is megabytes long, so
/// sixteen bytes are taken at a time, each through a table of its own that carries it over the bytes after it.
class Crc32 {
public:
    Crc32() {
        for (std::uint32_t byte = 0; byte < 256; ++byte) {
            std::uint32_t crc = byte;
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc & 1) != 0 ? 0xEDB88320U ^ (crc >> 1) : crc >> 1;
            }
            tables[0][byte] = crc;
        }
        for (std::size_t later = 1; later < kTables; ++later) {
            for (std::size_t byte = 0; byte < 256; ++byte) {
                const std::uint32_t before = tables[later - 1][byte];
                tables[later][byte] = (before >> 8) ^ tables[0][before & 0xFFU];
            }
        }
    }

    /// Goes on from `crc`, the sum of what came before, so that a text can be summed in pieces.
    std::uint32_t Add(std::uint32_t crc, std::string_view text) const {
        crc = ~crc;
        const char* at = text.data();
        std::size_t left = text.size();
        for (; left >= kTables; at += kTables, left -= kTables) {
            std::uint32_t next = 0;
            // The sum so far goes with the first four bytes; a byte's table is the number of bytes after it.
            for (std::size_t word = 0; word < kTables / 4; ++word) {
                const std::uint32_t bytes = Word(at + 4 * word) ^ (word == 0 ? crc : 0);
                const std::size_t after = kTables - 1 - 4 * word;
                next ^= tables[after][bytes & 0xFFU] ^ tables[after - 1][(bytes >> 8) & 0xFFU] ^
                        tables[after - 2][(bytes >> 16) & 0xFFU] ^ tables[after - 3][bytes >> 24];
            }
            crc = next;
        }
        for (; left > 0; ++at, --left) {
            crc = tables[0][(crc ^ static_cast<unsigned char>(*at)) & 0xFFU] ^ (crc >> 8);
        }
        return ~crc;
    }

private:
    static constexpr std::size_t kTables = 16;

    /// Four bytes, the first lowest, whatever the machine's order.
    static std::uint32_t Word(const char* at) {
        const auto byte = [at](int i) { return std::uint32_t{static_cast<unsigned char>(at[i])}; };
        return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    }

    std::array<std::array<std::uint32_t, 256>, kTables> tables{};
};

const Crc32& Crc() {
    static const Crc32 crc;
    return crc;
}

/// The sum of the pieces one after the other, as an int, since the text form has no other whole numbers.
int Sum(std::initializer_list<std::string_view> pieces) {
    std::uint32_t crc = 0;
    for (const std::string_view piece : pieces) {
        crc = Crc().Add(crc, piece);
    }
    return static_cast<int>(crc);
}

bool IsDigits(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    return !text.empty() && text.size() <= 10 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The ints of a root element as the writer lays them out: `<name key="value" key="value" `, each followed by one
/// space. Calls `visit` with each key and value; false when the head has any other form.
template <class Visit>
bool ReadHead(std::string_view head, Visit visit) {
    if (!head.starts_with('<')) {
        return false;
    }
    auto space = head.find(' ');
    if (space == std::string_view::npos) {
        // A root without ints.
        return head.find_first_of("\t\n\r\"=") == std::string_view::npos;
    }
    for (std::string_view rest = head.substr(space + 1); !rest.empty();) {
        const auto equals = rest.find("=\"");
        const auto quote = equals == std::string_view::npos ? equals : rest.find('"', equals + 2);
        if (quote == std::string_view::npos || quote + 1 >= rest.size() || rest[quote + 1] != ' ') {
            return false;
        }
        const std::string_view key = rest.substr(0, equals);
        const std::string_view value = rest.substr(equals + 2, quote - equals - 2);
        if (key.empty() || key.find_first_of(" \t\n\r\"<>") != std::string_view::npos || !IsDigits(value)) {
            return false;
        }
        visit(key, value);
        rest.remove_prefix(quote + 2);
    }
    return true;
}

std::string Piece(int sum) {
    return std::string(kKey) + "=\"" + ToString(sum) + "\" ";
}

}  // namespace

std::string Seal(std::string text) {
    const auto close = text.find('>');
    if (close == std::string::npos) {
        return text;
    }
    // The text is summed as it will read around its checksum, and then moved along once for both.
    const std::string_view space = close > 0 && text[close - 1] == ' ' ? "" : " ";
    const std::string_view whole = text;
    text.insert(close, std::string(space) + Piece(Sum({whole.substr(0, close), space, whole.substr(close)})));
    return text;
}

State Check(std::string_view text) {
    const auto close = text.find('>');
    if (close == std::string_view::npos) {
        return State::Damaged;
    }
    std::optional<std::size_t> sumAt;
    std::string_view sum;
    bool afterSum = false;
    bool onlyOlder = true;
    const bool formed = ReadHead(text.substr(0, close), [&](std::string_view key, std::string_view value) {
        afterSum = afterSum || sumAt.has_value();
        if (key == kKey) {
            sumAt = static_cast<std::size_t>(key.data() - text.data());
            sum = value;
        } else if (std::ranges::find(kOlderKeys, key) == std::end(kOlderKeys)) {
            onlyOlder = false;
        }
    });
    if (!formed) {
        return State::Damaged;
    }
    if (!sumAt) {
        // An int that older saves did not have may be what is left of a damaged checksum.
        return onlyOlder ? State::Unsealed : State::Damaged;
    }
    const auto expected = ParseInt(sum);
    // The checksum comes last and in the writer's own digits, so that the text it covers is the one that was summed.
    if (afterSum || !expected || text.substr(*sumAt, close - *sumAt) != Piece(*expected)) {
        return State::Damaged;
    }
    return Sum({text.substr(0, *sumAt), text.substr(close)}) == *expected ? State::Whole : State::Damaged;
}

}  // namespace QarnFramework::SaveChecksum
