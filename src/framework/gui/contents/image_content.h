#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/gui_box_content.h"

namespace QarnFramework {

/// Fills a box with one image.
class ImageContent : public GUIBoxContent {
    QARN_DECLARE(ImageContent);

public:
    explicit ImageContent(Ref<BaseImage> image) : image(image) {}

    void Update(Ref<BaseImage> value);
    void Init(Ref<GUIBox> owner) override;
    void ShowWindow() override;
    void CreateNewUI() override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;

private:
    Ref<BaseImage> image;
    Rect imageBounds;
};

/// A picture behind a menu. Whoever opens its box closes it.
class BackgroundImage : public BaseData {
    QARN_DECLARE(BackgroundImage);

public:
    int boxID = 0;
    Ref<BaseImage> image = MakeDefault();

    Ref<GUIBox> Init(float delay = 0);
    static List<Ref<GUIBox>> Init(const List<Ref<BackgroundImage>>& images, float delay = 0);
};

}  // namespace QarnFramework
