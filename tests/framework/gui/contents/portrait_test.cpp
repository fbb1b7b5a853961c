/*
 * Creates portrait widgets under a full-screen parent and compares their rectangles with
 * worked-out numbers, then checks how portrait data is read and how a portrait is picked by its
 * type. The placement tests share one path: `Portrait()` makes an image of a given size, and
 * `Placed()` has the position create the widget and reads its rectangle back. The data and lookup
 * tests need no widget.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/gui/retained/ui_helper.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// Portraits on the retained interface, whose widgets tell where they went.
class PortraitTest : public FrameworkTest {
protected:
    // The resolution is set anew for each test, because one of them changes it. The settings go in
    // before `Start()`, so that the game comes up with the retained interface, and `parent`
    // follows because it hangs under the core's world object.
    PortraitTest() {
        Engine::Screen::SetResolution(1920, 1080);
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = GUISystemType::NewUI;
        SetData(SettingsKind::MenuSettings, settings);
        Start();
        parent = UIHelper::CreateBaseObject("Parent", Rect(0, 0, 1920, 1080), Qarn::Core()->WorldObject());
    }

    static Ref<TypeImagePortrait> Portrait(int width, int height) {
        auto portrait = Make<TypeImagePortrait>();
        portrait->image->Set(Make<Texture>(width, height));
        return portrait;
    }

    /// Where the widget of `portrait` goes for a box at `box`, in the box's coordinates.
    Rect Placed(Ref<PortraitPosition> position, Ref<IPortrait> portrait, Rect box) {
        auto widget = position->CreateObject(portrait, box, parent);
        if (!widget) {
            return Rect(-1, -1, -1, -1);
        }
        auto rectangle = RectangleTransform::Of(widget->Object());
        // An anchored y grows upwards while the returned `Rect` counts downwards, so the sign
        // changes: a widget 40 above the box's top edge has y 40 and comes back as -40.
        return Rect(rectangle->anchoredPosition.x, -rectangle->anchoredPosition.y, rectangle->sizeDelta.x,
                    rectangle->sizeDelta.y);
    }

    Ref<WorldObject> parent;
};

TEST_F(PortraitTest, APortraitIsSizedScaledAndPlacedAtItsAnchor) {
    const Rect box(100, 100, 400, 300);
    auto position = Make<PortraitPosition>();
    // Counted from the screen's corner, while the box starts at (100, 100): 50 - 100 = -50 and 60
    // - 100 = -40. Without `setSize` the size is the texture's.
    position->position = Vector2(50, 60);
    EXPECT_EQ(Placed(position, Portrait(400, 300), box), Rect(-50, -40, 400, 300)) << "a screen position";
    position->setSize = true;
    EXPECT_EQ(Placed(position, Portrait(400, 300), box), Rect(-50, -40, 100, 100)) << "the size it sets";

    position->boxPosition = PortraitBoxPosition::Within;
    position->relativeTo = AnchorPoint::LowerRight;
    position->anchor = AnchorPoint::LowerRight;
    // The box's lower right corner is (400, 300) in its own coordinates. Ten inward is (390, 290),
    // and taking off the portrait's 100 by 100 puts its upper left at (290, 190).
    position->position = Vector2(-10, -10);
    EXPECT_EQ(Placed(position, Portrait(400, 300), box), Rect(290, 190, 100, 100)) << "10 inside the lower right";

    EXPECT_EQ(Placed(position, Make<TypeImagePortrait>(), box), Rect(-1, -1, -1, -1)) << "no image, no widget";
}

TEST_F(PortraitTest, AStretchedScreenKeepsTheProportionsOnTheSideItCorrects) {
    // Twice the fixture's width at the same height stretches x by 2. Correcting the width gives
    // 100 / 2 = 50, correcting the height 100 * 2 = 200; either way the portrait looks square
    // again.
    Engine::Screen::SetResolution(3840, 1080);
    auto position = Make<PortraitPosition>();
    position->setSize = true;
    struct Case {
        PortraitScaleType scale;
        Vector2 size;
    };
    for (auto [scale, size] :
         {Case{PortraitScaleType::None, {100, 100}}, Case{PortraitScaleType::Horizontal, {50, 100}},
          Case{PortraitScaleType::Vertical, {100, 200}}}) {
        position->scaleType = scale;
        EXPECT_EQ(Placed(position, Portrait(8, 8), Rect()).Size(), size) << static_cast<int>(scale);
    }
}

TEST_F(PortraitTest, OlderDataReadsIntoTodaysFields) {
    struct Case {
        bool present, vertical;
        PortraitScaleType scale;
    };
    for (auto [present, vertical, scale] :
         {Case{false, false, PortraitScaleType::None}, Case{true, true, PortraitScaleType::Vertical},
          Case{true, false, PortraitScaleType::Horizontal}}) {
        auto data = Make<DataObject>();
        // A missing key differs from a stored false: the first means no scaling, the second
        // horizontal scaling.
        if (present) {
            data->Set("verticalScale", vertical);
        }
        auto position = Make<PortraitPosition>();
        position->SetData(data);
        EXPECT_EQ(position->scaleType, scale);
    }

    // A missing flag and a false one both upgrade to an empty list; only a true flag turns the
    // stored object into a single portrait, of type 0.
    EXPECT_TRUE(TypeImagePortrait::UpgradeData(Make<DataObject>(), "usePortrait", "portrait").IsEmpty());
    auto unused = Make<DataObject>();
    unused->Set("usePortrait", false);
    EXPECT_TRUE(TypeImagePortrait::UpgradeData(unused, "usePortrait", "portrait").IsEmpty());
    auto data = Make<DataObject>();
    data->Set("usePortrait", true);
    auto stored = Make<DataObject>();
    stored->Set("useAlphaMask", true);
    data->Set("portrait", stored);
    const auto upgraded = TypeImagePortrait::UpgradeData(data, "usePortrait", "portrait");
    ASSERT_EQ(upgraded.Count(), 1);
    EXPECT_EQ(upgraded[0]->typeID, 0);
    EXPECT_TRUE(upgraded[0]->useAlphaMask);
}

TEST_F(PortraitTest, APortraitIsFoundByItsType) {
    auto happy = Portrait(1, 1);
    happy->typeID = 1;
    const List<Ref<TypeImagePortrait>> portraits{Portrait(1, 1), happy};
    EXPECT_EQ(TypeImagePortrait::GetPortrait(1, portraits), happy);
    EXPECT_FALSE(TypeImagePortrait::GetPortrait(4, portraits));
}

}  // namespace
}  // namespace QarnFramework
