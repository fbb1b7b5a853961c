#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A named colour of the project.
class ColorSetting : public BaseIndexData {
    QARN_DECLARE(ColorSetting);

public:
    std::string name;
    Color color = {1.0f, 1.0f, 1.0f, 1.0f};

    ColorSetting() = default;
    explicit ColorSetting(const std::string& name) : name(name) {}
    ColorSetting(const std::string& name, const Color& color) : name(name), color(color) {}

    /// A small texture filled with the colour.
    Ref<Texture> GetTexture();

private:
    Ref<Texture> texture;
};

}  // namespace QarnFramework
