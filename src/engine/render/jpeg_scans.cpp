#include "engine/render/jpeg_scans.h"

#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

constexpr int kEndOfImage = 0xD9, kStartOfScan = 0xDA, kStuffedZero = 0x00, kTemporary = 0x01;

bool IsRestart(int marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

/// The markers that begin a frame; 0xC4, 0xC8 and 0xCC among them are tables and a reserved code.
bool IsStartOfFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// The frames of Huffman codes that the decoder reads, sequential or progressive; the least that their scans take is
/// known. Arithmetic codes may take less than a bit a block.
bool IsHuffmanFrame(int marker) {
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2;
}

/// A component of the frame: its number and its sampling factors across and down.
struct JpegComponent {
    int id = 0, across = 1, down = 1;
};

struct JpegFrame {
    bool progressive = false;
    std::int64_t width = 0, height = 0;
    int mostAcross = 1, mostDown = 1;
    std::vector<JpegComponent> components;
};

class JpegReader {
public:
    explicit JpegReader(std::string_view bytes) : bytes(bytes) {}

    void Check() {
        std::size_t at = 2;
        while (at < bytes.size()) {
            // Anything but a marker here is the decoder's to refuse, as is a table or a frame cut short.
            if (Byte(at) != 0xFF) {
                return;
            }
            while (at < bytes.size() && Byte(at) == 0xFF) {
                ++at;
            }
            if (at >= bytes.size()) {
                return;
            }
            const int marker = Byte(at++);
            if (marker == kEndOfImage) {
                return;
            }
            if (IsRestart(marker) || marker == kTemporary) {
                continue;
            }
            const std::size_t length =
                at + 2 <= bytes.size() ? static_cast<std::size_t>(Byte(at) << 8 | Byte(at + 1)) : 0;
            if (length < 2 || at + length > bytes.size()) {
                if (marker == kStartOfScan) {
                    RefuseCutShort(scans + 1);
                }
                return;
            }
            const std::string_view segment = bytes.substr(at + 2, length - 2);
            at += length;
            if (IsStartOfFrame(marker)) {
                frame.reset();
                if (IsHuffmanFrame(marker)) {
                    ReadFrame(segment, marker == 0xC2);
                }
            } else if (marker == kStartOfScan) {
                at = ReadScan(segment, at);
            }
        }
    }

private:
    int Byte(std::size_t at) const { return static_cast<std::uint8_t>(bytes[at]); }

    [[noreturn]] static void RefuseCutShort(int scan) {
        throw Error("the image is damaged: its data end before its scan " + ToString(scan) + " does");
    }

    void ReadFrame(std::string_view segment, bool progressive) {
        if (segment.size() < 6) {
            return;
        }
        const auto at = [&](std::size_t index) { return static_cast<std::uint8_t>(segment[index]); };
        JpegFrame read;
        read.progressive = progressive;
        read.height = at(1) << 8 | at(2);
        read.width = at(3) << 8 | at(4);
        const std::size_t count = at(5);
        if (segment.size() < 6 + 3 * count || count == 0 || read.width == 0 || read.height == 0) {
            return;
        }
        for (std::size_t index = 0; index < count; ++index) {
            const int across = at(7 + 3 * index) >> 4, down = at(7 + 3 * index) & 15;
            if (across == 0 || down == 0) {
                return;
            }
            read.components.push_back({at(6 + 3 * index), across, down});
            read.mostAcross = std::max(read.mostAcross, across);
            read.mostDown = std::max(read.mostDown, down);
        }
        frame = std::move(read);
    }

    /// Counts the scan, and the bytes of coded data that follow its header, up to the marker that ends them; returns
    /// where that marker stands.
    std::size_t ReadScan(std::string_view header, std::size_t data) {
        if (++scans > Limits().jpegScans) {
            throw Error("the image is refused: it has more than " + ToString(Limits().jpegScans) +
                        " scans, the most that an image may be read in");
        }
        std::size_t coded = 0, at = data;
        while (at < bytes.size()) {
            const std::size_t mark = std::min(bytes.find('\xFF', at), bytes.size());
            coded += mark - at;
            at = mark;
            std::size_t next = at + 1;
            while (next < bytes.size() && Byte(next) == 0xFF) {
                ++next;
            }
            if (next >= bytes.size()) {
                at = bytes.size();
                break;
            }
            if (Byte(next) == kStuffedZero) {
                ++coded;
            } else if (!IsRestart(Byte(next))) {
                break;
            }
            at = next + 1;
        }
        if (const std::int64_t least = LeastBits(header); static_cast<std::int64_t>(coded) < (least + 7) / 8) {
            RefuseCutShort(scans);
        }
        return at;
    }

    /// The fewest bits in which the scan can code its blocks, or 0 when the frame or the scan is not one that the
    /// decoder reads; a block takes a code for its first coefficient and one for the rest, a first coefficient alone
    /// takes a code or a bit, and one code runs the higher coefficients of at most 32767 blocks.
    std::int64_t LeastBits(std::string_view header) const {
        if (!frame || header.empty()) {
            return 0;
        }
        const auto at = [&](std::size_t index) { return static_cast<std::uint8_t>(header[index]); };
        const std::size_t count = at(0);
        if (count == 0 || header.size() < 1 + 2 * count + 3) {
            return 0;
        }
        const auto blocks = [](std::int64_t size, int factor, int most) {
            return ((size * factor + most - 1) / most + 7) / 8;
        };
        const std::int64_t units = (frame->width + 8 * frame->mostAcross - 1) / (8 * frame->mostAcross) *
                                   ((frame->height + 8 * frame->mostDown - 1) / (8 * frame->mostDown));
        std::int64_t coded = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const auto found = std::ranges::find(frame->components, int{at(1 + 2 * index)}, &JpegComponent::id);
            if (found == frame->components.end()) {
                return 0;
            }
            coded += count == 1 ? blocks(frame->width, found->across, frame->mostAcross) *
                                      blocks(frame->height, found->down, frame->mostDown)
                                : units * found->across * found->down;
        }
        const int spectralStart = at(1 + 2 * count);
        if (!frame->progressive) {
            return 2 * coded;
        }
        return spectralStart == 0 ? coded : (coded + 32766) / 32767;
    }

    std::string_view bytes;
    std::optional<JpegFrame> frame;
    int scans = 0;
};

}  // namespace

void CheckJpegScans(std::string_view bytes) {
    JpegReader(bytes).Check();
}

}  // namespace Engine
