#pragma once

#include "engine/assets/asset.h"
#include "engine/gui/fwd.h"

namespace Engine {

/// A TrueType or OpenType font. Wherever a font is asked for, none stands for the default one.
class Font : public Asset {
    QARN_DECLARE(Font);

public:
    /// Has the default font's glyphs.
    Font();
    /// Throws unless the bytes are a scalable font.
    explicit Font(std::string bytes);
    ~Font() override;

    FontFace& Face();

private:
    std::unique_ptr<FontFace> face;
};

}  // namespace Engine
