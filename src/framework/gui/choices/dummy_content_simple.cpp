/*
 * Wraps plain texts and an icon as a content object, filled either from separate values or from an
 * existing text and image entry. Its texts can be rewritten in place afterwards, and display
 * content is built from them on request.
 */
#include "framework/gui/choices/dummy_content_simple.h"

#include "engine/gui/display_content.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

QARN_CLASS(DummyContentSimple, Managed) {
    QARN_HOLDS(icon);
}

DummyContentSimple::DummyContentSimple(std::string name, std::string shortName, std::string description,
                                       std::string iconTextCode, Ref<Texture> icon)
    : name(std::move(name)),
      shortName(std::move(shortName)),
      description(std::move(description)),
      iconTextCode(std::move(iconTextCode)),
      icon(icon) {}

// The entry's name serves as the short name too, and `iconTextCode` is not taken from it.
// `content` must not be null, since it is read straight away.
DummyContentSimple::DummyContentSimple(Ref<TextImageDescriptionContent> content)
    : name(content->name), shortName(content->name), description(content->description), icon(content->GetIcon()) {}

Ref<DisplayContent> DummyContentSimple::GetContent() {
    // Built anew on each call, so a call made after `Replace` uses the changed name.
    return Make<DisplayContent>(name, icon);
}

// Changes the object itself and leaves `iconTextCode` and the icon as they were.
void DummyContentSimple::Replace(const std::string& oldText, const std::string& newText) {
    name = Text::Replace(name, oldText, newText);
    shortName = Text::Replace(shortName, oldText, newText);
    description = Text::Replace(description, oldText, newText);
}

}  // namespace QarnFramework
