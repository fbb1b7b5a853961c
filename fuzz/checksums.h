// The check values that a format keeps over each of its parts, summed anew over what a fuzzer changed. A reader that
// checks them refuses almost every changed file at its first part, so a target that only fed the changed bytes would
// test that refusal and little behind it; the same bytes with their sums made to match go on to what follows.

#pragma once

#include <ogg/ogg.h>

#include "engine/storage/crc32.h"

namespace FuzzChecksums {

inline std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
    return std::uint32_t{static_cast<unsigned char>(bytes[at])} << 24 |
           std::uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16 |
           std::uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8 | static_cast<unsigned char>(bytes[at + 3]);
}

/// The bytes with the check value of each PNG chunk made to match its type and data: the chunks after each PNG
/// signature, a whole file's or an image's within a model, up to the image's end chunk and for as long as their lengths
/// stay within the bytes. What follows an image's end, in a model the padding and data after it or the next image, is
/// left as it is.
inline std::string WithPngChecksums(std::string bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    for (std::size_t start = bytes.find(kSignature); start != std::string::npos;
         start = bytes.find(kSignature, start + 1)) {
        // Each chunk: its length, its type, its data and its check value, which sums the type and the data.
        for (std::size_t at = start + kSignature.size(); at + 12 <= bytes.size();) {
            const std::size_t length = BigEndianAt(bytes, at);
            if (length > bytes.size() - at - 12) {
                break;
            }
            const std::string_view summed = std::string_view(bytes).substr(at + 4, 4 + length);
            const std::uint32_t sum = Engine::Crc32(0, summed);
            const bool last = summed.starts_with("IEND");
            for (int i = 0; i < 4; ++i) {
                bytes[at + 8 + length + i] = static_cast<char>(sum >> (24 - 8 * i));
            }
            if (last) {
                break;
            }
            at += 12 + length;
        }
    }
    return bytes;
}

/// The bytes with the check value of each Ogg page made to match it: each capture pattern whose page, as its table
/// of segments says, ends within the bytes.
inline std::string WithOggChecksums(std::string bytes) {
    constexpr std::size_t kHeader = 27;
    for (std::size_t at = bytes.find("OggS"); at != std::string::npos; at = bytes.find("OggS", at + 1)) {
        if (at + kHeader > bytes.size()) {
            break;
        }
        const std::size_t segments = static_cast<unsigned char>(bytes[at + kHeader - 1]);
        if (at + kHeader + segments > bytes.size()) {
            continue;
        }
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            body += static_cast<unsigned char>(bytes[at + kHeader + i]);
        }
        const std::size_t headerLength = kHeader + segments;
        if (body > bytes.size() - at - headerLength) {
            continue;
        }
        auto* start = reinterpret_cast<unsigned char*>(bytes.data() + at);
        ogg_page page{start, static_cast<long>(headerLength), start + headerLength, static_cast<long>(body)};
        ogg_page_checksum_set(&page);
        at += headerLength + body - 1;
    }
    return bytes;
}

}  // namespace FuzzChecksums
