// Reads any bytes as a sound file, which may be refused, with one of the decoder's messages, but must not go wrong. A
// sound that is read has a sample rate, no more samples than the limit allows and its first and last within range.
// Bytes that hold Ogg pages are read a second time with each page's check value made to match, so that a changed page
// reaches the stream's headers and the decoder in place of being passed over.

#include "checksums.h"
#include "engine/audio/audio_clip.h"
#include "engine/storage/input_limits.h"
#include "refusal.h"

namespace {

using namespace Engine;

void ReadSound(const std::string& file) {
    try {
        const Ref<AudioClip> clip = AudioClip::Decode(file);
        if (clip->Frequency() < 1 || static_cast<std::size_t>(clip->SampleCount()) > Limits().soundSamples) {
            __builtin_trap();
        }
        // Its first and last moments, if it has any, are there, each within the range of a sample.
        for (const int sample : {0, clip->SampleCount() - 1}) {
            if (clip->SampleCount() > 0 && (std::abs(clip->At(sample).x) > 1 || std::abs(clip->At(sample).y) > 1)) {
                __builtin_trap();
            }
        }
    } catch (const Error& error) {
        FuzzRefusal::ExpectTold(error, {"The WAV file ", "The Ogg file ", "The sound is too long", "Only WAV files ",
                                        "A sound needs ", "This is neither a WAV nor an Ogg file."});
    }
    Heap::FreeUnreferenced();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Small enough that a stream whose last page says the most is quick to read.
    Limits().soundSamples = std::size_t{1} << 20;
    const std::string file(reinterpret_cast<const char*>(bytes), size);
    ReadSound(file);
    if (const std::string summed = FuzzChecksums::WithOggChecksums(file); summed != file) {
        ReadSound(summed);
    }
    return 0;
}
