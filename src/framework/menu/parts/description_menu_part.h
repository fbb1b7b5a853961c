/*
 * Declares a menu part that keeps a single GUI box for one description text and counts as closed
 * while it holds no box. Changes of combatant only mark it for a refresh, and the refresh only
 * clears that mark.
 */
#pragma once

#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/menu/core/base_menu_part.h"

namespace QarnFramework::Menu::Parts {

/// Shows the description of what another part has selected.
class DescriptionMenuPart : public BaseMenuPart, public virtual IChoiceSimple {
    QARN_DECLARE(DescriptionMenuPart);

public:
    int guiBoxID = 0;
    bool always = false;
    bool contentFallback = true;
    bool useTitle = false;
    List<std::string> title;
    bool useCustomText = false;
    List<std::string> text;

    void Show(const std::string& desc, const std::string& name, Ref<IContentSimple> content);
    std::string GetText(std::string pattern, const std::string& name, const std::string& desc,
                        Ref<IContentSimple> content) const;

    void Show(Ref<MenuScreen> owner) override;
    // Does nothing without arguments, because the text to show comes in through the overload that
    // takes a description, a name and content.
    void Show() override {}
    bool IsOpened() override;
    bool IsFocused() override;
    void Refresh() override { markRefresh = false; }
    void ChangeCombatant(Ref<Combatant>) override { MarkRefresh(); }
    void Close(bool closeImmediately) override;
    bool IsClosed() override { return !box; }
    void Closed(Ref<GUIBox> origin) override;

private:
    Ref<GUIBox> box;
};

}  // namespace QarnFramework::Menu::Parts
