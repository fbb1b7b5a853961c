#pragma once

#include "framework/combatants/status/status_value_distribution.h"
#include "framework/core/content.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework::Menu::Parts {

/// Spends a pool of points on status values of the screen's user, one value input each. The values are written, and
/// the points consumed, only when the box closes without a cancel. While the points move, the part previews the
/// distribution as its own, nameless content.
class StatusValueDistributionMenuPart : public BaseMenuPart,
                                        public virtual IChoiceSimple,
                                        public virtual IValueInputChoice,
                                        public virtual IPreviewable,
                                        public virtual IContent {
    QARN_DECLARE(StatusValueDistributionMenuPart);

public:
    int guiBoxID = 0;
    bool showPortrait = false;
    int portraitType = 0;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> message = PerLanguage();
    Ref<StatusValueDistributionPoints> distributionPoints = MakeDefault();
    bool allowCancel = false;
    bool enableTooltip = false;
    List<Ref<StatusValueDistributionInput>> input = {Make<StatusValueDistributionInput>()};

    using BaseMenuPart::Show;
    bool FocusFirst() override;
    bool IsFocused() override;
    void Refresh() override;
    void Show(Ref<MenuScreen> owner) override;
    void ChangeCombatant(Ref<Combatant> /*old*/) override {}
    void Close(bool closeImmediately) override;
    bool IsOpened() override;
    bool IsClosed() override { return box.IsNull(); }
    bool Controlable() override { return IsOpened(); }

    void Show() override;
    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    bool IsOKButtonActive(Ref<GUIBox> /*origin*/) override { return CanAccept(); }
    bool IsCancelButtonActive(Ref<GUIBox> /*origin*/) override { return allowCancel; }
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ValueInputChanged(int index, Ref<GUIBox> origin) override;
    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selection) override;

    // As preview content the part has no name, type or looks of its own.
    int TypeID() override { return -1; }
    Ref<IContentSimple> GetTypeContent() override { return {}; }
    std::string GetInfo(Ref<Combatant> /*combatant*/) override { return {}; }
    int ID() override { return -1; }
    std::string GetName() override { return {}; }
    std::string GetShortName() override { return {}; }
    std::string GetDescription() override { return {}; }
    std::string GetIconTextCode() override { return {}; }
    Ref<Texture> GetIcon() override { return {}; }
    Ref<DisplayContent> GetContent() override { return {}; }

    Ref<GUIBox> Box() const { return box; }
    int AvailablePoints() const { return availablePoints; }
    int MaxPoints() const { return maxPoints; }
    /// The box's message with the point codes written out.
    std::string MessageText();

private:
    /// All points need not be spent, or none are left.
    bool CanAccept() const;
    bool HasButtonInputs() const;
    void UpdateInputs();
    void ClosePreview();
    void RenewPreview();
    /// Closes the screen, after which the box's closing applies the distribution unless it was cancelled.
    void Finish(bool cancel);
    void Apply();

    Ref<GUIBox> box;
    bool canceled = false;
    List<Ref<BaseValueInput>> valueInputs;
    int availablePoints = 0;
    int maxPoints = 0;
    int initialPoints = 0;
};

}  // namespace QarnFramework::Menu::Parts
