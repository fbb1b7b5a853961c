#include "../../fuzz/checksums.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/image_file.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using FuzzChecksumsTest = EngineTest;

std::string Corpus(std::string_view path) {
    return Files::Read(SourcePath("fuzz/corpus/" + std::string(path)));
}

/// The bytes with the first `from` changed to `to`, as a fuzzer changes them.
std::string Changed(std::string bytes, std::string_view from, std::string_view to) {
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
}

TEST_F(FuzzChecksumsTest, AChangedPngChunkIsSummedAnewAndWhatFollowsEachImageIsLeft) {
    const std::string image = Corpus("image_decode/grey_text_after_data.png");
    EXPECT_EQ(FuzzChecksums::WithPngChecksums(image), image);
    const std::string changed = Changed(image, "Title", "Tytle");
    EXPECT_THROW(DecodeImage(changed), Error) << "refused at the text chunk's sum";
    EXPECT_EQ(DecodeImage(FuzzChecksums::WithPngChecksums(changed))->Width(), DecodeImage(image)->Width());
    // Images padded to four bytes within a model's data, and the data after the last, which is no chunk of them.
    for (const char* model :
         {"model_reader/walker.glb", "model_reader/shared_images.glb", "model_reader/exported_mapped.glb"}) {
        const std::string bytes = Corpus(model);
        EXPECT_EQ(FuzzChecksums::WithPngChecksums(bytes), bytes) << model;
    }
}

TEST_F(FuzzChecksumsTest, AChangedOggPageIsSummedAnew) {
    const std::string sound = Corpus("sound_decode/silence.ogg");
    for (const char* unchanged : {"sound_decode/silence.ogg", "sound_decode/chained.ogg"}) {
        EXPECT_EQ(FuzzChecksums::WithOggChecksums(Corpus(unchanged)), Corpus(unchanged)) << unchanged;
    }
    const std::string changed = Changed(sound, "scripts", "Scripts");
    EXPECT_THROW(AudioClip::Decode(changed), Error) << "its comment page passed over at its sum";
    EXPECT_EQ(AudioClip::Decode(FuzzChecksums::WithOggChecksums(changed))->SampleCount(),
              AudioClip::Decode(sound)->SampleCount());
}

}  // namespace
}  // namespace Engine
