#include "engine/gui/immediate/control_style.h"

#include "engine/gui/immediate/kept_picture.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// Changes a stored field of the style: a text grows, a reference points at a new object of its class, and any other
/// value has the lowest bit of its first byte turned.
void Change(const FieldInfo& field, ControlStyle& style) {
    switch (field.type->kind) {
        case TypeKind::String:
            field.In<std::string>(style) += "x";
            break;
        case TypeKind::Reference:
            ASSERT_TRUE(field.type->AssignReference(field.AddressIn(style), field.type->TargetClass()->Create()));
            break;
        default:
            *static_cast<std::byte*>(field.AddressIn(style)) ^= std::byte{1};
    }
}

PictureKey LookOf(const Ref<ControlStyle>& style) {
    PictureKey key;
    ControlStyle::AddLook(key, style);
    return key;
}

// Walks the registry, so that a field added to the style without a place in `SameAs` or `AddLook` is named.
TEST(ControlStyleTest, EveryStoredFieldTellsStylesApartAndAllButTheNameAndTheOtherBackgroundsChangeTheLook) {
    const std::set<std::string_view> outsideTheLook = {"name", "hoverBackground", "activeBackground", "onBackground"};
    for (const FieldInfo& field : ControlStyle::classInfo.Fields()) {
        auto style = Make<ControlStyle>();
        style->background = Make<Texture>(8, 8);
        const Ref<ControlStyle> before = style->Clone();
        const PictureKey lookBefore = LookOf(style);
        Change(field, *style);
        EXPECT_FALSE(style->SameAs(*before)) << field.name;
        EXPECT_EQ(LookOf(style) == lookBefore, outsideTheLook.contains(field.name)) << field.name;
    }
}

}  // namespace
}  // namespace Engine
