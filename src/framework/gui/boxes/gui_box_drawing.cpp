/*
 * Draws a box on the immediate-mode interface and decides which clicks on its buttons count.
 * ShowGUI puts the box's skin, colours and matrix in force, lets the content initialise and draw
 * itself, and then restores the earlier state. The content's draw calls are skipped when its kept
 * picture can be shown again under the key that AddPictureKey builds. Button and TabButton use
 * whatever skin is in force, so when called during that drawing they get the box's own.
 */
#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_layer.h"

// The box on the immediate-mode interface: drawn in every GUI event, and in a repaint again from the quads that its
// content kept while nothing that it shows has changed.

namespace QarnFramework {

namespace {

namespace IMGUI = Engine::ImmediateGUI;

/// The matrix that scales the box about its anchor point while the layer's own matrix still applies.
Matrix4 ScaledBoxMatrix(Ref<QarnGUILayer> layer, Rect window, AnchorPoint anchor, Vector2 scale) {
    const Vector3 layerScale = layer->UIMatrix()->Scale();
    const Vector3 real = layer->useFullScreen ? QarnCore::Instance()->RealScale() : layerScale;
    const Vector2 point = GUIHelper::GetRectAnchor(window, anchor);
    const Vector3 translation = layer->useFullScreen ? Vector3() : layer->UIMatrix()->Translate();
    const Vector3 anchored(point.x * layerScale.x, point.y * layerScale.y, 0);
    // Subtracting the scaled anchor keeps that point still. With a layer scale of 2, no
    // translation, an anchor at x 100 and a box scale of 0.5, anchored.x is 200 and moved.x is
    // 100; x 100 then maps to 100 * 1 + 100 = 200, where it was unscaled.
    const Vector3 moved = translation + anchored - Vector3(anchored.x * scale.x, anchored.y * scale.y, 0);
    // The floor keeps the matrix invertible when the box scale reaches zero.
    const Vector3 size(std::max(real.x * scale.x, 0.0001f), std::max(real.y * scale.y, 0.0001f), 1);
    return Matrix4::TRS(moved, Quaternion::Identity(), size);
}

/// What the drawing of the box's frame and content reads, for the content's kept picture.
bool AddPictureKey(Engine::PictureKey& key, const Rect& window, const GUIBoxSetting& settings, GUIBoxContent& content) {
    key.Add(window);
    // The flag goes into the key even when it is off, so that turning the frame on or off changes
    // the key. The frame's look matters only while the frame is drawn.
    key.Add(settings.showBox);
    if (settings.showBox) {
        Engine::ControlStyle::AddLook(key, IMGUI::Skin()->box);
    }
    return content.AddPictureKey(key);
}

bool IsPointerPressOrRelease() {
    const auto kind = IMGUI::CurrentEvent().kind;
    return kind == Engine::GUIEvent::Kind::PointerDown || kind == Engine::GUIEvent::Kind::PointerUp;
}

}  // namespace

void GUIBox::ShowGUI() {
    if (blocked || content.IsNull()) {
        return;
    }
    const auto skinBefore = IMGUI::Skin();
    const Matrix4 matrixBefore = IMGUI::Matrix();
    // Undoes any other size in each call while forceSize is set; the position is left alone.
    if (forceSize) {
        bounds.SetSize(settings->boxBounds.Size());
    }
    if (usedSkin.IsNull()) {
        usedSkin = Skins()->skin->Get();
        if (usedSkin) {
            usedSkin->horizontalScrollBar = usedSkin->FindStyle("");
        }
    }
    if (usedSkin) {
        IMGUI::SetSkin(usedSkin);
    }
    // Records the skin really in force, which is the surrounding one when the box has none of its
    // own.
    lastSkin = IMGUI::Skin();
    // Init runs in each call that gets this far, even for a hidden box, and before bounds is read
    // for windowRect.
    content->Init(this);

    const Color tintBefore = IMGUI::Tint();
    const Color backgroundBefore = IMGUI::BackgroundColor();
    const Color contentBefore = IMGUI::ContentColor();
    IMGUI::SetTint(color);
    SetGUIColor(false);

    windowRect = Rect(currentPos + baseOffset, bounds.Size());
    GUIHelper::GetRectAnchor(windowRect, -windowRect.width, -windowRect.height, settings->boxAnchor);
    if (currentScale != Vector2(1, 1)) {
        content->CalculateName();
        IMGUI::SetMatrix(ScaledBoxMatrix(guiLayer, windowRect, scaleAnchor, currentScale));
    }
    nameBounds.SetPosition(windowRect.Position() + nameOffset);
    if (!settings->nameRelative) {
        GUIHelper::GetRectAnchorReverse(nameBounds, -windowRect.width, -windowRect.height, settings->boxAnchor);
    }
    // A content that tells its picture unchanged is drawn again from the quads it left last time.
    const Ref<GUIBoxContent> drawn = content;
    // `drawn` holds on to the content whose picture was asked, so Keep reaches that same picture
    // even if a call in between replaces the member `content`.
    if (!hidden && !drawn->Picture().DrawAgain([this](Engine::PictureKey& key) {
            return AddPictureKey(key, windowRect, *settings, *content);
        })) {
        content->ShowBefore();
        if (settings->showBox) {
            IMGUI::Box(windowRect);
        }
        // Only ShowWindow draws inside the group. The buttons, name and icon come after EndGroup,
        // so the group's origin does not apply to them.
        IMGUI::BeginGroup(windowRect);
        content->ShowWindow();
        IMGUI::EndGroup();
        content->ShowButtons();
        content->ShowName();
        content->ShowSelectionIcon();
        content->ShowAfter();
        drawn->Picture().Keep();
    }

    IMGUI::SetTint(tintBefore);
    IMGUI::SetBackgroundColor(backgroundBefore);
    IMGUI::SetContentColor(contentBefore);
    IMGUI::SetMatrix(matrixBefore);
    IMGUI::SetSkin(skinBefore);
}

// Flashing wins over the inactive colours, and those win over the box's own colour. An unfocused,
// flashing box gets flashColor, but with blockFlash it falls through to the inactive colours if it
// is controlable and focusable.
void GUIBox::SetGUIColor(bool blockFlash) {
    if (doFlash && !blockFlash) {
        IMGUI::SetTint(flashColor);
        IMGUI::SetBackgroundColor(flashColor);
        IMGUI::SetContentColor(flashColor);
    } else if (controlable && focusable && !Focused()) {
        InactiveColor()->SetColors();
    } else {
        IMGUI::SetTint(color);
        IMGUI::SetBackgroundColor(color);
        IMGUI::SetContentColor(color);
    }
}

bool GUIBox::Button(Rect rect, bool showButton, int index) {
    auto skin = IMGUI::Skin();
    auto frame = [&] {
        if (showButton) {
            IMGUI::Box(rect, skin->button);
        }
    };
    // The frame is still drawn here, so a button stays visible while it takes no input. A box that
    // is not focusable skips the focus test.
    if ((focusable && !Focused()) || !IsOpened() || IsClosing()) {
        frame();
        return false;
    }
    // Press and release are matched by hand here, and other events go on to the normal button
    // below. A press on index 0 stores 0; a release over index 1 compares 0 with 1 and is no
    // click.
    if (unfocusedClick && settings->unfocusedChoice && IsPointerPressOrRelease()) {
        frame();
        Vector2 point = guiLayer->GetPoint(Qarn::Control()->MousePosition());
        content->GetInBoxPosition(point);
        if (!rect.Contains(point)) {
            return false;
        }
        if (IMGUI::CurrentEvent().kind == Engine::GUIEvent::Kind::PointerDown) {
            unfocusedChoiceIndex = index;
            return false;
        }
        return unfocusedChoiceIndex == index;
    }
    const bool clicked = IMGUI::Button(rect, "", showButton ? skin->button : skin->FindStyle(""));
    // Without unfocusedChoice, a click made while unfocusedClick is set is dropped.
    return clicked && (settings->unfocusedChoice || !unfocusedClick);
}

// Unlike Button, this does not test focus, so tabs also react in an unfocused box.
bool GUIBox::TabButton(Rect rect) {
    auto skin = IMGUI::Skin();
    auto style = settings->tabsButtonSettings->showButton ? skin->button : skin->FindStyle("");
    if (IsOpened() && !IsClosing()) {
        return IMGUI::Button(rect, "", style);
    }
    IMGUI::Box(rect, style);
    return false;
}

}  // namespace QarnFramework
