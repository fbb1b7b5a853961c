#pragma once

#include "engine/render/fwd.h"

namespace Engine {

/// What a control or a list entry shows.
class DisplayContent : public Managed {
    QARN_DECLARE(DisplayContent);

public:
    std::string text;
    Ref<Texture> image;
    std::string tooltip;

    DisplayContent() = default;
    explicit DisplayContent(std::string text, Ref<Texture> image = {}, std::string tooltip = "");

    Ref<DisplayContent> Clone() const;
};

}  // namespace Engine
