/*
 * Reads, draws and creates the images behind and in front of a box. There are two paths for the
 * two interfaces: `ShowBackground` and `ShowForeground` draw straight into a window rectangle,
 * while `CreateBackground` and `CreateForeground` make objects under the box's component and
 * return them to the caller. Both end in `RelativeImage`, which finds the starting point and
 * leaves it to `DisplayImage` to add the image's own `bounds`.
 */
#include "framework/hud/core/hud_images.h"

#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/text/labels.h"

namespace QarnFramework {

QARN_CLASS(DisplayImage, BaseImage) {
    QARN_STORED(bounds);
    QARN_MEANS(bounds, "Where the image is drawn and how large, in the box.");
}

QARN_CLASS(RelativeImage, DisplayImage) {
    QARN_STORED(isRelative, relativeTo);
    QARN_MEANS(
        isRelative,
        "The image's position is counted from the point `relativeTo` of the box; off, from its upper left corner.");
    QARN_MEANS(relativeTo, "The point of the box the image's position is counted from, with `isRelative`.");
}

QARN_CLASS(HUDImageSettings, BaseData) {
    QARN_STORED(backgroundImage, foregroundImage);
    QARN_MEANS(backgroundImage, "Images drawn behind the box's elements.");
    QARN_MEANS(foregroundImage, "Images drawn before the box's elements.");
}

// A single image.

void DisplayImage::SetData(Ref<DataObject> data) {
    BaseImage::SetData(data);
    // Older data kept the image's settings in a record of their own; a texture's source does not say how it is used.
    if (auto nested = data->GetFile("image"); nested && nested->Contains<bool>("useImage")) {
        // Runs after the flat read, so that the nested record's settings win. Without the
        // `useImage` key, `image` is taken for a texture's source and is not read as settings.
        BaseImage::SetData(nested);
    }
}

void DisplayImage::Show(float x, float y) {
    BaseImage::Show(Rect(bounds.x + x, bounds.y + y, bounds.width, bounds.height));
}

Ref<ImageLabel> DisplayImage::Create(float x, float y) {
    return BaseImage::Create(Rect(bounds.x + x, bounds.y + y, bounds.width, bounds.height));
}

void RelativeImage::ShowRelative(Rect windowRect) {
    if (isRelative) {
        // With a window at (100, 200) sized 400 by 300 and `relativeTo` at the lower right corner,
        // the point is (500, 500); `bounds` at (-50, -20) then draws at (450, 480).
        const Vector2 point = GUIHelper::GetRectAnchor(windowRect, relativeTo);
        Show(point.x, point.y);
    } else {
        Show();
    }
}

Ref<WorldObject> RelativeImage::CreateRelative(Ref<GUIBox> box, int siblingOffset) {
    if (!box->uiComponent) {
        return {};
    }
    Rect screen(box->bounds.Position() + box->BaseOffset(), box->bounds.Size());
    // Shifts the rectangle by the box's anchor, so that `screen.Position()` is its upper left
    // corner, which the offset below is measured from.
    GUIHelper::GetRectAnchor(screen, -screen.width, -screen.height, box->Settings()->boxAnchor);
    const Vector2 point = isRelative ? GUIHelper::GetRectAnchor(screen, relativeTo) : Vector2();
    // The created image is a child of the box's component, so its place is given relative to the
    // box. For a box at (300, 200), an image that is not relative gets (-300, -200), which cancels
    // the box's position.
    const Vector2 offset = point - screen.Position();
    auto image = Create(offset.x, offset.y);
    if (!image) {
        return {};
    }
    image->CreateObject(box, box->uiComponent->Object(), /*addNoFlash=*/false, /*poolUnregister=*/true);
    auto widget = image->Widget();
    if (!widget) {
        return {};
    }
    auto object = widget->Object();
    if (box->worldObject) {
        // A background passes 0 and takes the index of the box's own object; a foreground passes 1
        // and goes one place after it. With that object at index 2, they ask for 2 and 3.
        object->GetTransform()->SetSiblingIndex(box->worldObject->GetTransform()->SiblingIndex() + siblingOffset);
    }
    return object;
}

// The images of a box.

void HUDImageSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    ReadOlderImages(data);
}

void HUDImageSettings::ReadOlderImages(Ref<DataObject> data) {
    auto shown = data->Find<bool>("showBackground");
    // The presence of `showBackground` marks the older form. When it is there but false, the
    // background list is kept and the foreground is still looked at.
    if (!shown) {
        return;
    }
    auto readOne = [&](const char* image, const char* relative, const char* relativeTo) {
        auto read = Make<RelativeImage>();
        if (auto nested = data->GetFile(image)) {
            read->SetData(nested);
        }
        data->Get(relative, read->isRelative);
        // Starts from the default anchor and goes through an int, as the older data stores the
        // enum as a number.
        int anchor = static_cast<int>(read->relativeTo);
        if (data->Get(relativeTo, anchor)) {
            read->relativeTo = static_cast<AnchorPoint>(anchor);
        }
        return List<Ref<RelativeImage>>{read};
    };
    if (*shown) {
        backgroundImage = readOne("bgImage", "bgRelative", "bgRelativeTo");
    }
    if (data->GetOr("showForeground", false)) {
        foregroundImage = readOne("fgImage", "fgRelative", "fgRelativeTo");
    }
}

void HUDImageSettings::ShowBackground(Rect windowRect) {
    for (auto image : backgroundImage) {
        image->ShowRelative(windowRect);
    }
}

void HUDImageSettings::ShowForeground(Rect windowRect) {
    for (auto image : foregroundImage) {
        image->ShowRelative(windowRect);
    }
}

namespace {

List<Ref<WorldObject>> CreateImages(const List<Ref<RelativeImage>>& images, Ref<GUIBox> box, int siblingOffset) {
    List<Ref<WorldObject>> created;
    for (auto image : images) {
        // An image that yields no object is left out, so the result can be shorter than `images`
        // and its indices need not match.
        if (auto object = image->CreateRelative(box, siblingOffset)) {
            created.Add(object);
        }
    }
    return created;
}

}  // namespace

List<Ref<WorldObject>> HUDImageSettings::CreateBackground(Ref<GUIBox> box) {
    return CreateImages(backgroundImage, box, 0);
}

List<Ref<WorldObject>> HUDImageSettings::CreateForeground(Ref<GUIBox> box) {
    return CreateImages(foregroundImage, box, 1);
}

}  // namespace QarnFramework
