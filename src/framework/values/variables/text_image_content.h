/*
 * Declares two stored records, a text with an icon and the same with a description, which the GUI
 * asks for ready-made content. They are separate classes without a common base beyond BaseData, so
 * a change to the shared part has to be made in both.
 */
#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// A text with an icon.
class TextImageContent : public BaseData {
    QARN_DECLARE(TextImageContent);

public:
    std::string name;
    // Starts as a default source but may be none, which is why SetData tests it before use.
    Ref<AssetSource<Texture>> icon = MakeDefault();

    TextImageContent() = default;
    // Explicit, so that a plain string does not silently become a content; the icon keeps its
    // default.
    explicit TextImageContent(const std::string& name) : name(name) {}

    void SetData(Ref<DataObject> data) override;
    std::string GetName() const { return name; }
    Ref<Texture> GetIcon();
    // Builds a new object at each call, so keep the result if its identity matters.
    Ref<DisplayContent> GetContent();
    Ref<ChoiceContent> GetChoiceContent();
};

/// A text with an icon and a description.
class TextImageDescriptionContent : public BaseData {
    QARN_DECLARE(TextImageDescriptionContent);

public:
    std::string name;
    std::string description;
    Ref<AssetSource<Texture>> icon = MakeDefault();

    TextImageDescriptionContent() = default;
    explicit TextImageDescriptionContent(const std::string& name) : name(name) {}

    void SetData(Ref<DataObject> data) override;
    std::string GetName() const { return name; }
    std::string GetDescription() const { return description; }
    Ref<Texture> GetIcon();
    Ref<DisplayContent> GetContent();
};

}  // namespace QarnFramework
