#include "engine/audio/ogg_vorbis.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
// The decoder is given callbacks of its own, not the header's, which read standard files.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

[[noreturn]] void Damaged(std::string_view why) {
    throw Error("The Ogg file is damaged: " + std::string(why) + ".");
}

/// The pages of the file's first Vorbis stream alone, and its three headers.
struct VorbisStream {
    std::string pages;
    std::vector<std::string> headers;
};

/// Keeps the pages of the first stream whose first packet is a Vorbis header, up to its last, so that the decoder
/// meets one stream and one set of headers whatever else the file holds.
class StreamFinder {
public:
    StreamFinder() {
        ogg_sync_init(&sync);
        ogg_stream_init(&stream, 0);
    }
    ~StreamFinder() {
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
    StreamFinder(const StreamFinder&) = delete;
    StreamFinder& operator=(const StreamFinder&) = delete;

    VorbisStream Find(std::string_view file) {
        constexpr std::size_t kChunk = 1 << 16;
        for (std::size_t at = 0; at < file.size() && !ended;) {
            const std::size_t size = std::min(kChunk, file.size() - at);
            std::copy_n(file.data() + at, size, ogg_sync_buffer(&sync, static_cast<long>(size)));
            ogg_sync_wrote(&sync, static_cast<long>(size));
            at += size;
            ogg_page page;
            // A gap between pages is passed over, as the decoder would.
            for (int got; !ended && (got = ogg_sync_pageout(&sync, &page)) != 0;) {
                if (got > 0) {
                    Take(page);
                }
            }
        }
        if (!chosen) {
            throw Error("The Ogg file holds no Vorbis sound.");
        }
        if (found.headers.size() < 3) {
            Damaged("its Vorbis headers end before all three do");
        }
        return std::move(found);
    }

private:
    void Take(ogg_page& page) {
        if (!chosen) {
            if (!ogg_page_bos(&page)) {
                // The streams of a file all begin before any of them goes on.
                ended = true;
                return;
            }
            const std::string_view start(reinterpret_cast<const char*>(page.body), page.body_len);
            if (!start.starts_with("\x01vorbis")) {
                return;
            }
            chosen = true;
            ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        }
        if (ogg_page_serialno(&page) != stream.serialno) {
            return;
        }
        found.pages.append(reinterpret_cast<const char*>(page.header), page.header_len);
        found.pages.append(reinterpret_cast<const char*>(page.body), page.body_len);
        if (found.headers.size() < 3) {
            ogg_stream_pagein(&stream, &page);
            ogg_packet packet;
            while (found.headers.size() < 3 && ogg_stream_packetout(&stream, &packet) > 0) {
                found.headers.emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
            }
        }
        ended = ogg_page_eos(&page) != 0;
    }

    ogg_sync_state sync;
    ogg_stream_state stream;
    VorbisStream found;
    bool chosen = false;
    bool ended = false;
};

/// Bits from the lowest of each byte up, as Vorbis packs them, of the header that `name` says.
class BitReader {
public:
    BitReader(std::string_view bytes, std::string_view name) : bytes(bytes), name(name) {}

    std::uint32_t Read(int count) {
        Skip(0, count);
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i, ++at) {
            value |= std::uint32_t{(static_cast<unsigned char>(bytes[at / 8]) >> (at % 8)) & 1u} << i;
        }
        return value;
    }

    void Skip(std::uint64_t count, int more = 0) {
        if (count + more > bytes.size() * 8 - at) {
            Damaged("its " + std::string(name) + " is cut short");
        }
        at += count;
    }

private:
    std::string_view bytes;
    std::string_view name;
    std::uint64_t at = 0;
};

/// The most values in each dimension of a codebook of values of the first kind: the largest whose power of the
/// dimensions is no more than the entries.
std::uint64_t ValuesEachWay(std::uint32_t entries, std::uint32_t dimensions) {
    const auto fits = [&](std::uint64_t base) {
        std::uint64_t power = 1;
        for (std::uint32_t i = 0; i < dimensions && power <= entries; ++i) {
            power *= base;
        }
        return power <= entries;
    };
    auto count = static_cast<std::uint64_t>(std::pow(static_cast<double>(entries), 1.0 / dimensions));
    while (count > 0 && !fits(count)) {
        --count;
    }
    while (fits(count + 1)) {
        ++count;
    }
    return count;
}

void SkipCodeLengths(BitReader& bits, std::uint32_t entries) {
    if (bits.Read(1) != 0) {
        // In order, as runs of one length after another.
        bits.Read(5);
        for (std::uint32_t given = 0; given < entries;) {
            given += bits.Read(std::bit_width(entries - given));
        }
        return;
    }
    const bool sparse = bits.Read(1) != 0;
    for (std::uint32_t i = 0; i < entries; ++i) {
        if (!sparse || bits.Read(1) != 0) {
            bits.Read(5);
        }
    }
}

void SkipValues(BitReader& bits, std::uint32_t entries, std::uint32_t dimensions) {
    const std::uint32_t kind = bits.Read(4);
    if (kind == 0) {
        return;
    }
    if (kind > 2) {
        Damaged("a codebook of its setup has values of no known kind");
    }
    bits.Skip(32 + 32);
    const int width = static_cast<int>(bits.Read(4)) + 1;
    bits.Read(1);
    bits.Skip((kind == 1 ? ValuesEachWay(entries, dimensions) : std::uint64_t{entries} * dimensions) * width);
}

/// Walks the codebooks of the setup header, which the decoder unpacks at once, holding their entries to the limits.
void CheckCodebooks(std::string_view setup) {
    if (!setup.starts_with("\x05vorbis")) {
        Damaged("its third header is not a Vorbis setup");
    }
    BitReader bits(setup.substr(7), "setup");
    const std::uint32_t books = bits.Read(8) + 1;
    std::uint64_t values = 0;
    for (std::uint32_t book = 0; book < books; ++book) {
        constexpr std::uint32_t kCodebookStart = 0x564342;
        if (bits.Read(24) != kCodebookStart) {
            Damaged("a codebook of its setup does not begin as one");
        }
        const std::uint32_t dimensions = bits.Read(16), entries = bits.Read(24);
        if (dimensions == 0) {
            Damaged("a codebook of its setup has no dimensions");
        }
        if (entries > Limits().soundCodebookEntries) {
            throw Error("The Ogg file is refused: a codebook of its sound has " + std::to_string(entries) +
                        " entries, more than the limit of " + std::to_string(Limits().soundCodebookEntries) + ".");
        }
        values += std::uint64_t{entries} * dimensions;
        if (values > Limits().soundCodebookValues) {
            throw Error("The Ogg file is refused: the codebooks of its sound have more than " +
                        std::to_string(Limits().soundCodebookValues) + " entries in all their dimensions, the limit.");
        }
        SkipCodeLengths(bits, entries);
        SkipValues(bits, entries, dimensions);
    }
}

/// Holds the comments that the comment header says it has to the limit: the decoder makes room for each at once.
void CheckComments(std::string_view header) {
    if (!header.starts_with("\x03vorbis")) {
        Damaged("its second header is not a Vorbis comment header");
    }
    BitReader bits(header.substr(7), "comment header");
    bits.Skip(std::uint64_t{bits.Read(32)} * 8);
    const std::uint32_t comments = bits.Read(32);
    if (comments > Limits().soundComments) {
        throw Error("The Ogg file is refused: its comment header says " + std::to_string(comments) +
                    " comments, more than the limit of " + std::to_string(Limits().soundComments) + ".");
    }
}

/// The stream's pages, as the decoder reads a file.
struct MemoryFile {
    std::string_view bytes;
    std::size_t at = 0;

    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
        auto& file = *static_cast<MemoryFile*>(source);
        const std::size_t whole = size == 0 ? 0 : std::min(count, (file.bytes.size() - file.at) / size);
        std::copy_n(file.bytes.data() + file.at, whole * size, static_cast<char*>(into));
        file.at += whole * size;
        return whole;
    }
    static int Seek(void* source, ogg_int64_t offset, int from) {
        auto& file = *static_cast<MemoryFile*>(source);
        const ogg_int64_t base = from == SEEK_SET   ? 0
                                 : from == SEEK_CUR ? static_cast<ogg_int64_t>(file.at)
                                                    : static_cast<ogg_int64_t>(file.bytes.size());
        if (offset < -base || offset > static_cast<ogg_int64_t>(file.bytes.size()) - base) {
            return -1;
        }
        file.at = static_cast<std::size_t>(base + offset);
        return 0;
    }
    static long Tell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }
};

/// Which ears hear each channel of a stream of three to six, in the format's order of channels: left 1, right 2, a
/// centre or the low frequencies both. A stream of more gives its first two channels.
constexpr std::array<std::array<std::uint8_t, 6>, 7> kEars{{
    {},
    {3},
    {1, 2},
    {1, 3, 2},
    {1, 2, 1, 2},
    {1, 3, 2, 1, 2},
    {1, 3, 2, 1, 2, 3},
}};

/// Writes `frames` of the stream's channels as `channels` of the clip, one frame after another.
void Mix(float** pcm, int frames, int streamChannels, int channels, std::int16_t* samples) {
    if (channels == 2 && streamChannels > 2 && streamChannels <= 6) {
        for (int frame = 0; frame < frames; ++frame) {
            float left = 0, right = 0;
            for (int channel = 0; channel < streamChannels; ++channel) {
                const std::uint8_t heard = kEars[streamChannels][channel];
                left += (heard & 1) != 0 ? pcm[channel][frame] : 0;
                right += (heard & 2) != 0 ? pcm[channel][frame] : 0;
            }
            samples[2 * frame] = SampleFromFloat(left);
            samples[2 * frame + 1] = SampleFromFloat(right);
        }
        return;
    }
    for (int channel = 0; channel < channels; ++channel) {
        const float* heard = pcm[channel];
        for (int frame = 0; frame < frames; ++frame) {
            samples[frame * channels + channel] = SampleFromFloat(heard[frame]);
        }
    }
}

}  // namespace

Ref<AudioClip> DecodeOggVorbis(std::string_view file) {
    VorbisStream stream = StreamFinder().Find(file);
    CheckComments(stream.headers[1]);
    CheckCodebooks(stream.headers[2]);
    MemoryFile pages{stream.pages};
    OggVorbis_File decoder;
    if (ov_open_callbacks(&pages, &decoder, nullptr, 0,
                          {&MemoryFile::Read, &MemoryFile::Seek, nullptr, &MemoryFile::Tell}) != 0) {
        throw Error("The Ogg file is damaged or holds no Vorbis sound.");
    }
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> open(&decoder, ov_clear);
    const vorbis_info& info = *ov_info(&decoder, -1);
    const int channels = Math::Min(info.channels, 2);
    const ogg_int64_t frames = ov_pcm_total(&decoder, -1);
    if (frames < 0 || info.rate > std::numeric_limits<int>::max()) {
        Damaged("its length or its sample rate cannot be read");
    }
    const auto length = static_cast<std::uint64_t>(frames) * channels;
    CheckSoundLength(length);
    std::vector<std::int16_t> samples;
    samples.reserve(length);
    for (;;) {
        float** pcm = nullptr;
        int link = 0;
        const long read = ov_read_float(&decoder, &pcm, 4096, &link);
        if (read == 0) {
            break;
        }
        if (read == OV_HOLE) {
            continue;
        }
        if (read < 0) {
            Damaged("its sound cannot be decoded");
        }
        // The sound ends where its last page says, whatever the packets would make.
        const std::uint64_t left = (length - samples.size()) / channels;
        const int kept = static_cast<int>(std::min<std::uint64_t>(read, left));
        const std::size_t at = samples.size();
        samples.resize(at + static_cast<std::size_t>(kept) * channels);
        Mix(pcm, kept, info.channels, channels, samples.data() + at);
        if (std::cmp_equal(kept, left)) {
            break;
        }
    }
    samples.shrink_to_fit();
    return Make<AudioClip>(std::move(samples), channels, static_cast<int>(info.rate));
}

}  // namespace Engine
