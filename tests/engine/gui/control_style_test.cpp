#include "engine/gui/immediate/control_style.h"

#include "engine/gui/immediate/kept_picture.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// Changes a stored field of the style: a text grows, a reference points at a new object of its class, and a value
/// that is its bytes has the lowest bit of its first byte turned. A field of another kind fails the test, which then
/// needs a way to change it.
void Change(const FieldInfo& field, ControlStyle& style) {
    const TypeKind kind = field.type->kind;
    if (kind == TypeKind::String) {
        field.In<std::string>(style) += "x";
    } else if (kind == TypeKind::Reference) {
        ASSERT_TRUE(field.type->AssignReference(field.AddressIn(style), field.type->TargetClass()->Create()));
    } else if (kind == TypeKind::Bool || kind == TypeKind::Int || kind == TypeKind::Float || kind == TypeKind::Enum ||
               (kind == TypeKind::Other && field.type->plainSize > 0)) {
        *static_cast<std::byte*>(field.AddressIn(style)) ^= std::byte{1};
    } else {
        FAIL() << field.name << ": the test has no way to change a field of this kind";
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
