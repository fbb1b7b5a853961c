/*
 * Replays a stretch of immediate-mode drawing from its stored quads while its inputs stay the
 * same. `DrawAgain` builds `next` from the surrounding state and from `gather`; on a match it adds
 * the kept quads, and otherwise it takes marks and leaves the drawing to the caller. `Keep` must
 * follow that drawing, compares the marks, and makes `next` the kept key.
 */
#include "engine/gui/immediate/kept_picture.h"

#include "engine/gui/immediate/gui_context.h"
#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/typeface.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace Engine {

void PictureKey::Grow(std::size_t count) {
    bytes.resize(std::max(2 * bytes.size(), size + count + 256));
}

KeptPicture::Marks KeptPicture::MarksNow() {
    const GUIContext& context = GUIContext::Get();
    const DrawList& list = Graphics::Overlay();
    return {list.Quads().size(),
            context.ControlsDeclared(),
            context.WindowsDeclared(),
            context.PointerReads(),
            context.GroupDepth(),
            GlyphAtlas::Generation(),
            list.Clip()};
}

bool KeptPicture::DrawAgain(FunctionRef<bool(PictureKey&)> gather) {
    GUIContext& context = GUIContext::Get();
    drawing = false;
    if (!ImmediateGUI::IsRepaint()) {
        // Nothing is drawn outside a repaint, and what was kept stays as it was.
        return false;
    }
    if (context.GroupDepth() > 0 || context.InWindow()) {
        Forget();
        return false;
    }
    next.Clear();
    const GUIContext::Look& look = context.look;
    next.Add(context.Skin());
    next.Add(look.matrix);
    next.Add(look.tint);
    next.Add(look.background);
    next.Add(look.content);
    next.Add(Graphics::Overlay().Clip());
    next.Add(Screen::Size());
    next.Add(GlyphAtlas::Generation());
    next.Add(FixedPitch());
    if (!gather(next)) {
        Forget();
        return false;
    }
    if (known && next == key) {
        Graphics::Overlay().AddKept(quads);
        // Code after the stretch must find the skin, matrix and colours that the real drawing
        // would have left.
        context.look = {lookAfter.skin, lookAfter.matrix, lookAfter.tint, lookAfter.background, lookAfter.content};
        ++timesDrawnAgain;
        return true;
    }
    drawing = true;
    before = MarksNow();
    return false;
}

void KeptPicture::Keep() {
    if (!drawing) {
        return;
    }
    drawing = false;
    Marks after = MarksNow();
    const auto& drawn = Graphics::Overlay().Quads();
    const bool added = after.quads >= before.quads;
    // Quads are expected to grow, so their count is levelled before the comparison and only the
    // other marks can differ. A count that fell means that the list no longer holds what it held
    // before.
    after.quads = before.quads;
    if (!added || !(after == before)) {
        Forget();
        return;
    }
    quads.assign(drawn.begin() + static_cast<std::ptrdiff_t>(before.quads), drawn.end());
    // Swapping lets both keys keep their buffers. `held` then takes references to the new key's
    // objects, which the key itself stores as bare pointers.
    std::swap(key, next);
    held.assign(key.objects.begin(), key.objects.end());
    const GUIContext::Look& look = GUIContext::Get().look;
    lookAfter = {look.skin, look.matrix, look.tint, look.background, look.content};
    known = true;
}

void KeptPicture::Forget() {
    known = false;
    drawing = false;
    key.Clear();
    held.clear();
    quads.clear();
    lookAfter = {};
}

}  // namespace Engine
