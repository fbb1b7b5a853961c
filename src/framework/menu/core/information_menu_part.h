#pragma once

#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/information_display.h"

namespace QarnFramework::Menu::Parts {

/// Pages of general information, with keys to leaf through them.
class InformationMenuPart : public BaseMenuPart, public virtual IChoiceSimple {
    QARN_DECLARE(InformationMenuPart);

public:
    bool unfocusedControl = false;  ///< With several pages: no focus, and the page keys work while others have it.
    Ref<InformationDisplay> infoDisplay = MakeDefault();

    void Show(Ref<MenuScreen> owner) override;
    void Show() override;
    void Refresh() override;
    bool IsOpened() override;
    bool IsFocused() override;
    bool IsClosed() override { return !box; }
    void ChangeCombatant(Ref<Combatant>) override { MarkRefresh(); }
    void Close(bool closeImmediately) override;

    bool Tick(Ref<GUIBox> origin) override;
    bool UnfocusedTick(Ref<GUIBox> origin) override;
    bool NotControlableTick(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;

    void ChangePage(int change);
    int Page() const { return current; }

private:
    bool UsePageKeys(Ref<GUIBox> origin);

    Ref<GUIBox> box;
    int current = 0;
};

}  // namespace QarnFramework::Menu::Parts
