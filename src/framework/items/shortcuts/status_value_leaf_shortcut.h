/*
 * Declares a menu entry whose leaf, value and display state are given at construction and have no
 * setters. A change in what the combatant can afford therefore needs a new entry, not an update of
 * this one.
 */
#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/items/shortcuts/base_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

/// A status value upgrade as a menu entry. Without a leaf it just shows the value.
class StatusValueLeafShortcut : public BaseShortcut, public virtual ILevelUpCostText {
    QARN_DECLARE(StatusValueLeafShortcut);

public:
    // Leaves both references null, a state that every getter has to cope with.
    StatusValueLeafShortcut() = default;
    StatusValueLeafShortcut(Ref<StatusValueLeaf> setting, Ref<QarnFramework::StatusValue> value,
                            UpgradeDisplayType displayType)
        : setting(setting), value(value), displayType(displayType) {}

    Ref<StatusValueLeaf> Setting() const { return setting; }
    // The type is written with its namespace because inside this class the plain name means this
    // method.
    Ref<QarnFramework::StatusValue> StatusValue() const { return value; }

    int ID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    std::string GetLevelUpCostString(Ref<Combatant> combatant) override;
    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) override;
    Ref<IShortcut> GetCopy(int quantity) override;
    bool IsEqual(Ref<IShortcut> shortcut) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    // Null for an entry that only shows a value.
    Ref<StatusValueLeaf> setting;
    // Null gives the id -1 and no definition to take texts from.
    Ref<QarnFramework::StatusValue> value;
    // Chooses between the descriptions; it blocks nothing by itself.
    UpgradeDisplayType displayType = UpgradeDisplayType::Upgradeable;
};

}  // namespace QarnFramework
