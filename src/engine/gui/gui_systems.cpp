/*
 * Runs both interface systems for the frame loop: input goes to the current event system, if there
 * is one, and drawing and resetting cover the canvases and the immediate-mode context.
 */
#include "engine/gui/gui_systems.h"

#include "engine/gui/immediate/gui_context.h"
#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/typeface.h"
#include "engine/render/graphics.h"

namespace Engine::GUISystems {

void ProcessInput() {
    if (auto system = PointerEventSystem::Current()) {
        system->Process();
    }
}

void Draw(FunctionRef<void()> drawGUI) {
    for (auto canvas : Canvas::Shown()) {
        canvas->Draw(Graphics::Overlay());
    }
    // Runs after the canvases, so it paints over them in the same overlay.
    GUIContext::Get().RunFrame(drawGUI);
}

void Reset() {
    PointerEventSystem::ForgetAll();
    Canvas::ForgetAll();
    GUIContext::Get() = GUIContext();
    GlyphAtlas::Reset();
    SetFixedPitch({});
}

}  // namespace Engine::GUISystems
