#pragma once

#include "framework/menu/core/base_menu_part.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework::Menu::Parts {

/// Game options as value inputs. Accepting keeps what was entered; cancelling puts every value back.
class OptionsMenuPart : public BaseMenuPart, public virtual IChoiceSimple, public virtual IValueInputChoice {
    QARN_DECLARE(OptionsMenuPart);

public:
    int guiBoxID = 0;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> message = PerLanguage("");
    List<Ref<GameOption>> gameOptions;

    void Show(Ref<MenuScreen> owner) override;
    void Show() override;
    void Refresh() override;
    bool FocusFirst() override;
    bool ShowFirstDescription() override;
    bool IsOpened() override;
    bool IsFocused() override;
    bool Controlable() override { return IsOpened(); }
    bool IsClosed() override { return !box; }
    void ChangeCombatant(Ref<Combatant>) override {}
    void Close(bool closeImmediately) override;
    void ResetSelection() override { current = 0; }

    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void ValueInputChanged(int index, Ref<GUIBox> origin) override;

private:
    /// Whether an entry of the list itself accepts or cancels, in place of the box's buttons.
    bool HasAnswerOptions() const;
    void ShowDescriptionOf(int index);
    void WriteAll();
    void ResetAll();
    void DropInputs();
    void CloseScreen();

    Ref<GUIBox> box;
    int current = 0;
    List<Ref<BaseValueInput>> valueInputs;
    List<Ref<GameOption>> inputOptions;  ///< The option behind each input.
    bool accepted = false;
};

}  // namespace QarnFramework::Menu::Parts
