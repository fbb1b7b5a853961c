#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The text, description and icon of a fixed button, in every language.
class ContentButton : public BaseData {
    QARN_DECLARE(ContentButton);

public:
    List<Ref<TextImageDescriptionContent>> button;
    Ref<PlaceCustomChoiceSkin> customSkin = MakeDefault();

    ContentButton() : ContentButton("") {}
    explicit ContentButton(const std::string& name);

    Ref<ChoiceContent> GetChoiceContent();
    /// Reads the older form, which was a bare array of language entries.
    void DataUpgrade(const List<Ref<DataObject>>& entries);
};

/// An icon as an element of a list.
class IconInfo : public BaseData {
    QARN_DECLARE(IconInfo);

public:
    Ref<AssetSource<Texture>> icon = MakeDefault();

    void SetData(Ref<DataObject> data) override;
};

/// The buttons that menus use unless they have their own.
class DefaultButtonSettings : public BaseData {
    QARN_DECLARE(DefaultButtonSettings);

public:
    Ref<ContentButton> cancelButton = Make<ContentButton>("Cancel");
    Ref<ContentButton> backButton = Make<ContentButton>("Back");
    Ref<ContentButton> useButton = Make<ContentButton>("Use");
    Ref<ContentButton> giveButton = Make<ContentButton>("Give");
    Ref<ContentButton> equipButton = Make<ContentButton>("Equip");
    Ref<ContentButton> unequipButton = Make<ContentButton>("Unequip");
    Ref<ContentButton> removeButton = Make<ContentButton>("Remove");
    Ref<ContentButton> dropButton = Make<ContentButton>("Drop");
    Ref<ContentButton> levelUpButton = Make<ContentButton>("Level Up");

    void SetData(Ref<DataObject> data) override;
};

/// The optional yes and no choices of a question.
class YesNoChoiceButtons : public BaseData {
    QARN_DECLARE(YesNoChoiceButtons);

public:
    bool useChoice = false;
    Ref<ContentButton> yesButton;
    Ref<ContentButton> noButton;

    std::optional<List<Ref<ChoiceContent>>> GetButtons() const;
};

}  // namespace QarnFramework
