#pragma once

#include "framework/menu/parts/bestiary_menu_part.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// Shows the bestiary by combatant type: the types, the entries known of a type and the pages about one entry.
class BestiaryTypeMenuPart : public BestiaryMenuPart, public TypeBrowsingOptions {
    QARN_DECLARE(BestiaryTypeMenuPart);

public:
    // The types
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    int guiBoxID = 0;

    // The entries of a type
    MenuBoxDisplay displayText = MenuBoxDisplay::Multi;
    int guiBoxID2 = 0;
    Ref<AddBackButton> backButton = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<ContentLayout> bestiaryContentLayout =
        Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);

    // The pages
    int guiBoxID3 = 0;
    bool closeTypeBox = false;

    void SetData(Ref<DataObject> data) override;
    QarnDataType TypeDataType() override { return QarnDataType::CombatantType; }
    /// The pages always offer their OK button, and never a cancel button.
    bool ShowOKButton(Ref<GUIBox> origin) override { return !origin.IsNull() && origin == box3; }

protected:
    const TypeBrowsingOptions& Types() override { return *this; }
    int LevelCount() override { return 3; }
    MenuBoxDisplay Display(int level) override { return level == 0 ? display : displayText; }
    int& BoxSetting(int level) override;
    void BuildList(int level) override;
    std::string Title(int /*level*/) override { return TypeNamedTitle(useTitle, title); }
    bool ShowingCloses(int shown, int upper) override { return closeTypeBox && shown == 2 && upper == 0; }

    QarnDataType TypeKind() override { return QarnDataType::CombatantType; }
    Ref<TypeTreeData> TypeAt(int id) override;
    int TypeCount() override;
    List<int> KnownTypes(int parent) override;
    bool HoldsType(bool checkParent, int id, bool onlyNew) override;
    bool HoldsNewTypes(const List<int>& types) override;
    bool HoldsAnything() override;
    bool TypesNeedUser() override { return true; }
    void UnmarkView() override;
    void UnmarkSelection() override;

private:
    void CreateBestiaryChoices();
};

}  // namespace QarnFramework::Menu::Parts
