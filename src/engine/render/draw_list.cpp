#include "engine/render/draw_list.h"

namespace Engine {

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

void DrawList::AddClipped(const DrawQuad& quad, const Rect& bounds, const Rect& area) {
    AddShown(quad, bounds, clips.empty() ? area : Rect::Intersection(clips.back(), area));
}

void DrawList::AddClipped(std::span<const DrawQuad> run, const Rect& area) {
    const Rect limit = clips.empty() ? area : Rect::Intersection(clips.back(), area);
    for (const DrawQuad& quad : run) {
        const Rect bounds = BoundsOf(quad.corners);
        if (area.Overlaps(bounds)) {
            AddShown(quad, bounds, limit);
        }
    }
}

void DrawList::AddClipped(std::span<const DrawQuad> run, std::span<const Rect> bounds, const Rect& area) {
    const Rect limit = clips.empty() ? area : Rect::Intersection(clips.back(), area);
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (area.Overlaps(bounds[i])) {
            AddShown(run[i], bounds[i], limit);
        }
    }
}

void DrawList::AddShown(const DrawQuad& quad, const Rect& bounds, std::optional<Rect> clip) {
    const Rect shown = clip ? Rect::Intersection(*clip, bounds) : bounds;
    if (quad.color.a > 0 && shown.width > 0 && shown.height > 0) {
        quads.push_back(quad);
        quads.back().clip = clip;
    }
}

void DrawList::AddRect(const Rect& area, const Color& color, Ref<Texture> texture, const Rect& texCoords) {
    DrawQuad quad;
    quad.corners = {area.Position(), Vector2(area.XMax(), area.y), area.Max(), Vector2(area.x, area.YMax())};
    quad.texCoords = texCoords;
    quad.color = color;
    quad.texture = texture;
    Add(quad);
}

void DrawList::PushClip(const Rect& area) {
    clips.push_back(clips.empty() ? area : Rect::Intersection(clips.back(), area));
}

void DrawList::PopClip() {
    if (clips.empty()) {
        throw Error("There is no clip area to pop.");
    }
    clips.pop_back();
}

void DrawList::Clear() {
    quads.clear();
    clips.clear();
}

}  // namespace Engine
