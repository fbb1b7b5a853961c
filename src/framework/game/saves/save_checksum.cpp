#include "framework/game/saves/save_checksum.h"

#include "engine/storage/crc32.h"

namespace QarnFramework::SaveChecksum {
namespace {

/// The ints that a save's root held before saves had a checksum.
constexpr std::string_view kOlderKeys[] = {"savetimestamp", "saveCount", "musicID"};

/// The sum of the pieces one after the other, as an int, since the text form has no other whole numbers.
int Sum(std::initializer_list<std::string_view> pieces) {
    std::uint32_t crc = 0;
    for (const std::string_view piece : pieces) {
        crc = Engine::Crc32(crc, piece);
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

/// Where the checksum goes in a text and what goes there: the text is summed as it will read around it.
struct Placed {
    std::size_t at;
    std::string piece;
};

std::optional<Placed> PlaceFor(std::string_view text) {
    const auto close = text.find('>');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view space = close > 0 && text[close - 1] == ' ' ? "" : " ";
    return Placed{close, std::string(space) + Piece(Sum({text.substr(0, close), space, text.substr(close)}))};
}

}  // namespace

std::string Seal(std::string_view text) {
    const auto placed = PlaceFor(text);
    if (!placed) {
        return std::string(text);
    }
    std::string sealed;
    sealed.reserve(text.size() + placed->piece.size());
    sealed.append(text.substr(0, placed->at)).append(placed->piece).append(text.substr(placed->at));
    return sealed;
}

void Seal(WrittenText& text) {
    if (const auto placed = PlaceFor(text.View())) {
        text.Insert(placed->at, placed->piece);
    }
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
