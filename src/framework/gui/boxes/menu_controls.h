/*
 * Holds the keys, axes and mouse buttons that work a menu, as stored IDs and flags, with the
 * resolved keys cached beside them.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// The keys and mouse buttons that work a menu.
class MenuControls : public BaseData {
    QARN_DECLARE(MenuControls);

public:
    // These are IDs for the input key registry, not key codes.
    int acceptKeyID = 3;
    int cancelKeyID = 4;
    int verticalAxisID = 2;
    int horizontalAxisID = 1;
    bool useScrollAxis = false;
    bool scrollAxisUnfocused = false;
    int scrollAxisID = 0;
    bool acceptLeftClick = true;
    bool acceptMiddleClick = false;
    bool acceptRightClick = false;
    bool useChoiceScroll = false;
    Ref<AxisControl> choiceScroll;

    // Set the IDs before the first call, because the key found then is kept.
    Ref<InputKey> AcceptKey();
    Ref<InputKey> CancelKey();
    Ref<InputKey> VerticalKey();
    Ref<InputKey> HorizontalKey();
    Ref<InputKey> ScrollKey();
    bool CheckClickAccept() const;

private:
    // Null until the matching getter has found its key.
    Ref<InputKey> acceptKey;
    Ref<InputKey> cancelKey;
    Ref<InputKey> verticalKey;
    Ref<InputKey> horizontalKey;
    Ref<InputKey> scrollKey;
};

}  // namespace QarnFramework
