#include "foundation/guid.h"

#include <random>

namespace Foundation {

std::string NewGuid() {
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        if (c == 'x') {
            c = kDigits[generator() % 16];
        } else if (c == 'y') {
            c = kDigits[8 + generator() % 4];
        }
    }
    return guid;
}

}  // namespace Foundation
