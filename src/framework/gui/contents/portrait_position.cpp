/*
 * Works out where a portrait stands against its box or the screen, then either draws it at once or
 * creates a widget for it. Both paths take the rect from `SizedRect`, move it to the box's
 * reference point where that applies, and shift it by its own anchor at the end. They differ in
 * the origin: `CreateObject` ends up relative to the box in each case, `Show` just for a portrait
 * within it.
 */
#include "framework/gui/contents/portrait_position.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(PortraitPosition, BaseData) {
    QARN_STORED(position, anchor, boxPosition, isRelative, relativeTo, scaleType, setSize, imageSize);
    QARN_MEANS(position, "Where the portrait stands: on the screen, or from the box's point `relativeTo`.");
    QARN_MEANS(anchor, "Which point of the portrait `position` places.");
    QARN_MEANS(boxPosition, "Whether the portrait is drawn behind the box, within it, or in front of it.");
    QARN_MEANS(
        isRelative,
        "Behind or in front of the box, `position` is counted from the box's point `relativeTo`; off, on the screen.");
    QARN_MEANS(relativeTo, "The point of the box the portrait's position is counted from.");
    QARN_MEANS(scaleType,
               "Which side of the portrait is corrected when the screen's shape differs from the game's default "
               "screen, so that it is not stretched.");
    QARN_MEANS(setSize, "The portrait is `imageSize` large instead of its image's size.");
    QARN_MEANS(imageSize, "The portrait's size, with `setSize`.");
}

// A `verticalScale` flag in the data is applied after the base call, so that it wins over the
// loaded `scaleType`; without that key the loaded value stays.
void PortraitPosition::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    bool verticalScale = false;
    if (data->Get("verticalScale", verticalScale)) {
        scaleType = verticalScale ? PortraitScaleType::Vertical : PortraitScaleType::Horizontal;
    }
}

Rect PortraitPosition::SizedRect(Ref<Texture> image) const {
    Rect area(position, setSize ? imageSize : image->Size());
    // A screen of another shape than the default one stretches the interface unevenly; one side makes up for it.
    const Vector2 screen = Qarn::GameSettings()->defaultScreen;
    const Vector2 stretch(static_cast<float>(Engine::Screen::Width()) / screen.x,
                          static_cast<float>(Engine::Screen::Height()) / screen.y);
    // With a default screen of 1920 x 1080 and a real one of 2560 x 1080, `stretch` is about
    // (1.33, 1). For a portrait of 400 x 400, the horizontal type cuts the width to 300, which the
    // stretch brings back to 400; the vertical type raises the height to 533, matching the
    // stretched width.
    if (scaleType == PortraitScaleType::Horizontal) {
        area.width = area.width / stretch.x * stretch.y;
    } else if (scaleType == PortraitScaleType::Vertical) {
        area.height = area.height / stretch.y * stretch.x;
    }
    return area;
}

void PortraitPosition::Show(Ref<IPortrait> portrait, Rect box) const {
    auto image = portrait ? portrait->Image() : Ref<Texture>();
    if (!image) {
        return;
    }
    Rect area = SizedRect(image);
    if (boxPosition == PortraitBoxPosition::Within) {
        // Within the box, coordinates count from its corner: for a box at (100, 50) whose
        // reference point is (500, 250), the portrait moves by (400, 200).
        area = area.Moved(GUIHelper::GetRectAnchor(box, relativeTo) - box.Position());
    } else if (isRelative) {
        area = area.Moved(GUIHelper::GetRectAnchor(box, relativeTo));
    }
    // Works with the final width and height, so it must follow the size correction; the negative
    // sizes pull the rect left and up to bring `anchor` onto the position.
    GUIHelper::GetRectAnchor(area, -area.width, -area.height, anchor);
    namespace IMGUI = Engine::ImmediateGUI;
    if (!portrait->UseAlphaMask()) {
        IMGUI::DrawImage(area, image);
    } else if (IMGUI::IsRepaint()) {
        IMGUI::DrawImageWithMaterial(area, image, portrait->GetMaterial());
    }
}

Ref<ImageWidget> PortraitPosition::CreateObject(Ref<IPortrait> portrait, Rect box, Ref<WorldObject> parent) const {
    auto image = portrait ? portrait->Image() : Ref<Texture>();
    if (!image) {
        return {};
    }
    Rect area = SizedRect(image);
    if (boxPosition == PortraitBoxPosition::Within) {
        area = area.Moved(GUIHelper::GetRectAnchor(box, relativeTo) - box.Position());
    } else {
        // With a box at (100, 50), a screen position of (300, 200) ends as (200, 150) after the
        // move below; with `isRelative`, both moves together equal the one for `Within`.
        if (isRelative) {
            area = area.Moved(GUIHelper::GetRectAnchor(box, relativeTo));
        }
        // The widget hangs below the box's own object.
        area = area.Moved(-box.Position());
    }
    GUIHelper::GetRectAnchor(area, -area.width, -area.height, anchor);
    return UIHelper::CreateImage(image, portrait->UseAlphaMask() ? portrait->GetMaterial() : Ref<Material>(), area,
                                 parent);
}

}  // namespace QarnFramework
