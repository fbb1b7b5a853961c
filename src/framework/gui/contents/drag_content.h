/*
 * Declares the box content for a drag, which holds either a shortcut wrapper or a choice and
 * refuses drops on itself.
 */
#pragma once

#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// What follows the pointer during a drag.
class DragContent : public GUIBoxContent {
    QARN_DECLARE(DragContent);

public:
    explicit DragContent(Ref<ShortcutHUDWrapper> info) : info(info) {}
    explicit DragContent(Ref<ChoiceContent> choice);

    bool IsTooltip() override { return true; }
    void Init(Ref<GUIBox> owner) override;
    void ShowWindow() override;
    void CreateNewUI() override;
    bool CheckDrop(Ref<DragInfo>, Vector2, GUIBoxAudioType&) override { return false; }

private:
    void CalculateContent(float baseWidth, bool secondPass);

    // Empty when built from a choice; otherwise `content` is fetched from it in each layout pass.
    Ref<ShortcutHUDWrapper> info;
    Ref<ChoiceContent> content;
};

}  // namespace QarnFramework
