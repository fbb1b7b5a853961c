#include "engine/render/draw_list.h"

namespace Engine {
namespace {

Rect Around(const std::array<Vector2, 4>& corners) {
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& corner : corners) {
        min = Vector2::Min(min, corner);
        max = Vector2::Max(max, corner);
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace

void DrawList::Add(DrawQuad quad) {
    quad.clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    const Rect shown = quad.clip ? Rect::Intersection(*quad.clip, Around(quad.corners)) : Around(quad.corners);
    if (quad.color.a > 0 && shown.width > 0 && shown.height > 0) {
        quads.push_back(std::move(quad));
    }
}

void DrawList::AddRect(const Rect& area, const Color& color, Ref<Texture> texture, const Rect& texCoords) {
    DrawQuad quad;
    quad.corners = {area.Position(), Vector2(area.XMax(), area.y), area.Max(), Vector2(area.x, area.YMax())};
    quad.texCoords = texCoords;
    quad.color = color;
    quad.texture = texture;
    Add(std::move(quad));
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
