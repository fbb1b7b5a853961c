#include "engine/model/model_reader.h"

#include <bit>
#include <deque>
#include <map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/model/model_properties.h"
#include "engine/model/model_tangents.h"
#include "engine/render/image_file.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/storage/json.h"

namespace Engine {
namespace {

constexpr std::uint32_t kBinaryMagic = 0x46546C67;  // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;    // "JSON"
constexpr std::uint32_t kBinaryChunk = 0x004E4942;  // "BIN\0"

enum ComponentType : int {
    kByte = 5120,
    kUnsignedByte = 5121,
    kShort = 5122,
    kUnsignedShort = 5123,
    kUnsignedInt = 5125,
    kFloat = 5126,
};

enum PrimitiveMode : int { kTriangles = 4, kTriangleStrip = 5, kTriangleFan = 6 };

/// Lets positions, normals, tangents and texture coordinates be stored as whole numbers, normalized or not.
constexpr std::string_view kQuantization = "KHR_mesh_quantization";
/// Scales a material's emission beyond the factor's 1, which a modelling tool writes for an emission brighter than
/// white.
constexpr std::string_view kEmissiveStrength = "KHR_materials_emissive_strength";
/// Shows a material's base colour as it is, unlit, as a modelling tool writes a surface of a constant colour.
constexpr std::string_view kUnlit = "KHR_materials_unlit";
/// Moves, turns and scales the coordinates that a texture reads, as a modelling tool writes its mapping of a texture,
/// and may name another set of them.
constexpr std::string_view kTextureTransform = "KHR_texture_transform";
/// The extensions that the reader reads; what any other adds to a file is passed over.
constexpr std::string_view kReadExtensions[] = {kQuantization, kEmissiveStrength, kUnlit, kTextureTransform};
/// The extensions that add only what the reader reads nothing of, wherever the file comes from: a file that says it
/// needs one still reads, without what it adds, as one that only uses it. A modelling tool marks its lights as needed.
constexpr std::string_view kPassedOverExtensions[] = {"KHR_lights_punctual"};
/// The members that the reader passes over wherever they stand, which are left out of the parsed text. What an
/// extension adds stands under the name of the extension in an `extensions` member, which is left out whole unless
/// the file declares an extension whose members are read (`kExtensionsWithMembers`): then the text is parsed again
/// with the names of the other extensions that the file declares in its lists (which name every extension that it
/// uses) skipped in place of "extensions", so that the `extensions` members keep the objects of the read extensions
/// alone, which `ReadMaterials` finds by their names.
constexpr std::string_view kUnreadMembers[] = {"extras", "extensions"};
/// The read extensions that add members where they stand.
constexpr std::string_view kExtensionsWithMembers[] = {kEmissiveStrength, kUnlit, kTextureTransform};
/// The sets of texture coordinates that a material's textures may be drawn with, from TEXCOORD_0 on.
constexpr int kReadUvSets = 2;

std::uint32_t ReadWord(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i) {
        word = (word << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return word;
}

std::string Count(std::int64_t count, const char* things) {
    return std::to_string(count) + " " + things;
}

/// The text and the binary chunk of a `.glb` container, or the text of a `.gltf` file.
struct Container {
    std::string_view text;
    std::optional<std::string_view> binary;
};

/// Refuses a text longer than `maxTextBytes` before any of it is parsed.
Container OpenContainer(std::string_view bytes, std::int64_t maxTextBytes) {
    if (bytes.size() < 4 || ReadWord(bytes, 0) != kBinaryMagic) {
        if (static_cast<std::int64_t>(bytes.size()) > maxTextBytes) {
            throw Error("the file's text has " + Count(bytes.size(), "bytes") + ", more than the limit of " +
                        Count(maxTextBytes, "bytes"));
        }
        return {bytes, std::nullopt};
    }
    if (bytes.size() < 12) {
        throw Error("the file is cut short");
    }
    if (const std::uint32_t version = ReadWord(bytes, 4); version != 2) {
        throw Error("the file is of version " + std::to_string(version) + ", not 2");
    }
    const std::uint64_t length = ReadWord(bytes, 8);
    if (length > bytes.size()) {
        throw Error("the file says it has " + Count(length, "bytes") + " but has " + Count(bytes.size(), "bytes"));
    }
    Container container;
    bool hasText = false;
    for (std::uint64_t at = 12; at < length;) {
        if (length - at < 8) {
            throw Error("the file is cut short");
        }
        const std::uint64_t chunkLength = ReadWord(bytes, at);
        const std::uint32_t type = ReadWord(bytes, at + 4);
        if (!hasText && type == kJsonChunk && static_cast<std::int64_t>(chunkLength) > maxTextBytes) {
            throw Error("the file says that its text has " + Count(chunkLength, "bytes") + ", more than the limit of " +
                        Count(maxTextBytes, "bytes"));
        }
        if (chunkLength > length - at - 8) {
            throw Error("a chunk at byte " + std::to_string(at) + " runs past the end of the file");
        }
        const std::string_view chunk = bytes.substr(at + 8, chunkLength);
        if (!hasText) {
            if (type != kJsonChunk) {
                throw Error("the file does not begin with its text");
            }
            container.text = chunk;
            hasText = true;
        } else if (type == kBinaryChunk && !container.binary) {
            container.binary = chunk;
        }
        at += 8 + chunkLength;
    }
    if (!hasText) {
        throw Error("the file has no text");
    }
    return container;
}

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+' || c == '-')
        return 62;
    if (c == '/' || c == '_')
        return 63;
    return -1;
}

std::string DecodeBase64(std::string_view text) {
    while (!text.empty() && text.back() == '=') {
        text.remove_suffix(1);
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int digit = Base64Digit(c);
        if (digit < 0) {
            throw Error("the embedded data is not base64");
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(digit);
        if ((count += 6) >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return bytes;
}

std::optional<std::string> DecodeDataUri(const std::string& uri) {
    if (!uri.starts_with("data:")) {
        return std::nullopt;
    }
    const std::size_t comma = uri.find(',');
    if (comma == std::string::npos || !std::string_view(uri).substr(0, comma).ends_with(";base64")) {
        throw Error("embedded data must be base64");
    }
    return DecodeBase64(std::string_view(uri).substr(comma + 1));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// A path relative to the model's folder, with its %-escapes undone.
std::string DecodePath(const std::string& uri) {
    std::string path;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        const int high = i + 2 < uri.size() ? HexDigit(uri[i + 1]) : -1;
        const int low = i + 2 < uri.size() ? HexDigit(uri[i + 2]) : -1;
        if (uri[i] == '%' && high >= 0 && low >= 0) {
            path.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            path.push_back(uri[i]);
        }
    }
    return path;
}

static_assert(sizeof(std::array<std::uint16_t, 4>) == 4 * sizeof(std::uint16_t),
              "a vertex's joints are copied as a row");

/// How many elements `FillInBlocks` makes at a time.
constexpr std::int64_t kFillBlock = 256;
/// As many corners, in whole triangles.
constexpr std::int64_t kCornerBlock = 3 * kFillBlock;

/// Runs `each(first, end)` for the elements from `first` to before `end` of each block of `count` in turn.
template <std::int64_t kBlock = kFillBlock, class Each>
void EachBlock(std::int64_t count, Each&& each) {
    for (std::int64_t first = 0; first < count; first += kBlock) {
        each(first, std::min(count, first + kBlock));
    }
}

/// Fills `list` with `count` elements a block at a time, where `fill(first, end, to)` writes those from `first` to
/// before `end` at `to`, in the list's own room, so that a loop that works on several at once makes them there. Each
/// block joins the list just before it is filled, so that its zeros are written where the cache holds them for the
/// elements that follow: a list sized whole first has lost its zeros from the cache by then, which took a sixth of the
/// read of a large mesh; a block made apart and then copied into the list was read back as it had just been written,
/// which took a twelfth; and a list that grows element by element looks at its room for each. Elements made one at a
/// time go in with `AppendMade`, without the zeros.
template <std::int64_t kBlock = kFillBlock, class T, class Fill>
void FillInBlocks(std::vector<T>& list, std::int64_t count, Fill&& fill) {
    list.reserve(list.size() + count);
    EachBlock<kBlock>(count, [&](std::int64_t first, std::int64_t end) {
        const std::size_t at = list.size();
        list.resize(at + (end - first));
        fill(first, end, list.data() + at);
    });
}

/// The elements that `make(i)` makes for each `i` from a first to before an end, as a range that a list takes in whole.
template <class Make>
class Made {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::invoke_result_t<const Make&, std::int64_t>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = value_type;

    Made(const Make& make, std::int64_t at) : make(make), at(at) {}

    value_type operator*() const { return make(at); }
    Made& operator++() {
        ++at;
        return *this;
    }
    Made operator++(int) {
        Made before = *this;
        ++at;
        return before;
    }
    bool operator==(const Made& other) const { return at == other.at; }

private:
    Make make;
    std::int64_t at;
};

/// Adds `make(i)` for each `i` from `first` to before `end` to the end of `list`, each made where it stays, in one
/// pass: a list made longer first writes zeros there, which cost the texture coordinates and the colours of a large
/// mesh a fifteenth of its read.
template <class T, class Make>
void AppendMade(std::vector<T>& list, std::int64_t first, std::int64_t end, const Make& make) {
    list.insert(list.end(), Made<Make>(make, first), Made<Make>(make, end));
}

/// Whether the two are the same to the bit, a component at a time: compared as bytes, the bounds just worked out were
/// read back before they had reached the cache whole, which took a twentieth of the read of a large mesh.
std::uint32_t BitsApart(Vector3 a, Vector3 b) {
    const auto apart = [](float x, float y) {
        return std::bit_cast<std::uint32_t>(x) ^ std::bit_cast<std::uint32_t>(y);
    };
    return apart(a.x, b.x) | apart(a.y, b.y) | apart(a.z, b.z);
}
bool SameBits(Vector3 a, Vector3 b) {
    return BitsApart(a, b) == 0;
}
bool SameBits(const Bounds& a, const Bounds& b) {
    return (BitsApart(a.center, b.center) | BitsApart(a.extents, b.extents)) == 0;
}

/// The lowest and the highest of each component of some positions, and whether every number of them is finite, found as
/// they are mirrored into their list. Four positions are taken at once, as twelve numbers side by side whose place
/// tells their component (x y z x y z ...), so that each step works on three registers' worth of numbers; the places of
/// a component are brought together once all are taken.
class Extremes {
public:
    /// Mirrors the `count` positions at `from`, each three floats, into `to`, and takes them in. `from` may be `to`.
    void MirrorInto(const char* from, std::int64_t count, Vector3* to) {
        // The sign of each x.
        constexpr std::uint32_t kX = 0x80000000;
        constexpr std::array<std::uint32_t, 12> kMirror = {kX, 0, 0, kX, 0, 0, kX, 0, 0, kX, 0, 0};
        // Held apart from the members, which the compiler reckons may change with what is written to `to`.
        std::array<float, 12> lowest = lows, highest = highs, unusable = offFinite;
        const auto take = [&](std::array<float, 12>& four) {
            for (int j = 0; j < 12; ++j) {
                const float value = std::bit_cast<float>(std::bit_cast<std::uint32_t>(four[j]) ^ kMirror[j]);
                lowest[j] = Math::Min(lowest[j], value);
                // As a point's upper corner is: without a negative zero.
                highest[j] = Math::Max(highest[j], value + 0.0f);
                // A finite number less itself is 0, and anything else NaN, which stays in the sum.
                unusable[j] += value - value;
                four[j] = value;
            }
        };
        std::int64_t k = 0;
        for (; k + 4 <= count; k += 4) {
            std::array<float, 12> four;
            std::memcpy(four.data(), from + sizeof(Vector3) * k, sizeof four);
            take(four);
            std::memcpy(static_cast<void*>(to + k), four.data(), sizeof four);
        }
        if (const std::int64_t left = count - k; left > 0) {
            // The last ones, with the last in the places of those missing, which changes nothing that is found.
            std::array<float, 12> four;
            for (std::int64_t p = 0; p < 4; ++p) {
                std::memcpy(&four[3 * p], from + sizeof(Vector3) * (k + std::min(p, left - 1)), sizeof(Vector3));
            }
            take(four);
            std::memcpy(static_cast<void*>(to + k), four.data(), left * sizeof(Vector3));
        }
        lows = lowest;
        highs = highest;
        offFinite = unusable;
    }

    bool AllFinite() const {
        return std::ranges::all_of(offFinite, [](float sum) { return sum == 0; });
    }
    /// Of the positions' lower corners, which are the positions.
    std::array<float, 3> Lowest() const { return Fold(lows, Math::Min); }
    /// Of the positions' upper corners.
    std::array<float, 3> Highest() const { return Fold(highs, Math::Max); }

private:
    static std::array<float, 3> Fold(const std::array<float, 12>& places, float (*pick)(float, float)) {
        std::array<float, 3> components;
        for (int c = 0; c < 3; ++c) {
            components[c] = pick(pick(places[c], places[c + 3]), pick(places[c + 6], places[c + 9]));
        }
        return components;
    }

    std::array<float, 12> lows = Filled(Math::kInfinity);
    std::array<float, 12> highs = Filled(-Math::kInfinity);
    std::array<float, 12> offFinite = Filled(0);

    static constexpr std::array<float, 12> Filled(float value) {
        std::array<float, 12> places;
        places.fill(value);
        return places;
    }
};

/// The bounds that encapsulating each position in turn makes, worked out a run of positions at a time as they are
/// read. Encapsulating works the centre and the extents out anew from the corners each time, and rounds each time, so
/// that a position within the bounds may still change them; but once working them out from their own corners leaves
/// them as they are, a position that leaves the corners as they are leaves the bounds so too, and is passed over. The
/// others are encapsulated, so that the bounds come out to the bit as they do from encapsulating every position.
class BoundsOfPositions {
public:
    /// Mirrors the `count` positions at `from`, each three floats, into `to`, and takes them in; false where a number
    /// of them is not finite. `from` may be `to`.
    bool MirrorIn(const char* from, std::int64_t count, Vector3* to) {
        for (std::int64_t first = 0; first < count; first += kRun) {
            const std::int64_t end = std::min(count, first + kRun);
            Extremes extremes;
            extremes.MirrorInto(from + sizeof(Vector3) * first, end - first, to + first);
            if (!extremes.AllFinite()) {
                return false;
            }
            // Most runs lie within the bounds once they are settled, which their extremes tell without a branch for
            // each position.
            if (settled && HoldsAll(extremes)) {
                continue;
            }
            for (std::int64_t k = first; k < end; ++k) {
                const Vector3 position = to[k];
                if (!started) {
                    bounds = Bounds(position, Vector3::Zero());
                    started = true;
                } else if (settled && LeavesAsTheyAre(position)) {
                    continue;
                }
                bounds.Encapsulate(position);
                low = bounds.Min();
                high = bounds.Max();
                settled = SameBits(Bounds::FromMinMax(low, high), bounds);
            }
        }
        return true;
    }

    const Bounds& Result() const { return bounds; }

private:
    static constexpr std::int64_t kRun = 64;

    /// Whether encapsulating `position` would work the bounds out from the corners that they have.
    bool LeavesAsTheyAre(Vector3 position) const {
        const Bounds point(position, Vector3::Zero());
        return SameBits(Vector3::Min(low, point.Min()), low) && SameBits(Vector3::Max(high, point.Max()), high);
    }

    /// Whether every position whose extremes these are leaves the corners as they are, by the test of
    /// `LeavesAsTheyAre`: where none lies beyond a corner, the lower of a corner and a component is the corner, but
    /// where the two are equal and of other bits, which only zero and negative zero are; and so too the higher.
    bool HoldsAll(const Extremes& extremes) const {
        // The corners' numbers as plain numbers: a vector's component, reached by its index, is a call.
        const float lows[] = {low.x, low.y, low.z}, highs[] = {high.x, high.y, high.z};
        const std::array<float, 3> lowest = extremes.Lowest(), highest = extremes.Highest();
        bool held = true;
        for (int c = 0; c < 3; ++c) {
            const bool keepsLow = lows[c] < lowest[c] || (lows[c] == lowest[c] && lows[c] != 0);
            const bool keepsHigh = highest[c] < highs[c] || (highest[c] == highs[c] && highs[c] != 0);
            held = held && keepsLow && keepsHigh;
        }
        return held;
    }

    Bounds bounds;
    Vector3 low, high;
    bool started = false;
    bool settled = false;
};

/// The vector at `from` (x y z) as `Vector3::Normalized` makes it of the vector mirrored, written at `to`, which may
/// be `from`.
void NormalizeMirroredOne(const char* from, float* to) {
    std::array<float, 3> v;
    std::memcpy(v.data(), from, sizeof v);
    const float x = -v[0], y = v[1], z = v[2];
    const float length = std::sqrt(x * x + y * y + z * z);
    const bool usable = length > kVectorTolerance;
    to[0] = usable ? x / length : 0.0f;
    to[1] = usable ? y / length : 0.0f;
    to[2] = usable ? z / length : 0.0f;
}

#if defined(__SSE2__)
/// The four vectors at `from` (x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3) as `NormalizeMirroredOne` makes each, written
/// at `v`, which may be `from`, four at a time in SSE2 registers. A square root and a division are rounded as they are
/// one number at a time, and the squares are added in the same order, so that every bit comes out the same. The
/// compiler leaves the plain loop scalar, since `std::sqrt` may set errno and the numbers lie three to a vector.
/// Against `NormalizeMirroredOne` for every vector, the form that a machine without SSE2 takes, the release build's
/// `ModelLoad` took 0.865-0.910 ms rather than 1.07-1.12 (medians of 5, three pairs in turn, load 10 to 15) and 25.25
/// million instructions rather than 28.39: `valgrind --tool=callgrind '--toggle-collect=*ReadModel*'
/// build/release/qarn-bench --benchmark_filter='^ModelLoad$'
/// --benchmark_min_time=0.0001`, and the times from `--benchmark_repetitions=5`.
void NormalizeMirroredFour(const char* from, float* v) {
    const float* const in = reinterpret_cast<const float*>(from);
    // The x of the four vectors lie in lanes 0 and 3 of the first register, 2 of the second and 1 of the third.
    const __m128 a = _mm_xor_ps(_mm_loadu_ps(in), _mm_setr_ps(-0.0f, 0.0f, 0.0f, -0.0f));
    const __m128 b = _mm_xor_ps(_mm_loadu_ps(in + 4), _mm_setr_ps(0.0f, 0.0f, -0.0f, 0.0f));
    const __m128 c = _mm_xor_ps(_mm_loadu_ps(in + 8), _mm_setr_ps(0.0f, -0.0f, 0.0f, 0.0f));
    const __m128 aa = _mm_mul_ps(a, a), bb = _mm_mul_ps(b, b), cc = _mm_mul_ps(c, c);
    // The squares of the four x, of the four y and of the four z, each in a register of its own.
    const __m128 xs = _mm_shuffle_ps(aa, _mm_shuffle_ps(bb, cc, _MM_SHUFFLE(1, 1, 2, 2)), _MM_SHUFFLE(2, 0, 3, 0));
    const __m128 ys = _mm_shuffle_ps(_mm_shuffle_ps(aa, bb, _MM_SHUFFLE(0, 0, 1, 1)),
                                     _mm_shuffle_ps(bb, cc, _MM_SHUFFLE(2, 2, 3, 3)), _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 zs = _mm_shuffle_ps(_mm_shuffle_ps(aa, bb, _MM_SHUFFLE(1, 1, 2, 2)), cc, _MM_SHUFFLE(3, 0, 2, 0));
    const __m128 squares = _mm_add_ps(_mm_add_ps(xs, ys), zs);
    // Of length 1 exactly, a vector divided by its length is itself, to the bit. Four such in a row are a quarter to
    // three eighths of the fours of the modelling tool's exports in the tree, and all of those of the examples'
    // characters.
    if (_mm_movemask_ps(_mm_cmpeq_ps(squares, _mm_set1_ps(1.0f))) == 0b1111) {
        _mm_storeu_ps(v, a);
        _mm_storeu_ps(v + 4, b);
        _mm_storeu_ps(v + 8, c);
        return;
    }
    const __m128 lengths = _mm_sqrt_ps(squares);
    // Each length where its vector's numbers lie: 0 0 0 1 | 1 1 2 2 | 2 3 3 3.
    const __m128 la = _mm_shuffle_ps(lengths, lengths, _MM_SHUFFLE(1, 0, 0, 0));
    const __m128 lb = _mm_shuffle_ps(lengths, lengths, _MM_SHUFFLE(2, 2, 1, 1));
    const __m128 lc = _mm_shuffle_ps(lengths, lengths, _MM_SHUFFLE(3, 3, 3, 2));
    // Divided whatever the length, and then kept where the length is over the tolerance: else zero.
    const __m128 tolerance = _mm_set1_ps(kVectorTolerance);
    _mm_storeu_ps(v, _mm_and_ps(_mm_div_ps(a, la), _mm_cmpgt_ps(la, tolerance)));
    _mm_storeu_ps(v + 4, _mm_and_ps(_mm_div_ps(b, lb), _mm_cmpgt_ps(lb, tolerance)));
    _mm_storeu_ps(v + 8, _mm_and_ps(_mm_div_ps(c, lc), _mm_cmpgt_ps(lc, tolerance)));
}
#endif

/// Each of the first `count` vectors at `from`, which lie one after another as in a list of them (x y z x y z ...), as
/// `NormalizeMirroredOne` makes it, written at `to`, which may be `from`. They are worked on as they lie: taken apart
/// into a row of each component, they were read from the file one number at a time.
void NormalizeMirrored(const char* from, std::int64_t count, float* to) {
    std::int64_t k = 0;
#if defined(__SSE2__)
    for (; k + 4 <= count; k += 4) {
        NormalizeMirroredFour(from + sizeof(Vector3) * k, to + 3 * k);
    }
#endif
    for (; k < count; ++k) {
        NormalizeMirroredOne(from + sizeof(Vector3) * k, to + 3 * k);
    }
}

/// Where an accessor's elements lie. Without a view, they are all zero.
struct Accessor {
    const char* data = nullptr;
    std::int64_t count = 0;
    int components = 1;
    int componentType = kFloat;
    std::int64_t stride = 0;
    bool normalized = false;

    double Raw(std::int64_t element, int component) const {
        if (!data) {
            return 0;
        }
        const char* at = data + element * stride;
        switch (componentType) {
            case kByte:
                return static_cast<std::int8_t>(at[component]);
            case kUnsignedByte:
                return static_cast<std::uint8_t>(at[component]);
            case kShort:
                return Load<std::int16_t>(at + 2 * component);
            case kUnsignedShort:
                return Load<std::uint16_t>(at + 2 * component);
            case kUnsignedInt:
                return Load<std::uint32_t>(at + 4 * component);
            default:
                return Load<float>(at + 4 * component);
        }
    }

    float Float(std::int64_t element, int component) const {
        const double raw = Raw(element, component);
        if (!normalized) {
            return static_cast<float>(raw);
        }
        switch (componentType) {
            case kByte:
                return std::max(static_cast<float>(raw / 127), -1.0f);
            case kUnsignedByte:
                return static_cast<float>(raw / 255);
            case kShort:
                return std::max(static_cast<float>(raw / 32767), -1.0f);
            case kUnsignedShort:
                return static_cast<float>(raw / 65535);
            default:
                return static_cast<float>(raw);
        }
    }

    Vector4 Vector(std::int64_t element) const {
        Vector4 v;
        for (int c = 0; c < std::min(components, 4); ++c) {
            v[c] = Float(element, c);
        }
        return v;
    }

    /// Whether each element is `count` floats, with the next element just after them.
    bool FloatsSideBySide(int count) const {
        return componentType == kFloat && data && stride == static_cast<std::int64_t>(sizeof(float)) * count;
    }

    /// The first N components of an element, as `Float` reads them one by one; a float is copied as it is, which is
    /// what `Float` makes of it too.
    template <int N>
    std::array<float, N> Floats(std::int64_t element) const {
        std::array<float, N> values{};
        if (componentType == kFloat && data) {
            std::memcpy(values.data(), data + element * stride, sizeof values);
        } else {
            for (int c = 0; c < N; ++c) {
                values[c] = Float(element, c);
            }
        }
        return values;
    }

    /// The first N components of an element as whole numbers, as `Raw` reads them one by one.
    template <int N>
    std::array<std::uint16_t, N> Wholes(std::int64_t element) const {
        std::array<std::uint16_t, N> values{};
        if (data && (componentType == kUnsignedByte || componentType == kUnsignedShort)) {
            const char* at = data + element * stride;
            for (int c = 0; c < N; ++c) {
                values[c] =
                    componentType == kUnsignedByte ? static_cast<std::uint8_t>(at[c]) : Load<std::uint16_t>(at + 2 * c);
            }
        } else {
            for (int c = 0; c < N; ++c) {
                values[c] = static_cast<std::uint16_t>(Raw(element, c));
            }
        }
        return values;
    }

    /// The first N components of each element from `first` to before `end`, as `Floats` reads them, handed to
    /// `use(element, values)`. The kind of number is looked at once for them all, rather than for each element.
    template <int N, class Use>
    void EachFloats(std::int64_t first, std::int64_t end, Use&& use) const {
        if (FloatsSideBySide(N)) {
            // Side by side, the loop's step is known, and the compiler works it on several at once.
            for (std::int64_t i = first; i < end; ++i) {
                std::array<float, N> values;
                std::memcpy(values.data(), data + i * sizeof values, sizeof values);
                use(i, values);
            }
        } else if (componentType == kFloat && data) {
            for (std::int64_t i = first; i < end; ++i) {
                std::array<float, N> values;
                std::memcpy(values.data(), data + i * stride, sizeof values);
                use(i, values);
            }
        } else {
            for (std::int64_t i = first; i < end; ++i) {
                use(i, Floats<N>(i));
            }
        }
    }

    /// The first N components of each element from `first` to before `end`, as `Floats` reads them and as
    /// `change(value)` makes each, written to `to` one element after another: where the file keeps them side by side
    /// too, in one loop over them all, which works on several at once.
    template <int N, class Change>
    void FloatsInRow(std::int64_t first, std::int64_t end, float* to, Change&& change) const {
        if (FloatsSideBySide(N)) {
            const char* const bytes = data + first * stride;
            for (std::int64_t j = 0; j < N * (end - first); ++j) {
                to[j] = change(Load<float>(bytes + sizeof(float) * j));
            }
        } else {
            EachFloats<N>(first, end, [&](std::int64_t i, std::array<float, N> values) {
                for (int c = 0; c < N; ++c) {
                    to[N * (i - first) + c] = change(values[c]);
                }
            });
        }
    }

    /// Adds `make(values)` to `list` for each element from `first` to before `end`, of its first N components as
    /// `Floats` reads them. The kind of number is looked at once for them all, rather than for each element.
    template <int N, class T, class Make>
    void AppendFloats(std::vector<T>& list, std::int64_t first, std::int64_t end, Make&& make) const {
        // Held apart from the accessor, which the compiler reckons may change with what is written to the list.
        const char* const bytes = data;
        const auto at = [make](const char* element) {
            std::array<float, N> values;
            std::memcpy(values.data(), element, sizeof values);
            return make(values);
        };
        if (FloatsSideBySide(N)) {
            // Side by side, the loop's step is known, and the compiler works it on several at once.
            AppendMade(list, first, end, [at, bytes](std::int64_t i) { return at(bytes + i * sizeof(float) * N); });
        } else if (componentType == kFloat && data) {
            AppendMade(list, first, end, [at, bytes, step = stride](std::int64_t i) { return at(bytes + i * step); });
        } else {
            AppendMade(list, first, end, [this, make](std::int64_t i) { return make(Floats<N>(i)); });
        }
    }

    /// The first N components of each element from `first` to before `end`, as `Wholes` reads them, handed to
    /// `use(element, values)`.
    template <int N, class Use>
    void EachWholes(std::int64_t first, std::int64_t end, Use&& use) const {
        // Held apart from the accessor, which the compiler reckons may change with what `use` writes.
        const char* const bytes = data;
        const auto each = [&]<class T>(T) {
            WithStep<sizeof(T) * N>([&](auto step) {
                for (std::int64_t i = first; i < end; ++i) {
                    std::array<std::uint16_t, N> values;
                    for (int c = 0; c < N; ++c) {
                        values[c] = Load<T>(bytes + i * step + sizeof(T) * c);
                    }
                    use(i, values);
                }
            });
        };
        if (data && componentType == kUnsignedByte) {
            each(std::uint8_t{});
        } else if (data && componentType == kUnsignedShort) {
            each(std::uint16_t{});
        } else {
            for (std::int64_t i = first; i < end; ++i) {
                use(i, Wholes<N>(i));
            }
        }
    }

    /// The first N components of each element from `first` to before `end`, as `Wholes` reads them, written to `to`
    /// one element after another. Side by side in the file, they are read as one row of numbers, several at a time.
    template <int N>
    void WholesInRow(std::int64_t first, std::int64_t end, std::uint16_t* to) const {
        // Held apart from the accessor, which the compiler reckons may change with what is written to `to`.
        const char* const bytes = data;
        const auto row = [&]<class T>(T) {
            for (std::int64_t k = 0; k < N * (end - first); ++k) {
                to[k] = Load<T>(bytes + (N * first + k) * sizeof(T));
            }
        };
        if (data && componentType == kUnsignedByte && stride == N) {
            row(std::uint8_t{});
        } else if (data && componentType == kUnsignedShort && stride == 2 * N) {
            row(std::uint16_t{});
        } else {
            EachWholes<N>(first, end, [&](std::int64_t i, std::array<std::uint16_t, N> values) {
                std::ranges::copy(values, to + N * (i - first));
            });
        }
    }

    /// The first component of each element from `first` to before `end` as a whole number, as `Raw` reads it, handed to
    /// `use(element, number)`.
    template <class Use>
    void EachWhole(std::int64_t first, std::int64_t end, Use&& use) const {
        // Held apart from the accessor, which the compiler reckons may change with what `use` writes.
        const char* const bytes = data;
        const auto each = [&]<class T>(T) {
            // Side by side, as indices mostly are, the loop's step is known, and the compiler works it on several at
            // once.
            WithStep<sizeof(T)>([&](auto step) {
                for (std::int64_t i = first; i < end; ++i) {
                    use(i, static_cast<std::uint32_t>(Load<T>(bytes + i * step)));
                }
            });
        };
        if (!data) {
            for (std::int64_t i = first; i < end; ++i) {
                use(i, std::uint32_t{0});
            }
        } else if (componentType == kUnsignedByte) {
            each(std::uint8_t{});
        } else if (componentType == kUnsignedShort) {
            each(std::uint16_t{});
        } else if (componentType == kUnsignedInt) {
            each(std::uint32_t{});
        } else {
            for (std::int64_t i = first; i < end; ++i) {
                use(i, static_cast<std::uint32_t>(Raw(i, 0)));
            }
        }
    }

    /// Runs `walk(step)` with the step in bytes from one element to the next: where the elements lie side by side, as
    /// they mostly do, a step of `SideBySide` that the compiler knows, so that it works the loop on several at once;
    /// else the stride.
    template <std::int64_t SideBySide, class Walk>
    void WithStep(Walk&& walk) const {
        if (stride == SideBySide) {
            walk(std::integral_constant<std::int64_t, SideBySide>{});
        } else {
            walk(stride);
        }
    }

    template <class T>
    static T Load(const char* at) {
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
};

int ComponentBytes(int type) {
    switch (type) {
        case kByte:
        case kUnsignedByte:
            return 1;
        case kShort:
        case kUnsignedShort:
            return 2;
        case kUnsignedInt:
        case kFloat:
            return 4;
        default:
            return 0;
    }
}

int ComponentsOf(const std::string& type) {
    static const std::pair<const char*, int> kTypes[] = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4},
                                                         {"MAT2", 4},   {"MAT3", 9}, {"MAT4", 16}};
    for (const auto& [name, components] : kTypes) {
        if (type == name) {
            return components;
        }
    }
    return 0;
}

/// Mirrors x, to go from the file's right-handed axes to the engine's left-handed ones.
Vector3 Mirrored(Vector3 v) {
    return {-v.x, v.y, v.z};
}
Quaternion Mirrored(Quaternion q) {
    return {q.x, -q.y, -q.z, q.w};
}
Matrix4 Mirrored(Matrix4 m) {
    for (int i = 0; i < 4; ++i) {
        if (i != 0) {
            m(0, i) = -m(0, i);
            m(i, 0) = -m(i, 0);
        }
    }
    return m;
}

/// A key's value, or a cubic spline's tangent, in the engine's axes. A scale is the same in both, as a node's own is.
Vector4 MirroredKey(AnimatedProperty property, Vector4 v) {
    switch (property) {
        case AnimatedProperty::Position:
            return {-v.x, v.y, v.z, 0};
        case AnimatedProperty::Rotation:
            return {v.x, -v.y, -v.z, v.w};
        case AnimatedProperty::Scale:
            return {v.x, v.y, v.z, 0};
        case AnimatedProperty::MorphWeight:
            break;
    }
    return v;
}

Quaternion Normalized(Quaternion q) {
    const float length = std::sqrt(Quaternion::Dot(q, q));
    return length > 0 && std::isfinite(length) ? Quaternion(q.x / length, q.y / length, q.z / length, q.w / length)
                                               : Quaternion();
}

/// Reads the whole file into the engine's terms, refusing what does not hold together.
class Reader {
public:
    Reader(std::string_view bytes, const ModelSources& sources, const ModelLimits& limits)
        : sources(sources), limits(limits) {
        if (static_cast<std::int64_t>(bytes.size()) > limits.maxBytes) {
            throw Error("the file has " + Count(bytes.size(), "bytes") + ", more than the limit of " +
                        Count(limits.maxBytes, "bytes"));
        }
        const Container container = OpenContainer(bytes, limits.maxTextBytes);
        text = container.text;
        binary = container.binary;
        // Nothing reads what a file keeps in its extras, nor what most extensions add where they stand (those that
        // add what is read are parsed again once the file is known to declare them), and either may come to more
        // than the rest of the text: parsed, the text of an 80 MB file of extras took 1.5 GB.
        root = std::make_unique<Json>(Json::Parse(container.text, kUnreadMembers, [&](const JsonWarning& warning) {
            if (sources.warn) {
                sources.warn("line " + ToString(warning.line) + ", column " + ToString(warning.column) + ": " +
                             warning.reason);
            }
        }));
    }

    Ref<ModelAsset> Read() {
        CheckVersion();
        WarnOfUnknownProperties(*root, [&](const Json& where, const std::string& reason) { Warn(where, reason); });
        CheckExtensions();
        WarnOfUndeclaredExtensions();
        ParseWithReadExtensions();
        ReadBuffers();
        ReadViews();
        ReadMaterials();
        ReadMeshes();
        ReadNodes();
        ReadSkins();
        CheckSkinnedMeshes();
        ReadAnimations();
        return Make<ModelAsset>(std::move(model));
    }

private:
    /// Each top-level list is split into its items once.
    const std::vector<Json>& ListAt(const std::string& key) {
        for (const auto& [name, items] : lists) {
            if (name == key) {
                return items;
            }
        }
        const auto list = root->Find(key);
        return lists.emplace_back(key, list ? list->Items() : std::vector<Json>()).second;
    }

    static int IndexIn(const Json& json, std::size_t count, const char* things) {
        const int index = json.Int();
        if (index < 0 || static_cast<std::size_t>(index) >= count) {
            json.Fail("there is no " + std::string(things) + " " + std::to_string(index));
        }
        return index;
    }

    static std::optional<int> OptionalIndex(const Json& json, const std::string& key, std::size_t count,
                                            const char* things) {
        const auto value = json.Find(key);
        return value ? std::optional(IndexIn(*value, count, things)) : std::nullopt;
    }

    static std::int64_t NonNegative(const Json& json, const std::string& key, std::int64_t otherwise = 0) {
        const auto value = json.Find(key);
        if (!value) {
            return otherwise;
        }
        const int number = value->Int();
        if (number < 0) {
            value->Fail("expected a number of at least 0");
        }
        return number;
    }

    template <std::size_t N>
    static std::array<float, N> Floats(const Json& json, const std::string& key, std::array<float, N> otherwise) {
        const auto value = json.Find(key);
        if (!value) {
            return otherwise;
        }
        const std::vector<Json> items = value->Items();
        if (items.size() != N) {
            value->Fail("expected " + Count(N, "numbers"));
        }
        std::array<float, N> numbers;
        for (std::size_t i = 0; i < N; ++i) {
            numbers[i] = items[i].Float();
        }
        return numbers;
    }

    void CheckVersion() {
        const Json version = root->At("asset").At("version");
        if (!version.Text().starts_with("2.")) {
            version.Fail("only version 2 is read");
        }
    }

    /// A file lists the extensions that it cannot be read without; those that it only uses may be passed over.
    void CheckExtensions() {
        const auto among = [](const auto& names, const Json& name) {
            return std::ranges::find(names, name.Text()) != std::end(names);
        };
        if (const auto required = root->Find("extensionsRequired")) {
            for (const Json& name : required->Items()) {
                if (!among(kReadExtensions, name) && !among(kPassedOverExtensions, name)) {
                    name.Fail("the file needs the extension " + name.Text() + ", which is not read");
                }
            }
        }
        if (const auto used = root->Find("extensionsUsed")) {
            for (const Json& name : used->Items()) {
                if (!among(kReadExtensions, name)) {
                    Warn(name, "the extension " + name.Text() + " is not read, so what it adds is not drawn");
                }
            }
        }
        quantized = Declares(kQuantization);
    }

    /// What a read extension adds is read only where the file declares the extension, as the format has it: one that
    /// a hand writes without naming it in `extensionsUsed` is drawn without, and told at the first place that the file
    /// writes it. The first parse left every extension out, so a text that names one of them is parsed again, keeping
    /// all but what stands in `extras`, whose keys are the file's own and may be any.
    void WarnOfUndeclaredExtensions() const {
        std::vector<std::string_view> undeclared;
        for (const std::string_view name : kExtensionsWithMembers) {
            if (!Declares(name) && text.find("\"" + std::string(name) + "\"") != std::string_view::npos) {
                undeclared.push_back(name);
            }
        }
        if (undeclared.empty() || !sources.warn) {
            return;
        }
        const std::string_view skipped[] = {"extras"};
        EachExtension(Json::Parse(text, skipped, [](const JsonWarning&) {}),
                      [&](const std::string& name, const Json& where) {
                          if (const auto named = std::ranges::find(undeclared, name); named != undeclared.end()) {
                              undeclared.erase(named);
                              Warn(where, "the file writes the extension " + name +
                                              " without naming it in extensionsUsed, so what it adds is not drawn");
                          }
                      });
    }

    /// Each member of each `extensions` object within `value`, in the order of the text.
    static void EachExtension(const Json& value, FunctionRef<void(const std::string& name, const Json& where)> visit) {
        if (value.IsArray()) {
            for (const Json& item : value.Items()) {
                EachExtension(item, visit);
            }
        } else if (value.IsObject()) {
            value.EachMember([&](const std::string& key, const Json& member) {
                if (key == "extensions" && member.IsObject()) {
                    member.EachMember(visit);
                }
                EachExtension(member, visit);
            });
        }
    }

    /// Parses the text again, keeping the members of the read extensions that add some, where the file declares one.
    /// What the first parse warned of is not told again.
    void ParseWithReadExtensions() {
        if (std::ranges::none_of(kExtensionsWithMembers, [&](std::string_view name) { return Declares(name); })) {
            return;
        }
        std::vector<std::string> declared;
        for (const char* key : {"extensionsUsed", "extensionsRequired"}) {
            if (const auto names = root->Find(key)) {
                for (const Json& name : names->Items()) {
                    if (name.IsText() &&
                        std::ranges::find(kExtensionsWithMembers, name.Text()) == std::end(kExtensionsWithMembers)) {
                        declared.push_back(name.Text());
                    }
                }
            }
        }
        std::vector<std::string_view> skipped = {"extras"};
        skipped.insert(skipped.end(), declared.begin(), declared.end());
        root = std::make_unique<Json>(Json::Parse(text, skipped, [](const JsonWarning&) {}));
    }

    bool Declares(std::string_view extension) const {
        for (const char* key : {"extensionsUsed", "extensionsRequired"}) {
            if (const auto names = root->Find(key)) {
                for (const Json& name : names->Items()) {
                    if (name.Text() == extension) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    void AddBytes(const Json& where, std::int64_t count) {
        totalBytes += count;
        if (totalBytes > limits.maxBytes) {
            where.Fail("the buffers hold more than the limit of " + Count(limits.maxBytes, "bytes"));
        }
    }

    void ReadBuffers() {
        const std::vector<Json>& list = ListAt("buffers");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& buffer = list[i];
            const std::int64_t length = NonNegative(buffer, "byteLength");
            std::string_view data;
            if (const auto uri = buffer.Find("uri")) {
                std::string bytes;
                uri->Blame([&] {
                    if (auto decoded = DecodeDataUri(uri->Text())) {
                        bytes = std::move(*decoded);
                    } else {
                        bytes = sources.readFile(DecodePath(uri->Text()));
                    }
                });
                AddBytes(buffer, static_cast<std::int64_t>(bytes.size()));
                data = owned.emplace_back(std::move(bytes));
            } else if (i == 0 && binary) {
                data = *binary;
            } else {
                buffer.Fail("the buffer has no data");
            }
            if (static_cast<std::int64_t>(data.size()) < length) {
                buffer.Fail("the buffer says it has " + Count(length, "bytes") + " but has " +
                            Count(data.size(), "bytes"));
            }
            buffers.push_back(data.substr(0, length));
        }
    }

    struct View {
        std::string_view bytes;
        std::int64_t stride = 0;
    };

    void ReadViews() {
        for (const Json& view : ListAt("bufferViews")) {
            const std::string_view buffer = buffers[IndexIn(view.At("buffer"), buffers.size(), "buffer")];
            const std::int64_t offset = NonNegative(view, "byteOffset");
            const std::int64_t length = NonNegative(view, "byteLength");
            if (offset + length > static_cast<std::int64_t>(buffer.size())) {
                view.Fail("the view runs past the end of its buffer of " + Count(buffer.size(), "bytes"));
            }
            const std::int64_t stride = NonNegative(view, "byteStride");
            if (view.Find("byteStride") && (stride < 4 || stride > 252 || stride % 4 != 0)) {
                view.At("byteStride").Fail("expected a multiple of 4 from 4 to 252");
            }
            views.push_back({buffer.substr(offset, length), stride});
        }
    }

    /// Checks that the accessor's elements lie within its view and are of one of the kinds given.
    Accessor Access(const Json& reference, std::initializer_list<const char*> types,
                    std::initializer_list<int> componentTypes, std::int64_t maxCount) {
        const std::vector<Json>& accessors = ListAt("accessors");
        const Json& json = accessors[IndexIn(reference, accessors.size(), "accessor")];
        Accessor accessor;
        const Json type = json.At("type");
        if (std::ranges::none_of(types, [&](const char* t) { return type.Text() == t; })) {
            std::string expected;
            for (const char* t : types) {
                expected += (expected.empty() ? "" : " or ") + std::string(t);
            }
            type.Fail("expected " + expected);
        }
        accessor.components = ComponentsOf(type.Text());
        const Json componentType = json.At("componentType");
        accessor.componentType = componentType.Int();
        if (std::ranges::find(componentTypes, accessor.componentType) == componentTypes.end()) {
            componentType.Fail("this kind of number is not read here");
        }
        json.Read("normalized", accessor.normalized);
        const Json count = json.At("count");
        accessor.count = count.Int();
        if (accessor.count < 1) {
            count.Fail("expected a count of at least 1");
        }
        if (accessor.count > maxCount) {
            json.Fail("the accessor has " + Count(accessor.count, "elements") + ", more than the limit of " +
                      std::to_string(maxCount));
        }
        const std::int64_t elementBytes = ComponentBytes(accessor.componentType) * accessor.components;
        if (const auto viewIndex = OptionalIndex(json, "bufferView", views.size(), "buffer view")) {
            const View& view = views[*viewIndex];
            accessor.stride = view.stride != 0 ? view.stride : elementBytes;
            if (accessor.stride < elementBytes) {
                json.Fail("its elements overlap in their view");
            }
            const std::int64_t offset = NonNegative(json, "byteOffset");
            if (accessor.count > 0 && offset + accessor.stride * (accessor.count - 1) + elementBytes >
                                          static_cast<std::int64_t>(view.bytes.size())) {
                json.Fail("the accessor runs past the end of its view of " + Count(view.bytes.size(), "bytes"));
            }
            accessor.data = view.bytes.data() + offset;
        }
        if (const auto sparse = json.Find("sparse")) {
            Unsparse(reference.Int(), *sparse, accessor, elementBytes);
        }
        return accessor;
    }

    /// Where a sparse accessor's elements lie, in a whole copy of them.
    struct SparseCopy {
        int accessor = 0;
        const char* data = nullptr;
    };

    /// Copies the elements of a sparse accessor, from its view or as zeros, and puts its changed elements in their
    /// places; an accessor that several primitives use is copied once.
    void Unsparse(int index, const Json& sparse, Accessor& accessor, std::int64_t elementBytes) {
        if (const auto copied = std::ranges::find(sparseCopies, index, &SparseCopy::accessor);
            copied != sparseCopies.end()) {
            accessor.data = copied->data;
            accessor.stride = elementBytes;
            return;
        }
        const Json countJson = sparse.At("count");
        const std::int64_t count = countJson.Int();
        if (count < 1 || count > accessor.count) {
            countJson.Fail("expected from 1 to " + Count(accessor.count, "changed elements") +
                           ", as many as the accessor has");
        }
        const Json indices = sparse.At("indices");
        const int indexType = indices.At("componentType").Int();
        if (indexType != kUnsignedByte && indexType != kUnsignedShort && indexType != kUnsignedInt) {
            indices.At("componentType").Fail("expected 5121, 5123 or 5125");
        }
        const Accessor places = SparseRun(indices, count, 1, indexType);
        const Accessor values = SparseRun(sparse.At("values"), count, accessor.components, accessor.componentType);
        AddBytes(sparse, accessor.count * elementBytes);
        std::string bytes(static_cast<std::size_t>(accessor.count * elementBytes), '\0');
        if (accessor.data) {
            for (std::int64_t i = 0; i < accessor.count; ++i) {
                std::memcpy(bytes.data() + i * elementBytes, accessor.data + i * accessor.stride, elementBytes);
            }
        }
        for (std::int64_t i = 0; i < count; ++i) {
            const auto place = static_cast<std::int64_t>(places.Raw(i, 0));
            if (place >= accessor.count) {
                indices.Fail("the changed element " + std::to_string(place) + " is past the accessor's " +
                             Count(accessor.count, "elements"));
            }
            std::memcpy(bytes.data() + place * elementBytes, values.data + i * elementBytes, elementBytes);
        }
        accessor.data = owned.emplace_back(std::move(bytes)).data();
        accessor.stride = elementBytes;
        sparseCopies.push_back({index, accessor.data});
    }

    /// The indices or the values of a sparse accessor, side by side in their view.
    Accessor SparseRun(const Json& json, std::int64_t count, int components, int componentType) {
        const View& view = views[IndexIn(json.At("bufferView"), views.size(), "buffer view")];
        const std::int64_t offset = NonNegative(json, "byteOffset");
        const std::int64_t bytes = count * components * ComponentBytes(componentType);
        if (offset + bytes > static_cast<std::int64_t>(view.bytes.size())) {
            json.Fail("they run past the end of their view of " + Count(view.bytes.size(), "bytes"));
        }
        return {.data = view.bytes.data() + offset,
                .count = count,
                .components = components,
                .componentType = componentType,
                .stride = components * ComponentBytes(componentType)};
    }

    /// A texture drawn with a set of texture coordinates that is not read would be drawn with the first.
    void CheckUvSet(const Json& textureInfo) const {
        int set = 0;
        textureInfo.Read("texCoord", set);
        if (set < 0 || set >= kReadUvSets) {
            Warn(textureInfo.At("texCoord"),
                 "the texture is drawn with the texture coordinates TEXCOORD_0, not with "
                 "TEXCOORD_" +
                     std::to_string(set));
        }
    }

    /// A file's texture is an image read through a sampler, as colours in sRGB (a base colour, an emission) or as
    /// numbers (normals, roughness, occlusion). Each way of reading an image gets a texture of its own: the image's
    /// own, where nothing else reads it otherwise, or a copy of its pixels. An image of a file of its own is shared
    /// with whatever else uses that file, so it is read as its file says unless a sampler or its colours say
    /// otherwise.
    Ref<Texture> TextureAt(const Json& reference, bool srgb) {
        const std::vector<Json>& textures = ListAt("textures");
        const int index = IndexIn(reference, textures.size(), "texture");
        const Json& texture = textures[index];
        if (readTextures.empty()) {
            readTextures.resize(textures.size());
        }
        Ref<Texture>& known = readTextures[index][srgb ? 1 : 0];
        if (known) {
            return known;
        }
        const auto source = texture.Find("source");
        if (!source) {
            texture.Fail("the texture has no image");
        }
        Image& image = ImageAt(*source);
        TextureSampling sampling = image.sampling;
        bool mipmaps = image.mipmaps;
        if (const auto sampler = OptionalIndex(texture, "sampler", ListAt("samplers").size(), "sampler")) {
            ReadSampler(ListAt("samplers")[*sampler], sampling, mipmaps);
        }
        const auto sameReading = [&](const Ref<Texture>& given) {
            return given->Sampling() == sampling && given->mipmaps == mipmaps && given->Srgb() == srgb;
        };
        Ref<Texture> read;
        if (const auto given = std::ranges::find_if(image.given, sameReading); given != image.given.end()) {
            read = *given;
        } else if (sameReading(image.loaded)) {
            // Left untouched, since a shared image may change its own reading later.
            read = image.loaded;
            image.given.push_back(read);
        } else {
            const bool copied = !(image.ours && image.given.empty());
            if (copied) {
                CountPixels(texture, image.loaded->Width(), image.loaded->Height());
            }
            read = copied ? image.loaded->Copy() : image.loaded;
            read->SetSampling(sampling);
            read->mipmaps = mipmaps;
            read->SetSrgb(srgb);
            image.given.push_back(read);
        }
        return known = read;
    }

    /// An image, and how it is read where no sampler says otherwise.
    struct Image {
        Ref<Texture> loaded;
        /// Decoded from the file itself, so that no one else reads it.
        bool ours = false;
        TextureSampling sampling;
        bool mipmaps = false;
        /// The textures of its pixels that the file's textures read, each in its own way.
        std::vector<Ref<Texture>> given;
    };

    Image& ImageAt(const Json& reference) {
        const std::vector<Json>& list = ListAt("images");
        const int index = IndexIn(reference, list.size(), "image");
        if (images.empty()) {
            images.resize(list.size());
        }
        Image& image = images[index];
        if (!image.loaded) {
            list[index].Blame([&] { LoadImage(list[index], image); });
            image.sampling = image.loaded->Sampling();
            image.mipmaps = image.loaded->mipmaps;
        }
        return image;
    }

    /// Counts the pixels of a texture that the file makes, and refuses the one that would take them past the limit.
    void CountPixels(const Json& where, std::int64_t width, std::int64_t height) {
        totalPixels += width * height;
        if (totalPixels > limits.maxPixels) {
            where.Fail("the textures of its images have more than the limit of " + Count(limits.maxPixels, "pixels"));
        }
    }

    void LoadImage(const Json& json, Image& image) {
        image.ours = true;
        const auto counted = [&](int width, int height) { CountPixels(json, width, height); };
        if (const auto uri = json.Find("uri")) {
            if (auto decoded = DecodeDataUri(uri->Text())) {
                image.loaded = DecodeImage(*decoded, counted);
                return;
            }
            image.ours = false;
            image.loaded = sources.loadTexture(DecodePath(uri->Text()));
            return;
        }
        const auto view = OptionalIndex(json, "bufferView", views.size(), "buffer view");
        if (!view) {
            json.Fail("the image has neither a file nor a view");
        }
        image.loaded = DecodeImage(std::string(views[*view].bytes), counted);
    }

    /// What a sampler leaves out stays as the image is read without one, but that its wraps repeat.
    static void ReadSampler(const Json& sampler, TextureSampling& sampling, bool& mipmaps) {
        constexpr int kNearest = 9728, kLinear = 9729, kNearestMipmapNearest = 9984, kLinearMipmapNearest = 9985,
                      kNearestMipmapLinear = 9986, kLinearMipmapLinear = 9987;
        constexpr int kClampToEdge = 33071, kMirroredRepeat = 33648;
        const auto wrap = [&](const char* key) {
            int mode = 0;
            sampler.Read(key, mode);
            return mode == kClampToEdge      ? TextureWrap::Clamp
                   : mode == kMirroredRepeat ? TextureWrap::Mirror
                                             : TextureWrap::Repeat;
        };
        sampling.wrapU = wrap("wrapS");
        sampling.wrapV = wrap("wrapT");
        int magnify = 0, minify = 0;
        sampler.Read("magFilter", magnify);
        sampler.Read("minFilter", minify);
        if (magnify == kNearest || magnify == kLinear) {
            sampling.magnify = magnify == kNearest ? TextureFilter::Point : TextureFilter::Bilinear;
        }
        if (minify == kNearest || minify == kLinear) {
            sampling.minify = minify == kNearest ? TextureFilter::Point : TextureFilter::Bilinear;
            mipmaps = false;
        } else if (minify >= kNearestMipmapNearest && minify <= kLinearMipmapLinear) {
            const bool smoothWithin = minify == kLinearMipmapNearest || minify == kLinearMipmapLinear;
            const bool smoothBetween = minify == kNearestMipmapLinear || minify == kLinearMipmapLinear;
            sampling.minify = smoothWithin ? TextureFilter::Bilinear : TextureFilter::Point;
            sampling.betweenLevels = smoothBetween ? TextureFilter::Bilinear : TextureFilter::Point;
            mipmaps = true;
        }
    }

    /// The properties of a material that one of its textures sets: the texture, the set of texture coordinates that
    /// it reads, and the rows of their transform.
    struct TextureSlot {
        const std::string& texture;
        const std::string& uv;
        const std::string& uvU;
        const std::string& uvV;
    };

    /// A material's texture, and the set of texture coordinates that it reads, moved, turned and scaled as its
    /// transform says. Two sets are drawn: a texture that names a later one reads the first.
    void ReadTexture(const Json& info, Ref<Material> material, const TextureSlot& slot, bool srgb = false) {
        const auto transform = ExtensionOf(info, kTextureTransform);
        // A transform's own set stands in place of the texture's.
        const Json& named = transform && transform->Find("texCoord") ? *transform : info;
        CheckUvSet(named);
        material->SetTexture(slot.texture, TextureAt(info.At("index"), srgb));
        const bool second = NonNegative(named, "texCoord") == 1;
        if (second) {
            material->SetInt(slot.uv, 1);
        }
        uvSetsRead.back()[second] = true;
        if (transform) {
            ReadTextureTransform(*transform, material, slot);
        }
    }

    /// The file's transform scales the coordinates, turns them by its rotation (counter-clockwise as the picture is
    /// seen) and then moves them by its offset, all with v running down the picture; the material's rows do the same
    /// where v runs up it, as the coordinates are read.
    static void ReadTextureTransform(const Json& transform, Ref<Material> material, const TextureSlot& slot) {
        const auto [offsetU, offsetV] = Floats<2>(transform, "offset", {0, 0});
        const auto [scaleU, scaleV] = Floats<2>(transform, "scale", {1, 1});
        float rotation = 0;
        transform.Read("rotation", rotation);
        const float cos = std::cos(rotation), sin = std::sin(rotation);
        // In the file's coordinates, u' = a u + b v + c and v' = d u + e v + f.
        const float a = cos * scaleU, b = sin * scaleV, c = offsetU;
        const float d = -sin * scaleU, e = cos * scaleV, f = offsetV;
        material->SetColor(slot.uvU, Color(a, -b, b + c, 1));
        material->SetColor(slot.uvV, Color(-d, e, 1 - e - f, 1));
    }

    /// The file's colour factors are linear, and a material's colours are as they are shown, which the shader takes
    /// to linear by the power of 2.2: a factor goes in as the colour shown for it, whose linear value it is.
    static Color AsShown(Color linear) {
        const auto shown = [](float value) { return std::pow(std::max(value, 0.0f), 1 / 2.2f); };
        return {shown(linear.r), shown(linear.g), shown(linear.b), linear.a};
    }

    void ReadMaterials() {
        using namespace MaterialProperty;
        static const TextureSlot kBaseColourSlot{kMainTexture, kMainTextureUv, kMainTextureUvU, kMainTextureUvV};
        static const TextureSlot kMetalSlot{kMetallicMap, kMetallicMapUv, kMetallicMapUvU, kMetallicMapUvV};
        static const TextureSlot kNormalSlot{kNormalMap, kNormalMapUv, kNormalMapUvU, kNormalMapUvV};
        static const TextureSlot kOcclusionSlot{kOcclusionMap, kOcclusionMapUv, kOcclusionMapUvU, kOcclusionMapUvV};
        static const TextureSlot kEmissionSlot{kEmissionMap, kEmissionMapUv, kEmissionMapUvU, kEmissionMapUvV};
        for (const Json& json : ListAt("materials")) {
            uvSetsRead.emplace_back();
            Ref<Material> material = Make<Material>();
            std::string name;
            json.Read("name", name);
            material->SetName(name);
            const auto [r, g, b, a] = Floats<4>(json, "baseColorFactor", {1, 1, 1, 1});
            float metallic = 1, roughness = 1;
            if (const auto pbr = json.Find("pbrMetallicRoughness")) {
                const auto factor = Floats<4>(*pbr, "baseColorFactor", {r, g, b, a});
                WarnOfPartsPastOne(*pbr, "baseColorFactor", factor);
                const auto [pr, pg, pb, pa] = factor;
                material->color = AsShown(Color(pr, pg, pb, pa));
                if (const auto texture = pbr->Find("baseColorTexture")) {
                    ReadTexture(*texture, material, kBaseColourSlot, /*srgb=*/true);
                }
                if (const auto texture = pbr->Find("metallicRoughnessTexture")) {
                    ReadTexture(*texture, material, kMetalSlot);
                }
                metallic = Fraction(*pbr, "metallicFactor");
                roughness = Fraction(*pbr, "roughnessFactor");
            }
            material->metallic = metallic;
            material->smoothness = 1 - roughness;
            if (const auto normal = json.Find("normalTexture")) {
                ReadTexture(*normal, material, kNormalSlot);
                normal->Read("scale", material->normalScale);
            }
            if (const auto occlusion = json.Find("occlusionTexture")) {
                ReadTexture(*occlusion, material, kOcclusionSlot);
                material->SetFloat(MaterialProperty::kOcclusionStrength, Fraction(*occlusion, "strength"));
            }
            if (const auto emissive = json.Find("emissiveTexture")) {
                ReadTexture(*emissive, material, kEmissionSlot, /*srgb=*/true);
            }
            const auto emissiveFactor = Floats<3>(json, "emissiveFactor", {0, 0, 0});
            WarnOfPartsPastOne(json, "emissiveFactor", emissiveFactor);
            const auto [er, eg, eb] = emissiveFactor;
            const float strength = EmissiveStrength(json);
            material->emission = AsShown(Color(er * strength, eg * strength, eb * strength));
            material->lit = !ExtensionOf(json, kUnlit);
            ReadAlpha(json, material);
            json.Read("doubleSided", material->doubleSided);
            model.materials.Add(material);
        }
    }

    /// A colour factor is written from 0 to 1: one written from 0 to 255 is drawn as it reads, far brighter than
    /// white, and warned of at its place.
    template <std::size_t N>
    void WarnOfPartsPastOne(const Json& holder, const std::string& key, const std::array<float, N>& parts) const {
        if (std::ranges::any_of(parts, [](float part) { return part < 0 || part > 1; })) {
            Warn(holder.At(key),
                 "expected each part from 0 to 1, so the colour is drawn otherwise than meant: one "
                 "written from 0 to 255 is far brighter than white");
        }
    }

    /// A factor that the format holds from 0 to 1, 1 unless the file gives it: one outside them is drawn as the
    /// nearer of the two, and warned of at its place.
    float Fraction(const Json& holder, const std::string& key) const {
        float value = 1;
        holder.Read(key, value);
        if (value < 0 || value > 1) {
            Warn(holder.At(key), std::string("expected from 0 to 1, so it is drawn as ") + (value < 0 ? "0" : "1"));
        }
        return Math::Clamp01(value);
    }

    /// What the emission factor is scaled by: 1 unless the material's extension gives another, of 0 or more. One
    /// below 0 is warned of at its place and the factor drawn as it is, as such a file was drawn before its strength
    /// was read.
    float EmissiveStrength(const Json& material) const {
        float strength = 1;
        if (const auto emissive = ExtensionOf(material, kEmissiveStrength)) {
            emissive->Read("emissiveStrength", strength);
            if (strength < 0) {
                Warn(emissive->At("emissiveStrength"),
                     "expected a strength of 0 or more, so the emission is drawn at its factor");
                strength = 1;
            }
        }
        return strength;
    }

    /// What the read extension of that name adds to the object, if it adds anything there.
    static std::optional<Json> ExtensionOf(const Json& object, std::string_view extension) {
        const auto extensions = object.Find("extensions");
        return extensions ? extensions->Find(std::string(extension)) : std::nullopt;
    }

    /// A cut-off is read for a masked surface alone, and one below 0 cuts nothing, as 0 does: either is warned of.
    void ReadAlpha(const Json& json, Ref<Material> material) const {
        std::string mode = "OPAQUE";
        json.Read("alphaMode", mode);
        if (mode == "MASK") {
            material->alphaCutoff = 0.5f;
            json.Read("alphaCutoff", material->alphaCutoff);
            if (material->alphaCutoff < 0) {
                Warn(json.At("alphaCutoff"), "expected a cut-off of 0 or more, so nothing is cut");
            }
        } else if (mode == "BLEND") {
            material->transparent = true;
        } else if (mode != "OPAQUE") {
            json.At("alphaMode").Fail("expected OPAQUE, MASK or BLEND");
        }
        if (mode != "MASK" && json.Find("alphaCutoff")) {
            Warn(json.At("alphaCutoff"), "the cut-off is read only where alphaMode is MASK, so it is not read");
        }
        if (mode != "BLEND") {
            // A colour whose alpha is below 1 blends in any case, which an opaque material does not want.
            material->color.a = 1;
        }
    }

    /// `counting` says what the count holds besides the file's own, where it holds more.
    void AddVertices(const Json& where, std::int64_t count, const std::string& counting = "") {
        totalVertices += count;
        if (totalVertices > limits.maxVertices) {
            where.Fail("the meshes have more than the limit of " + Count(limits.maxVertices, "vertices") + counting);
        }
    }

    void ReadMeshes() {
        for (const Json& json : ListAt("meshes")) {
            ModelMesh& mesh = model.meshes.emplace_back();
            jointsNamed.push_back(0);
            json.Read("name", mesh.name);
            std::optional<std::size_t> targets;
            for (const Json& primitive : json.At("primitives").Items()) {
                int mode = kTriangles;
                primitive.Read("mode", mode);
                if (mode != kTriangles && mode != kTriangleStrip && mode != kTriangleFan) {
                    WarnOfMode(primitive.At("mode"), mode);
                } else {
                    mesh.primitives.push_back(ReadPrimitive(primitive, mode));
                    mesh.bounds = mesh.primitives.size() == 1 ? mesh.primitives.back().bounds : mesh.bounds;
                    mesh.bounds.Encapsulate(mesh.primitives.back().bounds);
                    if (targets.value_or(mesh.primitives.back().targets.size()) !=
                        mesh.primitives.back().targets.size()) {
                        primitive.Fail("the primitives of a mesh must have as many morph targets as each other");
                    }
                    targets = mesh.primitives.back().targets.size();
                }
            }
            mesh.weights = MorphWeights(json, targets.value_or(0));
        }
    }

    /// Points and lines have no faces to draw.
    void WarnOfMode(const Json& where, int mode) const {
        static constexpr const char* kKinds[] = {"points", "lines", "a line loop", "a line strip"};
        Warn(where, mode >= 0 && mode < std::ssize(kKinds)
                        ? "the primitive is drawn as " + std::string(kKinds[mode]) +
                              " in the file, and not at all here: only triangles are drawn"
                        : "there is no primitive mode " + std::to_string(mode) + ", so the primitive is not drawn");
    }

    /// The weights of a mesh's morph targets, or of a node's that shows the mesh; all 0 by default.
    static std::vector<float> MorphWeights(const Json& json, std::size_t targets) {
        std::vector<float> weights(targets);
        if (const auto given = json.Find("weights")) {
            const std::vector<Json> items = given->Items();
            if (items.size() != targets) {
                given->Fail("expected " + Count(static_cast<std::int64_t>(targets), "weights") +
                            ", one for each morph target");
            }
            for (std::size_t i = 0; i < targets; ++i) {
                weights[i] = items[i].Float();
            }
        }
        return weights;
    }

    // The kinds of number that a vertex's attributes may be stored as, kept here because a list written in a choice
    // between two would be gone before the call that reads it.
    static constexpr std::initializer_list<int> kFloatOnly = {kFloat};
    static constexpr std::initializer_list<int> kAnyNumber = {kFloat, kByte, kUnsignedByte, kShort, kUnsignedShort};
    static constexpr std::initializer_list<int> kUnsignedOrFloat = {kFloat, kUnsignedByte, kUnsignedShort};
    static constexpr std::initializer_list<int> kSignedOrFloat = {kFloat, kByte, kShort};

    std::initializer_list<int> PositionNumbers() const { return quantized ? kAnyNumber : kFloatOnly; }
    std::initializer_list<int> DirectionNumbers() const { return quantized ? kSignedOrFloat : kFloatOnly; }
    std::initializer_list<int> TexCoordNumbers() const { return quantized ? kAnyNumber : kUnsignedOrFloat; }

    ModelPrimitive ReadPrimitive(const Json& json, int mode) {
        ModelPrimitive primitive;
        const Json attributes = json.At("attributes");
        const Accessor positions = Access(attributes.At("POSITION"), {"VEC3"}, PositionNumbers(), limits.maxVertices);
        AddVertices(json, positions.count);
        const std::int64_t count = positions.count;
        const auto attribute = [&](const std::string& name, std::initializer_list<const char*> types,
                                   std::initializer_list<int> componentTypes) {
            return VertexAttribute(attributes, name, types, componentTypes, count);
        };
        BoundsOfPositions bounds;
        FillInBlocks(primitive.positions, count, [&](std::int64_t first, std::int64_t end, Vector3* to) {
            const char* from = positions.FloatsSideBySide(3) ? positions.data + sizeof(Vector3) * first : nullptr;
            if (!from) {
                // As the file has them, and mirrored where they lie.
                positions.EachFloats<3>(first, end, [&](std::int64_t i, std::array<float, 3> xyz) {
                    to[i - first] = Vector3(xyz[0], xyz[1], xyz[2]);
                });
                from = reinterpret_cast<const char*>(to);
            }
            if (!bounds.MirrorIn(from, end - first, to)) {
                attributes.At("POSITION").Fail("a position is not a finite number");
            }
        });
        primitive.bounds = bounds.Result();
        if (const auto uvs = attribute("TEXCOORD_0", {"VEC2"}, TexCoordNumbers())) {
            WarnOfWholeNumbers(attributes, "TEXCOORD_0", *uvs, quantized);
            primitive.uvs.reserve(count);
            uvs->AppendFloats<2>(primitive.uvs, 0, count,
                                 [](std::array<float, 2> uv) { return Vector2(uv[0], 1 - uv[1]); });
        } else {
            primitive.uvs.resize(count);
        }
        if (const auto uvs = attribute("TEXCOORD_1", {"VEC2"}, TexCoordNumbers())) {
            WarnOfWholeNumbers(attributes, "TEXCOORD_1", *uvs, quantized);
            for (std::int64_t i = 0; i < count; ++i) {
                primitive.uvs2.emplace_back(uvs->Float(i, 0), 1 - uvs->Float(i, 1));
            }
        }
        if (const auto colors = attribute("COLOR_0", {"VEC3", "VEC4"}, {kFloat, kUnsignedByte, kUnsignedShort})) {
            WarnOfWholeNumbers(attributes, "COLOR_0", *colors, /*allowed=*/false);
            primitive.colors.reserve(count);
            if (colors->components == 4) {
                colors->AppendFloats<4>(primitive.colors, 0, count,
                                        [](std::array<float, 4> c) { return Color(c[0], c[1], c[2], c[3]); });
            } else {
                colors->AppendFloats<3>(primitive.colors, 0, count,
                                        [](std::array<float, 3> c) { return Color(c[0], c[1], c[2], 1); });
            }
        }
        if (const auto tangents = attribute("TANGENT", {"VEC4"}, DirectionNumbers())) {
            primitive.tangents.reserve(count);
            tangents->AppendFloats<4>(primitive.tangents, 0, count, [](std::array<float, 4> t) {
                return Vector4(-t[0], t[1], t[2], t[3] < 0 ? 1 : -1);
            });
        }
        ReadWeights(attributes, primitive);
        ReadIndices(json, primitive, mode);
        if (const auto normals = attribute("NORMAL", {"VEC3"}, DirectionNumbers())) {
            FillInBlocks(primitive.normals, count, [&](std::int64_t first, std::int64_t end, Vector3* to) {
                static_assert(std::is_trivially_copyable_v<Vector3> && sizeof(Vector3) == 3 * sizeof(float));
                float* const numbers = reinterpret_cast<float*>(to);
                const char* from = normals->FloatsSideBySide(3) ? normals->data + sizeof(Vector3) * first : nullptr;
                if (!from) {
                    // As the file has them, and then worked on where they lie.
                    normals->FloatsInRow<3>(first, end, numbers, [](float value) { return value; });
                    from = reinterpret_cast<const char*>(to);
                }
                NormalizeMirrored(from, end - first, numbers);
            });
        }
        if (const auto targets = json.Find("targets")) {
            for (const Json& target : targets->Items()) {
                primitive.targets.push_back(ReadTarget(target, count));
            }
        }
        if (primitive.normals.empty()) {
            Facet(json, primitive);
        }
        if (const auto material = OptionalIndex(json, "material", model.materials.Count(), "material")) {
            primitive.material = *material;
            for (int set = 0; set < kReadUvSets; ++set) {
                if (uvSetsRead[*material][set] && !attributes.Find("TEXCOORD_" + std::to_string(set))) {
                    Warn(json.At("material"), "the material's textures read the texture coordinates TEXCOORD_" +
                                                  std::to_string(set) +
                                                  ", which the primitive does not have, so each shows one colour, its "
                                                  "picture's at its corner");
                }
            }
        }
        if (primitive.tangents.empty() && primitive.material >= 0 && model.materials[primitive.material]->normalMap) {
            // A normal map needs tangents, and the file leaves them to the reader, as exporters do by default.
            const bool second = model.materials[primitive.material]->GetInt(MaterialProperty::kNormalMapUv) == 1;
            primitive.tangents =
                MakeTangents(primitive.positions, primitive.normals,
                             second && !primitive.uvs2.empty() ? primitive.uvs2 : primitive.uvs, primitive.indices);
        }
        return primitive;
    }

    /// An attribute with one element for each vertex, if the primitive or target has it.
    std::optional<Accessor> VertexAttribute(const Json& attributes, const std::string& name,
                                            std::initializer_list<const char*> types,
                                            std::initializer_list<int> componentTypes, std::int64_t count) {
        const auto reference = attributes.Find(name);
        if (!reference) {
            return std::nullopt;
        }
        Accessor accessor = Access(*reference, types, componentTypes, count);
        if (accessor.count != count) {
            reference->Fail("expected " + Count(count, "elements") + ", one for each vertex");
        }
        return accessor;
    }

    /// Whole numbers of texture coordinates or colours stand for fractions where their accessor is normalized, as the
    /// format asks unless the file stores its vertices as whole numbers (`allowed`); without it they are read as they
    /// stand, which is warned of at the attribute.
    void WarnOfWholeNumbers(const Json& attributes, const std::string& name, const Accessor& accessor,
                            bool allowed) const {
        if (accessor.componentType != kFloat && !accessor.normalized && !allowed) {
            Warn(attributes.At(name),
                 "expected its whole numbers normalized, so they are read as they stand: 255 is "
                 "255, not 1");
        }
    }

    /// A morph target moves each vertex, its normal and its tangent by as much as it gives them, times its weight.
    ModelMorphTarget ReadTarget(const Json& json, std::int64_t count) {
        AddVertices(json, count);
        ModelMorphTarget target;
        const auto read = [&](const char* name, std::initializer_list<int> componentTypes, std::vector<Vector3>& to) {
            if (const auto changes = VertexAttribute(json, name, {"VEC3"}, componentTypes, count)) {
                for (std::int64_t i = 0; i < count; ++i) {
                    const Vector3 change = Mirrored(changes->Vector(i).XYZ());
                    if (!std::isfinite(change.x) || !std::isfinite(change.y) || !std::isfinite(change.z)) {
                        json.At(name).Fail("a change is not a finite number");
                    }
                    to.push_back(change);
                }
            }
        };
        read("POSITION", PositionNumbers(), target.positions);
        read("NORMAL", DirectionNumbers(), target.normals);
        read("TANGENT", DirectionNumbers(), target.tangents);
        return target;
    }

    /// A vertex may name more than four joints in further sets of joints and weights; the device moves it by four, so
    /// it keeps the four that weigh most, and a file that loses any weight by that is told of.
    void ReadWeights(const Json& attributes, ModelPrimitive& primitive) {
        std::vector<std::pair<Accessor, Accessor>> sets;
        for (int set = 0;; ++set) {
            const auto joints = VertexAttribute(attributes, "JOINTS_" + std::to_string(set), {"VEC4"},
                                                {kUnsignedByte, kUnsignedShort}, primitive.VertexCount());
            const auto weights = VertexAttribute(attributes, "WEIGHTS_" + std::to_string(set), {"VEC4"},
                                                 {kFloat, kUnsignedByte, kUnsignedShort}, primitive.VertexCount());
            if (!joints || !weights) {
                break;
            }
            sets.emplace_back(*joints, *weights);
        }
        if (sets.empty()) {
            return;
        }
        int mostWeights = 0;
        const std::int64_t count = primitive.VertexCount();
        if (sets.size() == 1) {
            // The joints and the weights of a single set are read apart, each in a loop of its own kind of number.
            // Copied into the list a block at a time rather than into room made for them first: a list of joints is
            // made longer by writing its zeros one element at a time, which took a twenty-fifth of the read of a
            // large skinned mesh, where a copy goes as one run of bytes.
            primitive.joints.reserve(count);
            EachBlock(count, [&](std::int64_t first, std::int64_t end) {
                std::array<std::uint16_t, 4 * kFillBlock> row;
                sets[0].first.WholesInRow<4>(first, end, row.data());
                NameJoints(std::span(row.data(), 4 * (end - first)));
                std::array<std::array<std::uint16_t, 4>, kFillBlock> joints;
                std::memcpy(joints.data(), row.data(), (end - first) * sizeof joints[0]);
                primitive.joints.insert(primitive.joints.end(), joints.begin(), joints.begin() + (end - first));
            });
            FillInBlocks(primitive.weights, count, [&](std::int64_t first, std::int64_t end, Vector4* to) {
                static_assert(std::is_trivially_copyable_v<Vector4> && sizeof(Vector4) == 4 * sizeof(float));
                float* const weights = reinterpret_cast<float*>(to);
                sets[0].second.FloatsInRow<4>(first, end, weights, [](float weight) { return UsableWeight(weight); });
                ScaleToAddUpTo1(weights, end - first);
            });
        } else {
            primitive.joints.resize(count);
            primitive.weights.resize(count);
            std::vector<std::pair<float, std::uint16_t>> named;
            for (std::int64_t i = 0; i < count; ++i) {
                std::array<float, 4> weight = sets[0].second.Floats<4>(i);
                std::array<std::uint16_t, 4> four = sets[0].first.Wholes<4>(i);
                for (float& w : weight) {
                    w = UsableWeight(w);
                }
                mostWeights = std::max(mostWeights, KeepFourHeaviest(sets, i, four, weight, named));
                primitive.joints[i] = four;
                NameJoints(four);
                primitive.weights[i] = AddingUpTo1(weight);
            }
        }
        if (mostWeights > 4) {
            Warn(attributes.At("JOINTS_1"), "a vertex has " + Count(mostWeights, "weights") +
                                                "; each vertex is moved by its four largest, which are scaled to add "
                                                "up to 1");
        }
    }

    /// Keeps the highest of the joints that the mesh being read names, while they are in the cache: looked for once
    /// the mesh was read, a large mesh's joints came from memory again.
    void NameJoints(std::span<const std::uint16_t> joints) {
        std::uint16_t highest = 0;
        for (const std::uint16_t joint : joints) {
            highest = std::max(highest, joint);
        }
        jointsNamed.back() = std::max(jointsNamed.back(), highest + 1);
    }

    /// A finite weight of at least 0, or else 0. Told by two comparisons, which NaN fails both of, so that the
    /// compiler works on several weights at once.
    static float UsableWeight(float weight) {
        const bool usable = (weight >= 0) & (weight < Math::kInfinity);
        return usable ? weight : 0.0f;
    }

    /// The weights are worked on as plain numbers: a vector's components, reached by their index, are each a call.
    static Vector4 AddingUpTo1(std::array<float, 4> weight) {
        float sum = SumOfFour(weight.data());
        if (sum == Math::kInfinity) {
            sum = Quartered(weight.data());
        }
        return sum > 0 ? Vector4(weight[0], weight[1], weight[2], weight[3]) / sum : Vector4(1, 0, 0, 0);
    }

    static float SumOfFour(const float* weight) { return weight[0] + weight[1] + weight[2] + weight[3]; }

    /// Makes each of a vertex's four usable weights a quarter of itself and tells their sum, which a float then always
    /// holds. For weights whose sum it does not hold: divided by an infinite sum, all four would be 0, and the vertex
    /// would follow no joint.
    static float Quartered(float* weight) {
        for (int c = 0; c < 4; ++c) {
            weight[c] *= 0.25f;
        }
        return SumOfFour(weight);
    }

    /// Each of the first `count` vertices' usable weights, one vertex's after another's, as `AddingUpTo1` makes them;
    /// `count` is at most a block's.
    /// They are worked on as they lie in the list, four to a vertex: taken apart into a row of each weight, they were
    /// read from the file one at a time.
    static void ScaleToAddUpTo1(float* weights, std::int64_t count) {
        std::array<float, kFillBlock> sums;
        for (std::int64_t k = 0; k < count; ++k) {
            sums[k] = SumOfFour(weights + 4 * k);
        }
        // A weight divided by 1 is itself. The weights that a modelling tool exports mostly add up to 1 exactly, and
        // dividing them took a twentieth of the read of a large skinned mesh.
        int whole = 0;
        bool overflowed = false;
        for (std::int64_t k = 0; k < count; ++k) {
            whole += sums[k] == 1 ? 1 : 0;
            overflowed |= sums[k] == Math::kInfinity;
        }
        for (std::int64_t k = 0; k < count && overflowed; ++k) {
            if (sums[k] == Math::kInfinity) {
                sums[k] = Quartered(weights + 4 * k);
            }
        }
        for (std::int64_t k = 0; k < count && whole < count; ++k) {
            for (int c = 0; c < 4; ++c) {
                const float alone = c == 0 ? 1.0f : 0.0f;
                const float scaled = weights[4 * k + c] / sums[k];
                weights[4 * k + c] = sums[k] > 0 ? scaled : alone;
            }
        }
    }

    /// Puts the four heaviest of a vertex's joints in all sets, the first set's given, in the place of the first set's,
    /// and tells how many of them weigh anything. Of equal weights the first named goes first.
    static int KeepFourHeaviest(const std::vector<std::pair<Accessor, Accessor>>& sets, std::int64_t vertex,
                                std::array<std::uint16_t, 4>& four, std::array<float, 4>& weight,
                                std::vector<std::pair<float, std::uint16_t>>& named) {
        named.clear();
        for (int c = 0; c < 4; ++c) {
            named.emplace_back(weight[c], four[c]);
        }
        for (std::size_t set = 1; set < sets.size(); ++set) {
            const auto& [joints, weights] = sets[set];
            const Vector4 more = weights.Vector(vertex);
            for (int c = 0; c < 4; ++c) {
                named.emplace_back(UsableWeight(more[c]), static_cast<std::uint16_t>(joints.Raw(vertex, c)));
            }
        }
        std::ranges::stable_sort(named, std::greater<>(), &std::pair<float, std::uint16_t>::first);
        for (int c = 0; c < 4; ++c) {
            weight[c] = named[c].first;
            four[c] = named[c].second;
        }
        return static_cast<int>(std::ranges::count_if(named, [](const auto& n) { return n.first > 0; }));
    }

    void Warn(const Json& where, const std::string& reason) const {
        if (sources.warn) {
            sources.warn(where.Location() + ": " + reason);
        }
    }

    void ReadIndices(const Json& json, ModelPrimitive& primitive, int mode) {
        const std::int64_t vertices = primitive.VertexCount();
        std::vector<std::uint32_t> corners;
        if (const auto reference = json.Find("indices")) {
            const Accessor indices =
                Access(*reference, {"SCALAR"}, {kUnsignedByte, kUnsignedShort, kUnsignedInt}, limits.maxIndices);
            totalIndices += indices.count;
            if (totalIndices > limits.maxIndices) {
                json.Fail("the meshes have more than the limit of " + Count(limits.maxIndices, "indices"));
            }
            std::int64_t outside = 0;
            FillInBlocks<kCornerBlock>(
                corners, indices.count, [&](std::int64_t first, std::int64_t end, std::uint32_t* to) {
                    outside += ReadCorners(indices, first, end, mode, static_cast<std::uint32_t>(vertices), to);
                });
            if (outside > 0) {
                // Told in the file's order.
                std::optional<std::uint32_t> past;
                indices.EachWhole(0, indices.count, [&](std::int64_t, std::uint32_t index) {
                    if (!past && index >= vertices) {
                        past = index;
                    }
                });
                reference->Fail("index " + std::to_string(*past) + " is past the " + Count(vertices, "vertices"));
            }
        } else {
            corners.resize(vertices);
            for (std::uint32_t i = 0; i < vertices; ++i) {
                corners[i] = i;
            }
            if (mode == kTriangles) {
                Turn(corners);
            }
        }
        primitive.indices = Triangles(std::move(corners), mode);
    }

    /// Writes the corners from `first`, a multiple of 3, to before `end` at `to`, and tells how many name no vertex.
    /// The whole triangles of a list are turned once the block is read. The corners are counted rather than their
    /// highest found, and turned apart from the copy, so that each loop works on several corners at once: the
    /// machine's baseline has no instruction for the higher of two whole numbers, and turning as they were read went a
    /// triangle at a time; the two took a seventh of the read of a large mesh.
    static int ReadCorners(const Accessor& indices, std::int64_t first, std::int64_t end, int mode,
                           std::uint32_t vertices, std::uint32_t* to) {
#if defined(__SSE2__)
        // With no vertex, every corner is past the last one, which the registers' count could not tell.
        if (mode == kTriangles && vertices > 0 && indices.data && indices.componentType == kUnsignedInt &&
            indices.stride == sizeof(std::uint32_t)) {
            return ReadTurnedCorners(indices.data + sizeof(std::uint32_t) * first, end - first, vertices, to);
        }
#endif
        int past = 0;
        indices.EachWhole(first, end, [&](std::int64_t i, std::uint32_t index) {
            past += index >= vertices ? 1 : 0;
            to[i - first] = index;
        });
        if (mode == kTriangles) {
            Turn(std::span<std::uint32_t>(to, static_cast<std::size_t>(end - first)));
        }
        return past;
    }

#if defined(__SSE2__)
    /// As `ReadCorners` reads `count` corners of a list of triangles kept as 32-bit numbers side by side at `from`:
    /// twelve at a time in SSE2 registers, copied, counted and turned in one pass where the plain loops take two.
    /// Against those two, the release build's `ModelLoad` took 0.673-0.724 ms rather than 0.708-0.793 (medians of 5,
    /// five pairs in turn, load 6 to 10) and 21.39 million instructions rather than 22.29: `valgrind --tool=callgrind
    /// '--toggle-collect=*ReadModel*' build/release/qarn-bench --benchmark_filter='^ModelLoad$'
    /// --benchmark_min_time=0.0001`, and the times from `--benchmark_repetitions=5`.
    static int ReadTurnedCorners(const char* from, std::int64_t count, std::uint32_t vertices, std::uint32_t* to) {
        // With their highest bits flipped, whole numbers compare as signed ones as they do as unsigned ones.
        const __m128i flip = _mm_set1_epi32(std::numeric_limits<std::int32_t>::min());
        const __m128i last = _mm_xor_si128(_mm_set1_epi32(static_cast<std::int32_t>(vertices - 1)), flip);
        // How many of the corners in each lane are past the last vertex, less each time that one is.
        __m128i past = _mm_setzero_si128();
        const auto count4 = [&](__m128i four) {
            past = _mm_sub_epi32(past, _mm_cmpgt_epi32(_mm_xor_si128(four, flip), last));
        };
        std::int64_t k = 0;
        for (; k + 12 <= count; k += 12) {
            // Corners 0-3, 4-7 and 8-11, to be written as 0 2 1 3 | 5 4 6 8 | 7 9 11 10.
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + sizeof(std::uint32_t) * k));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + sizeof(std::uint32_t) * (k + 4)));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + sizeof(std::uint32_t) * (k + 8)));
            count4(a);
            count4(b);
            count4(c);
            const __m128 fb = _mm_castsi128_ps(b), fc = _mm_castsi128_ps(c);
            const __m128 sixAndEight = _mm_shuffle_ps(fb, fc, _MM_SHUFFLE(0, 0, 2, 2));   // 6 6 8 8
            const __m128 sevenAndNine = _mm_shuffle_ps(fb, fc, _MM_SHUFFLE(1, 1, 3, 3));  // 7 7 9 9
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), _mm_shuffle_epi32(a, _MM_SHUFFLE(3, 1, 2, 0)));
            _mm_storeu_ps(reinterpret_cast<float*>(to + k + 4),
                          _mm_shuffle_ps(fb, sixAndEight, _MM_SHUFFLE(2, 0, 0, 1)));
            _mm_storeu_ps(reinterpret_cast<float*>(to + k + 8),
                          _mm_shuffle_ps(sevenAndNine, fc, _MM_SHUFFLE(2, 3, 2, 0)));
        }
        std::array<std::int32_t, 4> lanes;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes.data()), past);
        int counted = lanes[0] + lanes[1] + lanes[2] + lanes[3];
        // The rest, fewer than four triangles and what is left of one, as the plain loops read them.
        const std::int64_t rest = k;
        for (; k < count; ++k) {
            std::uint32_t index;
            std::memcpy(&index, from + sizeof index * k, sizeof index);
            counted += index >= vertices ? 1 : 0;
            to[k] = index;
        }
        Turn(std::span<std::uint32_t>(to + rest, static_cast<std::size_t>(count - rest)));
        return counted;
    }
#endif

    /// Whole triangles of corners as `ReadIndices` reads them, whose lists of triangles are turned already.
    static std::vector<std::uint32_t> Triangles(std::vector<std::uint32_t> corners, int mode) {
        if (mode == kTriangles) {
            corners.resize(corners.size() / 3 * 3);
            return corners;
        }
        std::vector<std::uint32_t> triangles = Unstripped(corners, mode);
        Turn(triangles);
        return triangles;
    }

    /// The file's corners run counter-clockwise; mirrored, they would face inward unless two of each triangle's change
    /// places. A corner past the last whole triangle stays where it is.
    static void Turn(std::span<std::uint32_t> corners) {
        // Four triangles at a time, which the compiler turns in registers of four corners each. Against a triangle at a
        // time, in four pairs of release builds run in turn, the median of `qarn-bench --benchmark_filter='^ModelLoad$'
        // --benchmark_repetitions=9` went from 0.98-1.03 to 0.95-0.96 ms, and the read's instructions from 28.41 M to
        // 28.03 M (`valgrind --tool=callgrind '--toggle-collect=*ReadModel*'` over the same benchmark).
        std::size_t i = 0;
        for (; i + 12 <= corners.size(); i += 12) {
            std::array<std::uint32_t, 12> c;
            std::memcpy(c.data(), &corners[i], sizeof c);
            const std::array<std::uint32_t, 12> turned = {c[0], c[2], c[1], c[3], c[5],  c[4],
                                                          c[6], c[8], c[7], c[9], c[11], c[10]};
            std::memcpy(&corners[i], turned.data(), sizeof turned);
        }
        for (; i + 3 <= corners.size(); i += 3) {
            std::swap(corners[i + 1], corners[i + 2]);
        }
    }

    static std::vector<std::uint32_t> Unstripped(const std::vector<std::uint32_t>& corners, int mode) {
        std::vector<std::uint32_t> triangles;
        for (std::size_t i = 2; i < corners.size(); ++i) {
            if (mode == kTriangleFan) {
                triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
            } else if (i % 2 == 0) {
                triangles.insert(triangles.end(), {corners[i - 2], corners[i - 1], corners[i]});
            } else {
                triangles.insert(triangles.end(), {corners[i - 1], corners[i - 2], corners[i]});
            }
        }
        return triangles;
    }

    /// A mesh that brings no normals is lit flat, as the format has it: each triangle's corners face its way. A vertex
    /// that triangles facing other ways share is copied for them, with all that it has, and the triangles of one way
    /// that follow one another share one, as those of a flat quad do. Tangents that the file gives are left out, as
    /// the format says, since they go with normals that it does not give.
    void Facet(const Json& where, ModelPrimitive& primitive) {
        primitive.tangents.clear();
        for (ModelMorphTarget& target : primitive.targets) {
            target.tangents.clear();
        }
        constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
        std::vector<std::uint32_t>& indices = primitive.indices;
        primitive.normals.assign(primitive.positions.size(), Vector3::Up());
        // For each vertex of the file, its copy made last, or itself; none until a triangle has it.
        std::vector<std::uint32_t> latest(primitive.positions.size(), kNone);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 normal = FaceNormal(primitive, i);
            const auto facesSo = [&](std::uint32_t vertex) { return FaceOneWay(primitive.normals[vertex], normal); };
            for (std::size_t corner = i; corner < i + 3; ++corner) {
                const std::uint32_t vertex = indices[corner];
                std::uint32_t& last = latest[vertex];
                if (last == kNone) {
                    last = vertex;
                    primitive.normals[vertex] = normal;
                } else if (!facesSo(vertex) && facesSo(last)) {
                    indices[corner] = last;
                } else if (!facesSo(vertex)) {
                    AddVertices(where, 1 + static_cast<std::int64_t>(primitive.targets.size()),
                                ", with the copies of those that a mesh without normals is lit flat by");
                    last = indices[corner] = CopyVertex(primitive, vertex);
                    primitive.normals.back() = normal;
                }
            }
        }
    }

    /// Whether two faces' normals lie within a tenth of a degree of each other, as those of the triangles of one flat
    /// face do, which the rounding of their corners tells apart in the last places.
    static bool FaceOneWay(const Vector3& a, const Vector3& b) {
        constexpr float kCosine = 0.9999985f;
        return Vector3::Dot(a, b) >= kCosine;
    }

    /// Of the triangle whose corners start at `first`, which run clockwise; up for one without an area.
    static Vector3 FaceNormal(const ModelPrimitive& primitive, std::size_t first) {
        const std::uint32_t a = primitive.indices[first], b = primitive.indices[first + 1],
                            c = primitive.indices[first + 2];
        const Vector3 face = Vector3::Cross(primitive.positions[b] - primitive.positions[a],
                                            primitive.positions[c] - primitive.positions[a]);
        return face == Vector3::Zero() ? Vector3::Up() : face.Normalized();
    }

    /// Puts a copy of a vertex, with all of its attributes and all that the morph targets do to it, after the others,
    /// and gives its index.
    static std::uint32_t CopyVertex(ModelPrimitive& primitive, std::uint32_t vertex) {
        const auto copy = [vertex](auto& values) {
            if (!values.empty()) {
                values.push_back(values[vertex]);
            }
        };
        copy(primitive.positions);
        copy(primitive.normals);
        copy(primitive.uvs);
        copy(primitive.uvs2);
        copy(primitive.colors);
        copy(primitive.joints);
        copy(primitive.weights);
        for (ModelMorphTarget& target : primitive.targets) {
            copy(target.positions);
            copy(target.normals);
        }
        return static_cast<std::uint32_t>(primitive.positions.size() - 1);
    }

    void ReadNodes() {
        const std::vector<Json>& list = ListAt("nodes");
        if (static_cast<std::int64_t>(list.size()) > limits.maxNodes) {
            root->At("nodes").Fail("the file has " + Count(list.size(), "nodes") + ", more than the limit of " +
                                   std::to_string(limits.maxNodes));
        }
        std::vector<int> parents(list.size(), -1);
        for (std::size_t i = 0; i < list.size(); ++i) {
            model.nodes.push_back(ReadNode(list[i]));
            for (const int child : model.nodes.back().children) {
                if (parents[child] >= 0) {
                    list[i].At("children").Fail("node " + std::to_string(child) + " has two parents");
                }
                parents[child] = static_cast<int>(i);
            }
        }
        ReadRoots(parents);
        CheckTree(parents);
    }

    ModelNode ReadNode(const Json& json) {
        ModelNode node;
        json.Read("name", node.name);
        node.mesh = OptionalIndex(json, "mesh", model.meshes.size(), "mesh").value_or(-1);
        node.skin = OptionalIndex(json, "skin", ListAt("skins").size(), "skin").value_or(-1);
        if (node.mesh >= 0 && json.Find("weights")) {
            node.weights = MorphWeights(json, model.meshes[node.mesh].weights.size());
        }
        if (const auto children = json.Find("children")) {
            for (const Json& child : children->Items()) {
                node.children.push_back(IndexIn(child, ListAt("nodes").size(), "node"));
            }
        }
        if (json.Find("matrix")) {
            for (const char* part : {"translation", "rotation", "scale"}) {
                if (json.Find(part)) {
                    Warn(json.At(part),
                         "the node is placed by its matrix, so its " + std::string(part) + " is not read");
                }
            }
            const auto m = Floats<16>(json, "matrix", {});
            Matrix4 matrix;
            for (int column = 0; column < 4; ++column) {
                for (int row = 0; row < 4; ++row) {
                    matrix(row, column) = m[column * 4 + row];
                }
            }
            if (!Decompose(Mirrored(matrix), node)) {
                Warn(json.At("matrix"),
                     "the matrix slants its axes, which a node's move, turn and scale cannot, so "
                     "the node is drawn without the slant");
            }
        } else {
            const auto [tx, ty, tz] = Floats<3>(json, "translation", {0, 0, 0});
            const auto [rx, ry, rz, rw] = Floats<4>(json, "rotation", {0, 0, 0, 1});
            const auto [sx, sy, sz] = Floats<3>(json, "scale", {1, 1, 1});
            node.position = Mirrored(Vector3(tx, ty, tz));
            node.rotation = Mirrored(Normalized(Quaternion(rx, ry, rz, rw)));
            node.scale = Vector3(sx, sy, sz);
        }
        return node;
    }

    /// Whether the matrix is a move, a turn and a scale, as the format holds a node's matrix; one that slants its axes
    /// is taken as the nearest of them, which keeps its axes' lengths.
    static bool Decompose(const Matrix4& matrix, ModelNode& node) {
        node.position = matrix.columns[3].XYZ();
        Vector3 axes[3];
        for (int i = 0; i < 3; ++i) {
            axes[i] = matrix.columns[i].XYZ();
            node.scale[i] = axes[i].Length();
        }
        if (Vector3::Dot(Vector3::Cross(axes[0], axes[1]), axes[2]) < 0) {
            node.scale.x = -node.scale.x;
            axes[0] = -axes[0];
        }
        node.rotation = Quaternion::LookRotation(axes[2], axes[1]);
        // The cosine of the angle between two axes, of about a tenth of a degree off square at most: a tool's matrix of
        // floats is that square, and so is one written by hand to three decimals, whose slant, by its rounding, moves a
        // point by less than a five-hundredth of its distance.
        constexpr float kSquare = 2e-3f;
        for (int i = 0; i < 3; ++i) {
            const Vector3& a = axes[i];
            const Vector3& b = axes[(i + 1) % 3];
            if (std::abs(Vector3::Dot(a, b)) > kSquare * a.Length() * b.Length()) {
                return false;
            }
        }
        return true;
    }

    void ReadRoots(const std::vector<int>& parents) {
        const std::vector<Json>& scenes = ListAt("scenes");
        if (scenes.empty()) {
            for (std::size_t i = 0; i < parents.size(); ++i) {
                if (parents[i] < 0) {
                    model.roots.push_back(static_cast<int>(i));
                }
            }
            return;
        }
        const Json scene = scenes[OptionalIndex(*root, "scene", scenes.size(), "scene").value_or(0)];
        if (const auto nodes = scene.Find("nodes")) {
            for (const Json& node : nodes->Items()) {
                const int index = IndexIn(node, parents.size(), "node");
                if (parents[index] >= 0 || std::ranges::find(model.roots, index) != model.roots.end()) {
                    node.Fail("node " + std::to_string(index) + " is already in the tree");
                }
                model.roots.push_back(index);
            }
        }
    }

    /// Each node has one parent at most, so a node that no root reaches lies on a loop or below one.
    void CheckTree(const std::vector<int>& parents) {
        std::vector<int> depths(parents.size(), -1);
        for (std::size_t i = 0; i < parents.size(); ++i) {
            int depth = 0;
            int node = static_cast<int>(i);
            for (; parents[node] >= 0 && depths[node] < 0; node = parents[node]) {
                if (++depth > static_cast<int>(parents.size())) {
                    root->At("nodes").Fail("node " + std::to_string(i) + " lies on a loop of nodes");
                }
            }
            depth += std::max(depths[node], 0);
            if (depth > limits.maxDepth) {
                root->At("nodes").Fail("node " + std::to_string(i) + " lies deeper than the limit of " +
                                       std::to_string(limits.maxDepth));
            }
            for (int up = static_cast<int>(i), d = depth; up != node; up = parents[up], --d) {
                depths[up] = d;
            }
            depths[node] = std::max(depths[node], 0);
        }
    }

    void ReadSkins() {
        for (const Json& json : ListAt("skins")) {
            ModelSkin& skin = model.skins.emplace_back();
            json.Read("name", skin.name);
            const std::vector<Json> joints = json.At("joints").Items();
            if (joints.empty() || static_cast<int>(joints.size()) > limits.maxJoints) {
                json.At("joints").Fail("expected from 1 to " + Count(limits.maxJoints, "joints"));
            }
            for (const Json& joint : joints) {
                skin.joints.push_back(IndexIn(joint, model.nodes.size(), "node"));
            }
            skin.inverseBindMatrices.resize(joints.size());
            if (const auto matrices = json.Find("inverseBindMatrices")) {
                const Accessor accessor = Access(*matrices, {"MAT4"}, {kFloat}, limits.maxJoints);
                if (accessor.count < static_cast<std::int64_t>(joints.size())) {
                    matrices->Fail("expected a matrix for each joint");
                }
                for (std::size_t j = 0; j < joints.size(); ++j) {
                    Matrix4 matrix;
                    for (int k = 0; k < 16; ++k) {
                        matrix(k % 4, k / 4) = accessor.Float(static_cast<std::int64_t>(j), k);
                    }
                    skin.inverseBindMatrices[j] = Mirrored(matrix);
                }
            }
        }
    }

    void CheckSkinnedMeshes() {
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            const ModelNode& node = model.nodes[i];
            if (node.skin < 0) {
                continue;
            }
            if (node.mesh < 0) {
                ListAt("nodes")[i].Fail("a node with a skin needs a mesh");
            }
            if (jointsNamed[node.mesh] == 0) {
                Warn(ListAt("nodes")[i].At("skin"),
                     "the node's mesh has no joints and weights, so its skin moves nothing");
            }
            const std::size_t joints = model.skins[node.skin].joints.size();
            if (static_cast<std::size_t>(jointsNamed[node.mesh]) > joints) {
                ListAt("nodes")[i].Fail("its mesh names joints past the " + Count(joints, "joints") + " of its skin");
            }
        }
    }

    void ReadAnimations() {
        const std::vector<Json>& list = ListAt("animations");
        for (std::size_t i = 0; i < list.size(); ++i) {
            ModelAnimation& animation = model.animations.emplace_back();
            animation.name = "Animation " + std::to_string(i);
            list[i].Read("name", animation.name);
            const std::vector<Json> samplers = list[i].At("samplers").Items();
            const std::vector<Json> channels = list[i].At("channels").Items();
            // Which channel first moves each node's property: a clip blends the tracks of one property evenly.
            std::map<std::pair<int, std::string>, std::size_t> moved;
            for (std::size_t j = 0; j < channels.size(); ++j) {
                const Json& channel = channels[j];
                const Json target = channel.At("target");
                const auto node = OptionalIndex(target, "node", model.nodes.size(), "node");
                const std::string path = target.At("path").Text();
                if (!node || (path != "translation" && path != "rotation" && path != "scale" && path != "weights")) {
                    continue;  // What an extension animates is not played.
                }
                if (const auto [first, added] = moved.try_emplace({*node, path}, j); !added) {
                    Warn(target, "channel " + std::to_string(first->second) + " moves node " + std::to_string(*node) +
                                     "'s " + path + " too, so the clip blends them evenly");
                }
                const Json& sampler = samplers[IndexIn(channel.At("sampler"), samplers.size(), "sampler")];
                if (path == "weights") {
                    ReadWeightKeys(target, sampler, *node, animation);
                    continue;
                }
                ModelChannel& read = animation.channels.emplace_back();
                read.node = *node;
                read.property = path == "translation" ? AnimatedProperty::Position
                                : path == "rotation"  ? AnimatedProperty::Rotation
                                                      : AnimatedProperty::Scale;
                ReadKeys(sampler, read);
            }
        }
    }

    /// A channel of a node's morph weights becomes a channel of each weight, whose keys are read from among the
    /// others': the weights of a key, or a cubic spline's tangents in, weights and tangents out, lie side by side. A
    /// modelling tool that leaves a mesh's shape keys out may still write their animation: it moves nothing, and is
    /// warned of.
    void ReadWeightKeys(const Json& target, const Json& sampler, int node, ModelAnimation& animation) {
        const int mesh = model.nodes[node].mesh;
        const std::int64_t targets = mesh >= 0 ? static_cast<std::int64_t>(model.meshes[mesh].weights.size()) : 0;
        if (targets == 0) {
            Warn(target, "the channel moves the weights of morph targets, which node " + std::to_string(node) +
                             (mesh >= 0 ? "'s mesh does not have" : " has no mesh to have") + ", so it moves nothing");
            return;
        }
        ModelChannel each;
        each.node = node;
        each.property = AnimatedProperty::MorphWeight;
        const std::int64_t keys = ReadTimes(sampler, each, targets);
        const int perKey = each.interpolation == KeyInterpolation::CubicSpline ? 3 : 1;
        const Accessor values = Access(sampler.At("output"), {"SCALAR"},
                                       {kFloat, kByte, kUnsignedByte, kShort, kUnsignedShort}, limits.maxKeys * 3);
        if (values.count != keys * perKey * targets || keys == 0) {
            sampler.At("output").Fail("expected " + Count(keys * perKey * targets, "values") + " for " +
                                      Count(keys, "keys") + " of " + Count(targets, "weights"));
        }
        for (std::int64_t target = 0; target < targets; ++target) {
            ModelChannel& read = animation.channels.emplace_back(each);
            read.morphTarget = static_cast<int>(target);
            for (std::int64_t value = target; value < values.count; value += targets) {
                const float weight = values.Float(value, 0);
                if (!std::isfinite(weight)) {
                    sampler.At("output").Fail("a value is not a finite number");
                }
                read.values.emplace_back(weight, 0, 0, 0);
            }
        }
    }

    /// Reads how the channel goes from key to key and the times of its keys, which count `channels` times against the
    /// limit, and gives their number.
    std::int64_t ReadTimes(const Json& sampler, ModelChannel& channel, std::int64_t channels = 1) {
        std::string interpolation = "LINEAR";
        sampler.Read("interpolation", interpolation);
        if (interpolation == "STEP") {
            channel.interpolation = KeyInterpolation::Step;
        } else if (interpolation == "CUBICSPLINE") {
            channel.interpolation = KeyInterpolation::CubicSpline;
        } else if (interpolation != "LINEAR") {
            sampler.At("interpolation").Fail("expected LINEAR, STEP or CUBICSPLINE");
        }
        const Accessor times = Access(sampler.At("input"), {"SCALAR"}, {kFloat}, limits.maxKeys);
        totalKeys += times.count * channels;
        if (totalKeys > limits.maxKeys) {
            sampler.Fail("the animations have more than the limit of " + Count(limits.maxKeys, "keys"));
        }
        for (std::int64_t i = 0; i < times.count; ++i) {
            const float time = times.Float(i, 0);
            if (!std::isfinite(time) || (i > 0 && time < channel.times.back())) {
                sampler.At("input").Fail("the times of the keys must be finite and ascending");
            }
            channel.times.push_back(time);
        }
        if (!channel.times.empty() && channel.times.front() < 0) {
            Warn(sampler.At("input"),
                 "the keys start before 0 seconds, where the clip starts, so it starts partway "
                 "through them");
        }
        return times.count;
    }

    void ReadKeys(const Json& sampler, ModelChannel& channel) {
        const std::int64_t keys = ReadTimes(sampler, channel);
        const bool rotation = channel.property == AnimatedProperty::Rotation;
        const int perKey = channel.interpolation == KeyInterpolation::CubicSpline ? 3 : 1;
        const Accessor values =
            rotation ? Access(sampler.At("output"), {"VEC4"}, {kFloat, kByte, kShort}, limits.maxKeys * 3)
                     : Access(sampler.At("output"), {"VEC3"}, {kFloat}, limits.maxKeys * 3);
        if (values.count != keys * perKey || keys == 0) {
            sampler.At("output").Fail("expected " + Count(keys * perKey, "values") + " for " + Count(keys, "keys"));
        }
        for (std::int64_t i = 0; i < values.count; ++i) {
            const Vector4 v = values.Vector(i);
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !std::isfinite(v.w)) {
                sampler.At("output").Fail("a value is not a finite number");
            }
            channel.values.push_back(MirroredKey(channel.property, v));
        }
        if (rotation) {
            MakeTurnsShort(channel.values, perKey);
        }
        if (rotation && channel.interpolation == KeyInterpolation::Linear) {
            WarnOfHalfTurns(sampler.At("output"), channel.values);
        }
    }

    /// Two rotations half a turn apart can be turned between either way round, and the keys' numbers choose one that
    /// need not be the way the tool turned: a tool's Euler angles from 0 to 180 degrees and on to 360, written as
    /// three keys, turn there and back. Told at the sampler's first such pair, for each channel that it moves. A key
    /// of no length is no turn, and not half a turn from any.
    void WarnOfHalfTurns(const Json& output, const std::vector<Vector4>& values) {
        // Within about a tenth of a degree of half a turn: the cosine of half the angle between the keys.
        constexpr float kHalfTurn = 1e-3f;
        for (std::size_t key = 1; key < values.size(); ++key) {
            const Vector4& a = values[key - 1];
            const Vector4& b = values[key];
            const float lengths = std::sqrt(Vector4::Dot(a, a) * Vector4::Dot(b, b));
            if (lengths > 0 && std::abs(Vector4::Dot(a, b)) <= kHalfTurn * lengths) {
                Warn(output, "keys " + ToString(static_cast<int>(key - 1)) + " and " + ToString(static_cast<int>(key)) +
                                 " are half a turn apart, so the file does not say which way round the node turns "
                                 "between them, and it may turn the other way than in the tool that wrote it; a key "
                                 "between them says which");
                return;
            }
        }
    }

    /// A rotation and its negative are one rotation, and tools write either; between two keys of opposite signs the
    /// keys would turn the long way round. Each key takes the sign nearer the one before it, and a cubic spline's
    /// tangents in and out, which lie on either side of its value, take it with it.
    static void MakeTurnsShort(std::vector<Vector4>& values, int perKey) {
        const std::size_t value = perKey == 3 ? 1 : 0;
        for (std::size_t key = perKey; key < values.size(); key += perKey) {
            if (Vector4::Dot(values[key - perKey + value], values[key + value]) < 0) {
                for (int i = 0; i < perKey; ++i) {
                    values[key + i] = -values[key + i];
                }
            }
        }
    }

    const ModelSources& sources;
    const ModelLimits& limits;
    std::string_view text;
    std::optional<std::string_view> binary;
    std::unique_ptr<Json> root;
    /// A deque, so that a list handed out stays where it is while others are split.
    std::deque<std::pair<std::string, std::vector<Json>>> lists;
    std::deque<std::string> owned;
    std::vector<std::string_view> buffers;
    std::vector<View> views;
    std::vector<Image> images;
    /// Each of the file's textures, read as numbers and as colours in sRGB.
    std::vector<std::array<Ref<Texture>, 2>> readTextures;
    std::vector<SparseCopy> sparseCopies;
    /// For each mesh, one more than the highest joint that its vertices name, or 0 for none.
    std::vector<int> jointsNamed;
    /// For each material, whether a texture of it reads each set of texture coordinates that is drawn.
    std::vector<std::array<bool, kReadUvSets>> uvSetsRead;
    /// Whether the file declares that its vertices may be stored as small whole numbers.
    bool quantized = false;
    std::int64_t totalBytes = 0, totalVertices = 0, totalIndices = 0, totalKeys = 0, totalPixels = 0;
    ModelContents model;
};

}  // namespace

Ref<ModelAsset> ReadModel(std::string_view bytes, const ModelSources& sources, const ModelLimits& limits) {
    return Reader(bytes, sources, limits).Read();
}

}  // namespace Engine
