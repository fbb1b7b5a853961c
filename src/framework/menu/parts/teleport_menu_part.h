#pragma once

#include "framework/game/fwd.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/parts/journal_menu_part.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// Lists the project's teleports by area type and takes the player to the chosen one, after a question when the part
/// asks one, and can close the screen afterwards.
class TeleportMenuPart : public JournalMenuPart, public TypeBrowsingOptions {
    QARN_DECLARE(TeleportMenuPart);

public:
    // After a use
    bool closeAfter = false;
    bool closeAfterNoReturn = false;
    bool closeAfterAll = false;

    // The types
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    int guiBoxID = 0;

    // The teleports
    int guiBoxID2 = 0;
    bool startFocused = false;
    bool showTeleportPortraits = false;
    int teleportPortraitTypeID = 0;
    bool showUnavailableTeleports = false;
    Ref<ContentSorter> contentSorter = MakeDefault();
    Ref<AddBackButton> backButton = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    Ref<HeaderTexts> headerTexts = MakeDefault();
    bool useConfirmation = false;
    Ref<ContentQuestionChoice> confirmation;

    QarnDataType TypeDataType() override { return QarnDataType::AreaType; }
    void ChangeCombatant(Ref<Combatant> old) override;
    void CombatantChoiceClosed(bool /*canceled*/) override { MarkRefresh(); }
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    /// The change notice of the screen's user.
    void CombatantChanged(Ref<Combatant> combatant);
    /// The answer to the question before a teleport.
    void QuestionClosed(bool accepted);
    /// Closes the screen after a teleport was used, as the part is set to.
    void CloseAfterUse();

    /// The listed teleports, with an empty slot at the back entry.
    const List<Ref<Teleport>>& Teleports() const { return teleports; }

protected:
    const TypeBrowsingOptions& Types() override { return *this; }
    int LevelCount() override { return 2; }
    bool HasDetails() override { return false; }
    MenuBoxDisplay Display(int /*level*/) override { return display; }
    int& BoxSetting(int level) override { return level == 0 ? guiBoxID : guiBoxID2; }
    void BuildList(int level) override;
    List<Ref<ChoiceContent>>& ChoicesOf(int level) override { return level == 1 ? teleportChoice : noChoices; }
    bool HoldsEntry(int level, int index) override;
    Ref<IContentSimple> EntryContent(int level, int index) override;
    std::string Title(int /*level*/) override { return TypeNamedTitle(useTitle, title); }
    Ref<HeaderContent> Header(int /*level*/) override { return headerTexts->GetContent(); }
    int EmptySelection(int /*level*/) override { return 0; }
    bool StartFocused() override { return startFocused; }
    bool SelectsAfterTypeChoice() override { return false; }
    void ChooseEntry(int level, int index) override;
    void Follow(bool on) override;

    QarnDataType TypeKind() override { return QarnDataType::AreaType; }
    Ref<TypeTreeData> TypeAt(int id) override;
    int TypeCount() override;
    List<int> KnownTypes(int parent) override;
    bool HoldsType(bool checkParent, int id, bool onlyNew) override;
    bool HoldsNewTypes(const List<int>& /*types*/) override { return false; }
    bool HoldsAnything() override;
    bool TypesNeedUser() override { return true; }
    void CancelIn(int level) override;

private:
    void CreateTeleportChoices();
    void UseTeleport(Ref<Teleport> teleport);
    /// Follows the changes of `user`, or stops following them.
    void FollowUser(Ref<Combatant> user, bool on);

    List<Ref<ChoiceContent>> teleportChoice;
    List<Ref<Teleport>> teleports;
    /// The teleport that the open question is about.
    Ref<Teleport> asked;
};

}  // namespace QarnFramework::Menu::Parts
