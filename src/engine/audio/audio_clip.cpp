/*
 * Decodes sound files into 16-bit samples and hands them out as stereo frames. `Decode` tells the
 * format by the first four bytes, not by the file's name. WAV is taken apart here: `FindChunk`
 * locates the format and the data, and `ToSample` converts each sample; Ogg goes to
 * `DecodeOggVorbis`.
 */
#include "engine/audio/audio_clip.h"

#include <bit>

#include "engine/assets/asset_file.h"
#include "engine/audio/ogg_vorbis.h"
#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

const AssetLoader kLoader({".wav", ".ogg"},
                          [](const AssetFile& file) -> Ref<EngineObject> { return AudioClip::Decode(file.Bytes()); });

/// Little-endian.
std::uint32_t ReadNumber(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) {
        throw Error("The WAV file is cut short.");
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The lowest byte comes first: 0x34 0x12 gives 0x1234. Without the cast to unsigned, a
        // byte from 0x80 up could spread its sign over the higher bits.
        value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    }
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    constexpr std::size_t kFileHeader = 12, kChunkHeader = 8;
    for (std::size_t offset = kFileHeader; offset + kChunkHeader <= file.size();) {
        // A stated size beyond the file is cut down, so a last chunk that claims too much yields
        // the bytes that are there.
        const std::size_t size = std::min<std::size_t>(ReadNumber(file, offset + 4, 4), file.size());
        if (file.substr(offset, 4) == name) {
            return file.substr(offset + kChunkHeader, size);
        }
        // Chunks are padded to an even length: one of 5 bytes is passed in 8 + 5 + 1 = 14.
        offset += kChunkHeader + size + size % 2;
    }
    throw Error("The WAV file has no \"" + std::string(name) + "\" chunk.");
}

// Integers keep their top 16 bits: the 24-bit 0x123456 becomes 0x1234. With 8 bits, 0 becomes
// -32768, 128 becomes 0 and 255 becomes 32512.
std::int16_t ToSample(std::uint32_t raw, std::size_t width, bool isFloat) {
    if (isFloat) {
        return SampleFromFloat(std::bit_cast<float>(raw));
    }
    // Only 8-bit samples are unsigned.
    return static_cast<std::int16_t>(width == 1 ? (raw - 128) << 8 : raw >> (8 * (width - 2)));
}

Ref<AudioClip> DecodeWav(std::string_view file) {
    enum : std::uint32_t { kInteger = 1, kFloat = 3, kExtensible = 0xFFFE };
    const std::string_view format = FindChunk(file, "fmt ");
    // The extensible format keeps its real encoding in the first two bytes of its sub-format, at
    // offset 24.
    const std::uint32_t encoding = ReadNumber(format, ReadNumber(format, 0, 2) == kExtensible ? 24 : 0, 2);
    const std::size_t width = ReadNumber(format, 14, 2) / 8;
    // This also rules out a width of 0, by which the lines below would divide.
    if (!(encoding == kInteger && width >= 1 && width <= 4) && !(encoding == kFloat && width == 4)) {
        throw Error("Only WAV files with 8 to 32-bit integer or 32-bit float samples can be read.");
    }
    const std::string_view data = FindChunk(file, "data");
    // Checked before the memory is taken. A partial sample at the end is dropped: 7 bytes of
    // 16-bit data hold 3 samples.
    CheckSoundLength(data.size() / width);
    std::vector<std::int16_t> samples(data.size() / width);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = ToSample(ReadNumber(data, i * width, width), width, encoding == kFloat);
    }
    return Make<AudioClip>(std::move(samples), static_cast<int>(ReadNumber(format, 2, 2)),
                           static_cast<int>(ReadNumber(format, 4, 4)));
}

}  // namespace

QARN_CLASS(AudioClip, Asset) {}

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int frequency)
    : samples(std::move(samples)), channels(channels), frequency(frequency) {
    if (channels < 1 || channels > 2 || frequency < 1) {
        throw Error("A sound needs one or two channels and a sample rate.");
    }
    // The parameter of the same name has been moved from, so the member is measured.
    CheckSoundLength(this->samples.size());
}

void CheckSoundLength(std::uint64_t samples) {
    if (samples > Limits().soundSamples) {
        throw Error("The sound is too long: it has " + std::to_string(samples) +
                    " samples in all its channels, more than the limit of " + std::to_string(Limits().soundSamples) +
                    ".");
    }
}

// Full scale is 32768, so -1 fits exactly while 1 is held at 32767.
std::int16_t SampleFromFloat(float value) {
    // Halves to even, in float as the sample is; what is no number is silence.
    return static_cast<std::int16_t>(Math::Clamp(ToInt(std::nearbyint(value * 32768)), -32768, 32767));
}

Ref<AudioClip> AudioClip::Decode(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) {
        return DecodeWav(bytes);
    }
    if (bytes.starts_with("OggS")) {
        return DecodeOggVorbis(bytes);
    }
    throw Error("This is neither a WAV nor an Ogg file.");
}

Ref<AudioClip> AudioClip::Silence(float seconds, int frequency) {
    const int count = Math::Max(RoundToInt(seconds * static_cast<float>(frequency)), 0);
    return Make<AudioClip>(std::vector<std::int16_t>(count), 1, frequency);
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(SampleCount()) / frequency);
}

Vector2 AudioClip::At(int sample) const {
    const std::int16_t* frame = &samples[static_cast<std::size_t>(sample) * channels];
    // With one channel the second index is 0 too, so both sides get the same sample.
    return Vector2(frame[0], frame[channels - 1]) / 32768;
}

}  // namespace Engine
