#pragma once

#include "engine/render/fwd.h"

namespace Engine {

enum class CursorMode : int { Automatic, ForcedSoftware };
enum class CursorLock : int { None, Locked, Confined };

/// The mouse cursor. The window, if there is one, follows.
namespace Cursor {

/// No texture is the platform's own cursor. The hot spot is in pixels from the texture's top left.
void SetImage(Ref<Texture> texture, const Vector2& hotSpot = {}, CursorMode mode = CursorMode::Automatic);
Ref<Texture> Image();
Vector2 HotSpot();
CursorMode Mode();

/// A locked cursor is hidden and rests in the middle of the screen, while the mouse axes go on moving.
CursorLock Lock();
void SetLock(CursorLock lock);

bool IsVisible();
void SetVisible(bool visible);

void Reset();

}  // namespace Cursor
}  // namespace Engine
