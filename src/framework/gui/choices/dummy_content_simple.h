/*
 * Keeps display texts and an icon as plain fields, so that code which works with IContentSimple
 * can show something made on the spot. The text and icon getters hand back those fields unchanged,
 * with no lookup and no choice of language on the way.
 */
#pragma once

#include "framework/core/content.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A name, description and icon that belong to no settings entry.
class DummyContentSimple : public Managed, public virtual IContentSimple {
    QARN_DECLARE(DummyContentSimple);

public:
    std::string name;
    std::string shortName;
    std::string description;
    std::string iconTextCode;
    Ref<Texture> icon;

    DummyContentSimple() = default;
    DummyContentSimple(std::string name, std::string shortName, std::string description, std::string iconTextCode,
                       Ref<Texture> icon);
    explicit DummyContentSimple(Ref<TextImageDescriptionContent> content);

    // No entry stands behind this content, so there is no index to give; -1 cannot be mistaken for
    // a position in a list.
    int ID() override { return -1; }
    std::string GetName() override { return name; }
    std::string GetShortName() override { return shortName; }
    std::string GetDescription() override { return description; }
    std::string GetIconTextCode() override { return iconTextCode; }
    Ref<Texture> GetIcon() override { return icon; }
    Ref<DisplayContent> GetContent() override;
    void Replace(const std::string& oldText, const std::string& newText);
};

}  // namespace QarnFramework
