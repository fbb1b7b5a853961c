#include "engine/render/image_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include "engine/assets/asset_file.h"
#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

constexpr int kChannels = sizeof(Pixel);

const AssetLoader kImageLoader({".png", ".jpg", ".jpeg"}, [](const AssetFile& file) -> Ref<EngineObject> {
    Ref<Texture> texture = DecodeImage(file.Bytes());
    file.ReadOptions(texture);
    return texture;
});

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
    }
    return value;
}

/// What a PNG's header says of its pixels.
struct PngHeader {
    std::uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
    bool interlaced = false;
};

/// The bytes that a PNG's pixel data unpack to: every row of every pass, with the filter byte that begins each.
std::uint64_t UnpackedSize(const PngHeader& header) {
    const int samples = header.colorType == 2 ? 3 : header.colorType == 4 ? 2 : header.colorType == 6 ? 4 : 1;
    const auto passBytes = [&](std::uint32_t columns, std::uint32_t rows) -> std::uint64_t {
        if (columns == 0 || rows == 0) {
            return 0;
        }
        const std::uint64_t rowBits = std::uint64_t{columns} * samples * header.bitDepth;
        return std::uint64_t{rows} * (1 + (rowBits + 7) / 8);
    };
    if (!header.interlaced) {
        return passBytes(header.width, header.height);
    }
    // The seven passes of an interlaced image, as the first column and row and the steps between.
    constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t total = 0;
    for (const auto& [column, row, columnStep, rowStep] : kPasses) {
        const auto count = [](std::uint32_t size, int first, int step) {
            return size > static_cast<std::uint32_t>(first) ? (size - first + step - 1) / step : 0;
        };
        total += passBytes(count(header.width, column, columnStep), count(header.height, row, rowStep));
    }
    return total;
}

/// Whether the zlib stream unpacks to more than `allowed` bytes. It is unpacked a block at a time and only as far as
/// the limit, so a stream that would unpack to gigabytes costs no more than one that is honest. A damaged stream is
/// left to the decoder to refuse.
bool UnpacksToMore(std::string_view packed, std::uint64_t allowed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw Error("the image cannot be unpacked");
    }
    std::array<Bytef, 1 << 16> block;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    int result = Z_OK;
    std::uint64_t unpacked = 0;
    while (result == Z_OK && unpacked <= allowed) {
        // zlib counts in 32 bits; the stream is fed in pieces that it can count.
        if (stream.avail_in == 0) {
            const std::size_t offered = stream.next_in - reinterpret_cast<const Bytef*>(packed.data());
            stream.avail_in = static_cast<uInt>(std::min<std::size_t>(packed.size() - offered, 1u << 30));
        }
        stream.next_out = block.data();
        stream.avail_out = block.size();
        result = inflate(&stream, Z_NO_FLUSH);
        unpacked += block.size() - stream.avail_out;
    }
    inflateEnd(&stream);
    return unpacked > allowed;
}

/// Refuses a PNG that is larger than a texture may be, or whose pixel data unpack to more than its header allows,
/// before the decoder gives it memory. What this does not read, the decoder checks.
void CheckPngSize(std::string_view bytes) {
    if (bytes.size() < kPngSignature.size() + 8 + 13 || BigEndian(bytes, 12) != BigEndian("IHDR", 0)) {
        return;
    }
    PngHeader header;
    header.width = BigEndian(bytes, 16);
    header.height = BigEndian(bytes, 20);
    header.bitDepth = static_cast<std::uint8_t>(bytes[24]);
    header.colorType = static_cast<std::uint8_t>(bytes[25]);
    header.interlaced = bytes[28] != 0;
    if (const auto side = static_cast<std::uint32_t>(Limits().textureSide);
        header.width > side || header.height > side) {
        throw Error("the image is too large: it is " + ToString(static_cast<std::int64_t>(header.width)) + " by " +
                    ToString(static_cast<std::int64_t>(header.height)) + " pixels, and a texture is at most " +
                    ToString(Limits().textureSide) + " a side");
    }
    std::string pixelData;
    for (std::size_t at = kPngSignature.size(); bytes.size() - at >= 12;) {
        const std::uint32_t length = BigEndian(bytes, at);
        if (length > bytes.size() - at - 12) {
            break;
        }
        if (bytes.substr(at + 4, 4) == "IDAT") {
            pixelData.append(bytes.substr(at + 8, length));
        }
        at += std::size_t{length} + 12;
    }
    if (UnpacksToMore(pixelData, UnpackedSize(header))) {
        throw Error("the image is damaged: its pixel data unpack to more than its " +
                    ToString(static_cast<std::int64_t>(header.width)) + " by " +
                    ToString(static_cast<std::int64_t>(header.height)) + " pixels");
    }
}

}  // namespace

Ref<Texture> DecodeImage(const std::string& bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) {
        throw Error("not a PNG or JPEG image");
    }
    if (bytes.starts_with(kPngSignature)) {
        CheckPngSize(bytes);
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
    int width = 0, height = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr)) {
        throw Error("the image is damaged");
    }
    Ref<Texture> texture = Make<Texture>(width, height);  // Refuses a huge image before it is unpacked.

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded) {
        throw Error("the image is damaged");
    }
    const std::span topDown(reinterpret_cast<const Pixel*>(decoded.get()), static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        texture->SetBlock(0, height - 1 - row, width, topDown.subspan(row * width, width));
    }
    return texture;
}

std::string EncodePng(int width, std::span<const Pixel> pixels) {
    const int height = Divide(static_cast<int>(pixels.size()), width);
    const auto append = [](void* bytes, void* data, int size) {
        static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
    };
    std::string bytes;
    if (height == 0 || !stbi_write_png_to_func(append, &bytes, width, height, kChannels, &pixels[(height - 1) * width],
                                               -width * kChannels)) {
        throw Error("The image cannot be encoded.");
    }
    return bytes;
}

}  // namespace Engine
