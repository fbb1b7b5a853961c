/*
 * Shows one image in a GUI box, and opens such a box as a menu background. `BackgroundImage::Init`
 * creates the box, gives it an `ImageContent` and starts it; the content's `Init` computes the
 * bounds that both the immediate drawing and the retained label use. `Update` swaps the image and
 * marks the content as new, which lets the next `Init` compute the bounds again.
 */
#include "framework/gui/contents/image_content.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/render/texture.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/contents/base_image.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/text/labels.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(BackgroundImage, BaseData) {
    QARN_STORED_WITH(boxID, Id(QarnDataType::GUIBox));
    QARN_STORED(image);
    QARN_MEANS(boxID, "The GUI box the background is shown in; it opens and closes with that box's fades.");
    QARN_MEANS(image, "The picture shown in the box.");
}

QARN_CLASS(ImageContent, GUIBoxContent) {
    QARN_HOLDS(image);
}

namespace IMGUI = Engine::ImmediateGUI;

void ImageContent::Update(Ref<BaseImage> value) {
    image = value;
    SetNewContent(true);
}

void ImageContent::Init(Ref<GUIBox> owner) {
    // Without the new-content mark the existing layout stays as it is. With no image the mark is
    // kept, so a later `Init` can still do the work once `Update` has set one.
    if (!NewContent() || !image) {
        return;
    }
    box = owner;
    if (box->uiComponent) {
        box->uiComponent->ToPoolRecalculate();
    }
    auto settings = box->Settings();
    box->boxPadding = settings->boxPadding;
    const Vector4 padding = box->boxPadding;
    // Without a texture in use there is no height to fit, so the box keeps its own and the bounds
    // below fill what the padding leaves.
    if (auto texture = image->useImage ? AssetOf(image->image) : Ref<Texture>()) {
        const auto textureHeight = static_cast<float>(texture->Height());
        // A texture 200 high with padding of 10 above and below makes the box 220 high; with the
        // minimum in use and a configured height of 300 it becomes 300.
        if (settings->heightAdjustment == BoxHeightAdjustment::Auto && !box->forceSize) {
            box->bounds.height = padding.y + textureHeight + padding.w;
            if (settings->useAutoMinHeight && box->bounds.height < settings->boxBounds.height) {
                box->bounds.height = settings->boxBounds.height;
            }
        } else if (settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
            scrollRect = Rect(padding.x, padding.y, box->bounds.width - (padding.x + padding.z), textureHeight);
        }
    }
    contentBounds = Rect(padding.x, padding.y, box->bounds.width - (padding.x + padding.z),
                         box->bounds.height - (padding.y + padding.w));
    // Starts at zero because `ShowWindow` draws the image inside a group that already begins at
    // the padding offset.
    imageBounds = Rect(0, 0, contentBounds.width, contentBounds.height);
    SetNewContent(false);
}

void ImageContent::ShowWindow() {
    if (!box || !image) {
        return;
    }
    IMGUI::SetTint(box->doFlash ? box->flashColor : box->color);
    const bool scrolled = box->Settings()->heightAdjustment == BoxHeightAdjustment::Scroll;
    Rect area = contentBounds;
    if (scrolled) {
        scroll = IMGUI::BeginScrollView(contentBounds, scroll, scrollRect);
        area = scrollRect;
    }
    IMGUI::BeginGroup(area);
    image->Show(imageBounds);
    IMGUI::EndGroup();
    if (scrolled) {
        IMGUI::EndScrollView();
    }
}

void ImageContent::CreateNewUI() {
    if (!Qarn::GUI()->IsNewUI() || !box || !box->worldObject || !image) {
        return;
    }
    auto panel = UpdatePanel();
    if (auto label = image->Create(imageBounds)) {
        label->CreateObject(box, panel, /*addNoFlash=*/false, /*poolUnregister=*/false);
    }
}

bool ImageContent::CheckDrop(Ref<DragInfo> /*drag*/, Vector2 position, GUIBoxAudioType& /*playDropAudio*/) {
    return box && InBox(position);
}

Ref<GUIBox> BackgroundImage::Init(float delay) {
    auto box = Qarn::GUIBoxes()->Create(boxID);
    // The flags and the content are in place before `InitIn` starts the box.
    box->controlable = false;
    box->inPause = true;
    box->SetContent(Make<ImageContent>(image));
    if (delay > 0) {
        box->InitIn(delay);
    } else {
        box->InitIn();
    }
    return box;
}

// The boxes come back in the order of `images`, all started with the same delay; the caller needs
// the list to close them.
List<Ref<GUIBox>> BackgroundImage::Init(const List<Ref<BackgroundImage>>& images, float delay) {
    List<Ref<GUIBox>> boxes;
    for (auto entry : images) {
        boxes.Add(entry->Init(delay));
    }
    return boxes;
}

}  // namespace QarnFramework
