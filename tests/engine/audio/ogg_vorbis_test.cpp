#include "engine/audio/ogg_vorbis.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class OggVorbisTest : public EngineTest {
protected:
    ~OggVorbisTest() override { Limits() = kept; }

    /// A file that scripts/make_test_sounds.py writes into the sound fuzzer's corpus.
    static std::string Corpus(std::string_view name) {
        return Files::Read(SourcePath("fuzz/corpus/sound_decode/" + std::string(name)));
    }
    static std::string Test(std::string_view name) {
        return Files::Read(SourcePath("tests/engine/audio/" + std::string(name)));
    }

    const InputLimits kept = Limits();
};

TEST_F(OggVorbisTest, DamagedAndBoastingStreamsAreRefusedWithTheirReason) {
    const std::pair<std::string, std::string> cases[] = {
        // The comment header says 2^29 + 1 comments, and the vendor's name 2 GB, in a file of 228 bytes.
        {Corpus("many_comments.ogg"), "its comment header says 536870913 comments, more than the limit of 65536"},
        {Corpus("long_vendor.ogg"), "The Ogg file is damaged: its comment header is cut short."},
        // Mutations of silence.ogg that crashed the decoder before.
        {Corpus("mutated_silence.ogg"), "The Ogg file is damaged: its Vorbis headers end before all three do."},
        {Corpus("mutated_silence_2.ogg"), "The Ogg file is damaged: its Vorbis headers end before all three do."},
        {Corpus("huge_codebooks.ogg"), "a codebook of its sound has 8388607 entries, more than the limit of 65536"},
        {Corpus("many_codebooks.ogg"), "a codebook of its sound has 8388607 entries, more than the limit of 65536"},
        {Corpus("wide_codebooks.ogg"),
         "the codebooks of its sound have more than 4194304 entries in all their dimensions, the limit"},
        {Test("long_stream.ogg"),
         "The sound is too long: it has 268439552 samples in all its channels, more than the limit of 268435456."},
        {Corpus("silence.ogg").substr(0, 100), "its Vorbis headers end before all three do"},
        {"OggS", "The Ogg file holds no Vorbis sound."},
    };
    for (const auto& [file, reason] : cases) {
        EXPECT_THAT(ErrorOf([&] { DecodeOggVorbis(file); }), testing::HasSubstr(reason)) << reason;
    }
}

TEST_F(OggVorbisTest, EachLimitLetsThroughAStreamThatMeetsItExactly) {
    // The encoder's tone has 2,000 samples, one comment and 19 codebooks, the largest of 625 entries, of 9,059 values
    // in all.
    const std::string tone = Test("tone.ogg");
    const std::pair<std::size_t InputLimits::*, std::size_t> edges[] = {
        {&InputLimits::soundSamples, 2000},
        {&InputLimits::soundComments, 1},
        {&InputLimits::soundCodebookEntries, 625},
        {&InputLimits::soundCodebookValues, 9059},
    };
    for (const auto& [limit, edge] : edges) {
        Limits().*limit = edge;
        EXPECT_EQ(DecodeOggVorbis(tone)->SampleCount(), 2000) << edge;
        Limits().*limit = edge - 1;
        EXPECT_THAT(ErrorOf([&] { DecodeOggVorbis(tone); }), testing::HasSubstr(std::to_string(edge - 1))) << edge;
        Limits() = kept;
    }
}

TEST_F(OggVorbisTest, OnlyTheFirstVorbisStreamIsHeardToItsLastPage) {
    // Ten packets of 128 samples, the first of which only begins the sound; a stream chained after them, whose setup
    // is past the limits, is never read, and a stream of another kind beside them is passed over.
    for (const char* name : {"silence.ogg", "chained.ogg", "grouped.ogg"}) {
        const Ref<AudioClip> clip = DecodeOggVorbis(Corpus(name));
        EXPECT_EQ(clip->SampleCount(), 1152) << name;
        EXPECT_EQ(clip->Frequency(), 8000) << name;
        EXPECT_EQ(clip->At(600), Vector2()) << name;
    }
    // A last page that says fewer samples than its packets make cuts the sound there, marked the last or not.
    EXPECT_EQ(DecodeOggVorbis(Corpus("cut_at_its_length.ogg"))->SampleCount(), 500);
    EXPECT_EQ(DecodeOggVorbis(Corpus("past_its_length.ogg"))->SampleCount(), 500);
}

TEST_F(OggVorbisTest, SixChannelsAreHeardInTheEarsOfTheirPlaces) {
    // A tone of a quarter's strength in the centre and of half front right: the left ear hears the centre alone.
    const Ref<AudioClip> clip = DecodeOggVorbis(Test("six_channels.ogg"));
    ASSERT_EQ(clip->SampleCount(), 800);
    Vector2 loudest;
    for (int i = 0; i < clip->SampleCount(); ++i) {
        loudest = Vector2(Math::Max(loudest.x, clip->At(i).x), Math::Max(loudest.y, clip->At(i).y));
    }
    EXPECT_NEAR(loudest.x, 0.25f, 0.05f);
    EXPECT_NEAR(loudest.y, 0.75f, 0.05f);
}

TEST_F(OggVorbisTest, DecodedSamplesAreRoundedHalvesToEvenAndHeldToSixteenBits) {
    const std::pair<float, std::int16_t> cases[] = {
        {0.5f / 32768, 0},
        {1.5f / 32768, 2},
        {-2.5f / 32768, -2},
        {0.5f, 16384},
        {1.0f, 32767},
        {-1.0f, -32768},
        {-1.5f, -32768},
        {Math::kInfinity, 32767},
        {-Math::kInfinity, -32768},
        {std::nanf(""), 0},
    };
    for (const auto& [value, sample] : cases) {
        EXPECT_EQ(SampleFromFloat(value), sample) << value;
    }
}

}  // namespace
}  // namespace Engine
