#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// What the player's combatant plays before or after collecting something.
class ItemCollectionAnimation : public BaseData {
    QARN_DECLARE(ItemCollectionAnimation);

public:
    bool useAnimation = false;
    int animationTypeID = 0;
    bool playSound = false;
    Ref<PlayAudioCombatant> audioSetting;

    void SetData(Ref<DataObject> data) override;

    /// The animation's length in seconds, or -1.
    float Play(Ref<Combatant> combatant);
};

/// The dialogue that tells what was found, and may ask whether to take it.
class ItemCollectionChoice : public BaseData, public virtual IChoice {
    QARN_DECLARE(ItemCollectionChoice);

public:
    Ref<ItemCollectionAnimation> animateBefore = MakeDefault();
    Ref<ItemCollectionAnimation> animateAfterOk = MakeDefault();
    Ref<ItemCollectionAnimation> animateAfterCancel = MakeDefault();
    bool show = true;
    int guiBoxID = 0;
    bool autoClose = false;
    bool closeBlockAccept = false;
    float closeAfter = 3;
    bool useItemTitle = false;
    List<std::string> itemTitle;
    List<std::string> message;
    bool useMoneyTitle = false;
    List<std::string> moneyTitle;
    List<std::string> messageMoney;
    bool showChoice = false;
    Ref<YesNoChoiceButtons> choiceSettings;

    ItemCollectionChoice();

    void SetData(Ref<DataObject> data) override;

    void Show(Ref<ItemCollector> collector, Ref<IShortcut> found);
    void Close(bool accept);
    /// The text for the found content; works out the title too.
    std::string Message();

    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    void ShowBox();
    void Finish(bool ok);

    Ref<GUIBox> box;
    std::string tmpTitle;
    int current = -1;  ///< The button chosen: 0 yes, 1 no.
    Ref<ItemCollector> itemCollector;
    Ref<IShortcut> item;
    std::optional<List<Ref<ChoiceContent>>> choice;
};

}  // namespace QarnFramework
