#pragma once

#include "engine/gui/gui_enums.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// One piece of a shortcut slot: a text, the shortcut's icon or its reuse time.
class ShortcutSlotLabel : public BaseData {
    QARN_DECLARE(ShortcutSlotLabel);

public:
    enum class Type : int { Text, Icon, Bar };

    Type type = Type::Text;
    Vector2 position;
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    bool setSize = false;
    Vector2 size{50, 50};
    ImageScaleMode scaleMode = ImageScaleMode::StretchToFill;
    bool alphaBlend = true;
    float imageAspect = 0;
    bool useShortcutVariables = false;
    Ref<TextHUD> text = MakeDefault();
    Rect barBounds{0, 0, 100, 10};
    Ref<ValueBar> bar;
    bool useRequirements = false;
    Ref<ShortcutRequirement> requirement;

    void SetData(Ref<DataObject> data) override;
};

/// The look of a shortcut slot in each of its states.
class ShortcutSlotDisplay : public BaseData {
    QARN_DECLARE(ShortcutSlotDisplay);

public:
    bool useImage = false;
    Ref<BaseImage> image;
    Color inactiveColor{1, 1, 1, 0.5f};
    bool useInactiveImage = false;
    Ref<BaseImage> inactiveImage;
    Color activeColor = Color::White();
    bool useActiveImage = false;
    Ref<BaseImage> activeImage;
    Color highlightedColor = Color::White();
    bool useHighlightedImage = false;
    Ref<BaseImage> highlightedImage;
    Color inactiveHighlightedColor = Color::White();
    bool useInactiveHighlightedImage = false;
    Ref<BaseImage> inactiveHighlightedImage;
    Color activeHighlightedColor = Color::White();
    bool useActiveHighlightedImage = false;
    Ref<BaseImage> activeHighlightedImage;
    List<Ref<ShortcutSlotLabel>> content;
};

/// Picks a slot's display by the kind of shortcut in it.
class ShortcutSlotLayout : public BaseData {
    QARN_DECLARE(ShortcutSlotLayout);

public:
    Ref<ShortcutSlotDisplay> empty = MakeDefault();
    Ref<ShortcutSlotDisplay> assigned = MakeDefault();
    bool useAbility = false;
    Ref<ShortcutSlotDisplay> ability;
    bool useItem = false;
    Ref<ShortcutSlotDisplay> item;
    bool useEquipment = false;
    Ref<ShortcutSlotDisplay> equipment;
    bool useCurrency = false;
    Ref<ShortcutSlotDisplay> currency;
};

}  // namespace QarnFramework
