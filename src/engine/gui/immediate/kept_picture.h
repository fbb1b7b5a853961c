#pragma once

#include "engine/gui/fwd.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// The inputs that a picture is drawn from, added in the order that its drawing reads them. Two keys are equal only
/// where every input holds the same bits. Values go in as their bytes, so they must be of types without padding
/// (numbers, enums, and the math types made of floats); an optional goes in as its flag and its value.
class PictureKey {
public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_array_v<T>,
                      "a key holds plain values, texts and objects");
        Append(&value, sizeof(T));
    }
    void Add(std::string_view text) {
        Add(text.size());
        Append(text.data(), text.size());
    }
    void Add(const std::string& text) { Add(std::string_view(text)); }
    /// An object by its address, and whether it is destroyed. A kept key holds the object, so that no other can take
    /// its address meanwhile.
    template <class T>
    void Add(const Ref<T>& object) {
        AddObject(object);
    }
    template <class T>
    void Add(const std::optional<T>& value) {
        Add(value.has_value());
        if (value) {
            Add(*value);
        }
    }

    /// Empties the key but keeps its room, since the next key is mostly as long.
    void Clear() {
        size = 0;
        objects.clear();
    }
    bool operator==(const PictureKey& other) const {
        return size == other.size && (size == 0 || std::memcmp(bytes.data(), other.bytes.data(), size) == 0);
    }

private:
    friend class KeptPicture;

    // A key is made anew for every repaint of every kept picture: adding a value is a copy into room made ahead.
    void Append(const void* value, std::size_t count) {
        if (size + count > bytes.size()) {
            Grow(count);
        }
        std::memcpy(bytes.data() + size, value, count);
        size += count;
    }
    void Grow(std::size_t count);
    void AddObject(const RefBase& object) {
        Add(reinterpret_cast<std::uintptr_t>(object.Owner()));
        Add(static_cast<bool>(object));
        if (!object.IsNull()) {
            objects.push_back(object.Owner());
        }
    }

    std::vector<char> bytes;
    std::size_t size = 0;
    std::vector<Managed*> objects;
};

/// What a stretch of immediate-mode drawing left in a repaint, its quads and the look it ended with, kept to be drawn
/// again while its key stays the same. A stretch that declares a control or a window, reads the pointer, leaves a
/// group open or starts the glyph atlas afresh is not kept, and is drawn anew each time.
class KeptPicture {
public:
    /// In a repaint outside every group and window: makes a key of the look, the clip, the screen's size and the glyph
    /// atlas, and of what `gather` adds, and when that key is the kept one, adds the kept quads and sets the look that
    /// the drawing ended with. False where the caller must draw; `gather` returns false for a picture that it cannot
    /// tell unchanged. `Keep` after the drawing keeps it.
    bool DrawAgain(FunctionRef<bool(PictureKey&)> gather);
    /// Keeps what was drawn since `DrawAgain` asked for the drawing, with its key.
    void Keep();
    void Forget();

    /// How often the kept quads took the place of the drawing.
    int TimesDrawnAgain() const { return timesDrawnAgain; }

private:
    /// What the drawing may change that a kept picture cannot do again.
    struct Marks {
        std::size_t quads = 0;
        int controls = 0;
        int windows = 0;
        int pointerReads = 0;
        std::size_t groups = 0;
        int atlasGeneration = 0;
        std::optional<Rect> clip;

        bool operator==(const Marks&) const = default;
    };

    /// What drawing code may set, as the drawing left it.
    struct Look {
        Ref<GUISkin> skin;
        Matrix4 matrix;
        Color tint;
        Color background;
        Color content;

        QARN_TRACED(skin);
    };

    static Marks MarksNow();

    PictureKey key;
    PictureKey next;
    std::vector<Ref<Managed>> held;
    std::vector<DrawQuad> quads;
    Look lookAfter;
    bool known = false;
    bool drawing = false;
    Marks before;
    int timesDrawnAgain = 0;

public:
    QARN_TRACED(held, quads, lookAfter);
};

}  // namespace Engine
