#pragma once

#include "engine/gui/fwd.h"
#include "engine/render/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The base of all shortcut kinds: something without price, quantity, type or save data that cannot be used.
class BaseShortcut : public Managed, public virtual IShortcut {
    QARN_DECLARE(BaseShortcut);

public:
    int ID() override { return -1; }
    int TypeID() override { return -1; }
    Ref<IContentSimple> GetTypeContent() override { return {}; }
    std::string GetInfo(Ref<Combatant> /*combatant*/) override { return {}; }
    std::string GetIconTextCode() override { return {}; }
    Ref<IPortrait> GetPortrait(int /*typeID*/) override { return {}; }
    Ref<StatusPreview> GetPreview(Ref<Combatant> /*combatant*/, Ref<PreviewSelection> /*selectedPreview*/) override {
        return {};
    }

    int BuyPrice(Ref<Combatant> /*user*/) override { return 0; }
    int SellPrice(Ref<Combatant> /*user*/) override { return 0; }
    int Quantity() override { return 0; }
    void SetQuantity(int /*value*/) override {}
    std::string QuantityFormatted() override { return FormatQuantity(Quantity()); }
    /// In the project's format for item quantities.
    std::string FormatQuantity(int quantity) override;

    Ref<ShortcutHUDWrapper> GetDrag(Ref<Combatant> user) override;
    bool IsUseable(UseableIn /*useIn*/) override { return false; }
    bool CanUse(Ref<Combatant> /*user*/, bool /*checkTime*/, bool /*checkUseCosts*/) override { return false; }
    bool IsDropable() override { return false; }
    bool Use(Ref<Combatant> /*user*/, List<Ref<Combatant>>& /*targets*/, bool /*useAction*/) override { return false; }
    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> /*user*/,
                                            const std::optional<List<Ref<Combatant>>>& /*available*/) override {
        return {};
    }
    bool CanTarget(Ref<Combatant> /*user*/, Ref<Combatant> /*target*/) override { return false; }
    Ref<SelectedDataHandler> GetSelectedData() override;

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    /// Writes the class name, by which `ShortcutHelper::Load` finds the kind again.
    void WriteTypeName(Ref<DataObject> data);
};

/// A shortcut that looks like some other content: a link, a leaf or an offer.
class ForwardingShortcut : public BaseShortcut {
    QARN_DECLARE(ForwardingShortcut);

public:
    int ID() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    Ref<IPortrait> GetPortrait(int typeID) override;
    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) override;
    int BuyPrice(Ref<Combatant> user) override;

protected:
    virtual Ref<IShortcut> Shown() = 0;
};

}  // namespace QarnFramework
