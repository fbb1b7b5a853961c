/*
 * Fills a fixed pattern with hex digits from one generator that both functions share, so reseeding
 * it determines the identifiers that follow.
 */
#include "foundation/guid.h"

#include <random>

namespace Foundation {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

}  // namespace

std::string NewGuid() {
    std::mt19937_64& generator = Generator();
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        if (c == 'x') {
            c = kDigits[generator() % 16];
        } else if (c == 'y') {
            // 8 plus 0 to 3 gives one of 8, 9, a or b.
            c = kDigits[8 + generator() % 4];
        }
    }
    return guid;
}

void SeedGuids(std::uint64_t seed) {
    // A seed sequence keeps 32 bits of each value, so both halves go in.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    Generator().seed(sequence);
}

}  // namespace Foundation
