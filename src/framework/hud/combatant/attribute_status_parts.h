#pragma once

#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/hud/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// What the attack and the defence attribute parts share: one sub-attribute, all of them, the attribute itself, or the
/// sub-attributes of one trait. Each side keeps the attribute it refers to in its own registry.
class AttributeStatusPart : public PreviewStatusPart {
    QARN_DECLARE(AttributeStatusPart);

public:
    bool enableTooltip = false;
    AttributeTraitType isTrait = AttributeTraitType::None;
    bool groupInfo = false;
    Ref<TextFormatSetting> previewPositiveFormat = MakeDefault();
    Ref<TextFormatSetting> previewNegativeFormat = MakeDefault();
    bool list = false;
    Vector2 off{0, 30};
    bool setSize = false;
    Vector2 size{100, 20};
    bool keepListPosition = false;
    bool checkAttributeValue = false;
    Ref<ValueCheck> listCheck = MakeDefault();
    bool previewUseNoChangeValueText = true;
    bool previewUseNoChangeChangeText = true;
    bool useCustomFormat = false;
    std::string valueFormat = "0";
    std::string changeFormat = "0";
    Ref<StatusTextHUD> text = MakeDefault();

    Ref<StatusTextHUD> VariableText() override { return text; }

protected:
    AttributeStatusPart() = default;
};

/// The attack attribute values of a combatant.
class AtkAttrHUD : public AttributeStatusPart {
    QARN_DECLARE(AtkAttrHUD);

public:
    int attribute = 0;
    int subIndex = 0;

    void SetData(Ref<DataObject> data) override;
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
};

/// The defence attribute values of a combatant, shown the same way as the attack attribute values.
class DefAttrHUD : public AttributeStatusPart {
    QARN_DECLARE(DefAttrHUD);

public:
    int attribute = 0;
    int subIndex = 0;

    void SetData(Ref<DataObject> data) override;
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
};

/// Which sub-attribute of a defence attribute a combatant has selected, for one or every defence attribute.
class DefIDHUD : public PreviewStatusPart {
    QARN_DECLARE(DefIDHUD);

public:
    bool enableTooltip = false;
    bool useBaseTooltip = false;
    bool list = true;
    Vector2 off{0, 30};
    bool setSize = false;
    Vector2 size{100, 20};
    int attribute = 0;
    Ref<TextFormatSetting> previewFormat = MakeDefault();
    Ref<StatusTextHUD> text = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    Ref<StatusTextHUD> VariableText() override { return text; }

private:
    void ShowID(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Ref<BestiaryEntry> bestiary,
                int attributeIndex, Rect bounds);
};

}  // namespace QarnFramework
