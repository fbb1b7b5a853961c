#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// A text where the writer wrote it, with some bytes of room before it, so that its head can grow in place. When it
/// goes, its memory serves the writer's next text: a game writes a save of some megabytes again and again.
class WrittenText {
public:
    WrittenText() = default;
    /// A copy of a text made elsewhere.
    explicit WrittenText(std::string_view text);
    WrittenText(WrittenText&& other) noexcept;
    WrittenText& operator=(WrittenText&& other) noexcept;
    WrittenText(const WrittenText&) = delete;
    WrittenText& operator=(const WrittenText&) = delete;
    ~WrittenText();

    std::string_view View() const { return {buffer + begin, end - begin}; }
    bool IsEmpty() const { return begin == end; }
    /// Puts `piece` in before the byte at `at`, moving the bytes before it into the room; throws where the room is too
    /// small.
    void Insert(std::size_t at, std::string_view piece);

private:
    friend class XMLWriter;
    WrittenText(char* buffer, std::size_t capacity, std::size_t begin, std::size_t end)
        : buffer(buffer), capacity(capacity), begin(begin), end(end) {}
    void Release();

    char* buffer = nullptr;
    std::size_t capacity = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Writes the text form of a `DataObject`, one fixed layout that the reader knows. Asset references are written only
/// when there is a look-up to collect the assets in; each reference gets an entry of its own.
class XMLWriter {
public:
    static std::string Write(const DataObject& data, std::string_view name, AssetLookUp* lookUp);
    /// The text without asset references, left where it was written.
    static WrittenText Write(const DataObject& data, std::string_view name);
    /// The room that a written text has before it.
    static constexpr std::size_t kRoomBefore = 32;

private:
    friend class WrittenText;
    class Layout;
    /// Keeps the memory of a text that went for the next, if it is the largest so far within reason; frees the other.
    static void Keep(char* buffer, std::size_t capacity);
};

}  // namespace QarnFramework
