/*
 * Collects quads in drawing order, each stamped with its own copy of the clip in force when it was
 * added. The ways to add differ in whether bounds are given, an extra area applies or an earlier
 * result is reused; all but `AddKept` drop what would not show. Since quads carry their clip,
 * later pushes and pops leave them alone.
 */
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

// An exact comparison of bytes: 0 and -0 count as different, which merely costs a fresh pass over
// the run.
bool SameBits(const Rect& first, const Rect& second) {
    return std::memcmp(&first, &second, sizeof(Rect)) == 0;
}

}  // namespace

Rect BoundsOf(const std::array<Vector2, 4>& corners) {
    // Component by component, for this runs for every glyph of every frame.
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& corner : corners) {
        min = {Math::Min(min.x, corner.x), Math::Min(min.y, corner.y)};
        max = {Math::Max(max.x, corner.x), Math::Max(max.y, corner.y)};
    }
    return Rect::FromMinMax(min, max);
}

void DrawList::Add(const DrawQuad& quad) {
    AddShown(quad, BoundsOf(quad.corners), clips.empty() ? std::nullopt : std::optional(clips.back()));
}

// `bounds` needs an entry for each quad of `run`, at the same index. The run must not view this
// list's own quads, since growing the list can move them.
void DrawList::Add(std::span<const DrawQuad> run, std::span<const Rect> bounds) {
    const std::optional<Rect> clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    for (std::size_t i = 0; i < run.size(); ++i) {
        AddShown(run[i], bounds[i], clip);
    }
}

void DrawList::AddClipped(const DrawQuad& quad, const Rect& bounds, const Rect& area) {
    AddShown(quad, bounds, LimitOf(area));
}

void DrawList::AddClipped(std::span<const DrawQuad> run, const Rect& area) {
    const Rect limit = LimitOf(area);
    for (const DrawQuad& quad : run) {
        const Rect bounds = BoundsOf(quad.corners);
        if (area.Overlaps(bounds)) {
            AddShown(quad, bounds, limit);
        }
    }
}

void DrawList::AddClipped(std::span<const DrawQuad> run, std::span<const Rect> bounds, const Rect& area) {
    AddEachShown(run, bounds, area, LimitOf(area), [](std::size_t) {});
}

// Reuse skips all visibility tests and trusts the stored indices. The caller must therefore clear
// `last.known` when the run's length, corners or colours change; a quad that was transparent
// before would otherwise stay left out.
void DrawList::AddClipped(std::span<const DrawQuad> run, std::span<const Rect> bounds, const Rect& area,
                          ClippedRun& last) {
    const Rect limit = LimitOf(area);
    if (last.known && SameBits(last.area, area) && SameBits(last.limit, limit)) {
        for (const std::uint32_t i : last.shown) {
            quads.emplace_back(run[i]).clip = limit;
        }
        return;
    }
    last.known = true;
    last.area = area;
    last.limit = limit;
    last.shown.clear();
    AddEachShown(run, bounds, area, limit,
                 [&last](std::size_t i) { last.shown.push_back(static_cast<std::uint32_t>(i)); });
}

template <class Note>
void DrawList::AddEachShown(std::span<const DrawQuad> run, std::span<const Rect> bounds, const Rect& area,
                            const Rect& limit, Note&& note) {
    for (std::size_t i = 0; i < run.size(); ++i) {
        // The overlap with `area` is tested before the intersection is worked out. A quad across
        // the edge is kept whole and cut by its clip: bounds from 90 to 120 under a limit ending
        // at 100 still show 10 pixels.
        if (area.Overlaps(bounds[i]) && Shows(run[i], Rect::Intersection(limit, bounds[i]))) {
            quads.push_back(run[i]);
            quads.back().clip = limit;
            note(i);
        }
    }
}

Rect DrawList::LimitOf(const Rect& area) const {
    return clips.empty() ? area : Rect::Intersection(clips.back(), area);
}

void DrawList::AddShown(const DrawQuad& quad, const Rect& bounds, std::optional<Rect> clip) {
    if (Shows(quad, clip ? Rect::Intersection(*clip, bounds) : bounds)) {
        quads.push_back(quad);
        quads.back().clip = clip;
    }
}

// Both sides must be above zero, so a quad that only touches the edge of the clip is dropped, as
// is one without any thickness.
bool DrawList::Shows(const DrawQuad& quad, const Rect& shown) {
    return quad.color.a > 0 && shown.width > 0 && shown.height > 0;
}

void DrawList::AddRect(const Rect& area, const Color& color, Ref<Texture> texture, const Rect& texCoords) {
    DrawQuad quad;
    quad.corners = {area.Position(), Vector2(area.XMax(), area.y), area.Max(), Vector2(area.x, area.YMax())};
    quad.texCoords = texCoords;
    quad.color = color;
    quad.texture = texture;
    Add(quad);
}

// Neither tested nor clipped again: the clip in force now has no effect on these quads. `kept`
// must not point into this list, which inserting changes.
void DrawList::AddKept(std::span<const DrawQuad> kept) {
    quads.insert(quads.end(), kept.begin(), kept.end());
}

void DrawList::PushClip(const Rect& area) {
    // Stores the intersection with the limit below it, so the last entry alone is the whole limit.
    // Pushing 0 to 100 and then 50 to 150 leaves 50 to 100, and one pop brings back 0 to 100.
    clips.push_back(clips.empty() ? area : Rect::Intersection(clips.back(), area));
}

void DrawList::PopClip() {
    if (clips.empty()) {
        throw Error("There is no clip area to pop.");
    }
    clips.pop_back();
}

// Drops the clips as well, so a push left without its pop does not limit what is added next.
void DrawList::Clear() {
    quads.clear();
    clips.clear();
}

}  // namespace Engine
