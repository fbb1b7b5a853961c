/*
 * Keeps the cursor settings in one record shared by the whole program; the setters only store
 * values, for other code to read back through the getters.
 */
#include "engine/input/cursor.h"

#include "engine/render/texture.h"

namespace Engine::Cursor {
namespace {

struct State {
    Ref<Texture> image;
    Vector2 hotSpot;
    CursorMode mode = CursorMode::Automatic;
    CursorLock lock = CursorLock::None;
    bool visible = true;
};

State state;

}  // namespace

void SetImage(Ref<Texture> texture, const Vector2& hotSpot, CursorMode mode) {
    state.image = texture;
    state.hotSpot = hotSpot;
    state.mode = mode;
}

Ref<Texture> Image() {
    return state.image;
}
Vector2 HotSpot() {
    return state.hotSpot;
}
CursorMode Mode() {
    return state.mode;
}
CursorLock Lock() {
    return state.lock;
}
void SetLock(CursorLock lock) {
    state.lock = lock;
}
bool IsVisible() {
    return state.visible;
}
void SetVisible(bool visible) {
    state.visible = visible;
}
void Reset() {
    // A fresh State brings back the defaults, visible and unlocked, and lets go of the reference
    // to the image.
    state = {};
}

}  // namespace Engine::Cursor
