#pragma once

#include "engine/render/fwd.h"

namespace Engine {

/// One textured, tinted quadrilateral of the interface.
struct DrawQuad {
    /// Screen pixels from the top left. In order: the picture's top left, top right, bottom right, bottom left.
    std::array<Vector2, 4> corners;
    /// The part of the texture that is shown; (0, 0) is the texture's bottom left.
    Rect texCoords = Rect(0, 0, 1, 1);
    Color color = Color::White();
    /// None draws plain colour.
    Ref<Texture> texture;
    /// Optional; `texture` takes the place of its main texture.
    Ref<Material> material;
    /// When false, the texture's alpha counts as 1.
    bool alphaBlend = true;
    /// Screen pixels from the top left. Set by the list.
    std::optional<Rect> clip;

    QARN_TRACED(texture, material);
};

/// The smallest upright rectangle that holds the corners.
Rect BoundsOf(const std::array<Vector2, 4>& corners);

/// The quads that are drawn over the cameras' picture, back to front. Coordinates are screen pixels from the top left.
class DrawList {
public:
    /// Which quads of a run that stays the same the last clip let through, and that clip: the same area under the
    /// same limit lets the same quads through again.
    struct ClippedRun {
        bool known = false;
        Rect area;
        Rect limit;
        std::vector<std::uint32_t> shown;
    };

    /// Quads that are invisible or wholly clipped are dropped.
    void Add(const DrawQuad& quad);
    /// `Add` for each quad of a run, given the bounds of each quad's corners.
    void Add(std::span<const DrawQuad> run, std::span<const Rect> bounds);
    /// `Add` for a quad whose corners span `bounds`, limited also to `area` as if that were pushed as a clip.
    void AddClipped(const DrawQuad& quad, const Rect& bounds, const Rect& area);
    /// `AddClipped` for each quad of a run whose bounds overlap `area`, in order; the limit is worked out once.
    void AddClipped(std::span<const DrawQuad> run, const Rect& area);
    /// The same, given the bounds of each quad's corners.
    void AddClipped(std::span<const DrawQuad> run, std::span<const Rect> bounds, const Rect& area);
    /// The same for a run that does not change, which `last` follows from one time to the next.
    void AddClipped(std::span<const DrawQuad> run, std::span<const Rect> bounds, const Rect& area, ClippedRun& last);
    void AddRect(const Rect& area, const Color& color, Ref<Texture> texture = {},
                 const Rect& texCoords = Rect(0, 0, 1, 1));

    /// Quads that the list held before, as they were then, clip and all.
    void AddKept(std::span<const DrawQuad> kept);

    /// Limits the quads that follow to the part of `area` that lies inside the current limit.
    void PushClip(const Rect& area);
    void PopClip();

    /// The limit of the quads that follow, none when nothing limits them.
    std::optional<Rect> Clip() const { return clips.empty() ? std::nullopt : std::optional(clips.back()); }
    const std::vector<DrawQuad>& Quads() const { return quads; }
    void Clear();

private:
    void AddShown(const DrawQuad& quad, const Rect& bounds, std::optional<Rect> clip);
    static bool Shows(const DrawQuad& quad, const Rect& shown);
    /// Each quad of the run whose bounds overlap `area` and that `limit` leaves visible, in order; `note` hears of
    /// the index of each.
    template <class Note>
    void AddEachShown(std::span<const DrawQuad> run, std::span<const Rect> bounds, const Rect& area, const Rect& limit,
                      Note&& note);
    /// The current limit, with `area` pushed on it.
    Rect LimitOf(const Rect& area) const;

    std::vector<DrawQuad> quads;
    std::vector<Rect> clips;
};

}  // namespace Engine
