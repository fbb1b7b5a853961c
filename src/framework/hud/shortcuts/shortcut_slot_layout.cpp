#include "framework/hud/shortcuts/shortcut_slot_layout.h"

namespace QarnFramework {

QARN_CLASS(ShortcutSlotLabel, BaseData) {
    QARN_STORED(type, position, anchor, relativeTo, setSize, size, scaleMode, alphaBlend, imageAspect,
                useShortcutVariables, text, barBounds, bar, useRequirements, requirement);
}

QARN_CLASS(ShortcutSlotDisplay, BaseData) {
    QARN_STORED(useImage, image, inactiveColor, useInactiveImage, inactiveImage, activeColor, useActiveImage,
                activeImage, highlightedColor, useHighlightedImage, highlightedImage, inactiveHighlightedColor,
                useInactiveHighlightedImage, inactiveHighlightedImage, activeHighlightedColor,
                useActiveHighlightedImage, activeHighlightedImage, content);
}

QARN_CLASS(ShortcutSlotLayout, BaseData) {
    QARN_STORED(empty, assigned, useAbility, ability, useItem, item, useEquipment, equipment, useCurrency, currency);
}

}  // namespace QarnFramework
