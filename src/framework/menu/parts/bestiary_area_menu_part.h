/*
 * Declares the bestiary part that adds a level of areas between the types and the entries. It is
 * both a BestiaryMenuPart and its own set of type browsing options, so one object answers the
 * base's questions about levels, boxes and types. The two private Create methods fill the lists,
 * which the base then reads through the level overrides.
 */
#pragma once

#include "framework/game/fwd.h"
#include "framework/menu/parts/bestiary_menu_part.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// Shows the bestiary by where the combatants were met: area types, the areas of a type, the entries known in an area
/// and the pages about one entry.
class BestiaryAreaMenuPart : public BestiaryMenuPart, public TypeBrowsingOptions {
    QARN_DECLARE(BestiaryAreaMenuPart);

public:
    // The types
    MenuBoxDisplay displayArea = MenuBoxDisplay::Multi;
    // The box settings follow the levels from the top: guiBoxID for level 0, then guiBoxID2,
    // guiBoxID3 and guiBoxID4 for levels 1 to 3.
    int guiBoxID = 0;

    // The areas
    MenuBoxDisplay displayBestiary = MenuBoxDisplay::Multi;
    int guiBoxID2 = 0;
    bool enableAreaTooltip = false;
    bool showAreaPortraits = false;
    int areaPortraitTypeID = 0;
    Ref<ContentSorter> areaSorter = MakeDefault();
    Ref<AddBackButton> areaBackButton = MakeDefault();
    bool useTitleArea = false;
    List<std::string> titleArea;
    bool useNewAreaContentLayout = false;
    Ref<ContentLayout> areaContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<ContentLayout> newAreaContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> areaHeaderTexts = MakeDefault();

    // The entries of an area
    MenuBoxDisplay displayEntry = MenuBoxDisplay::Multi;
    int guiBoxID3 = 0;
    // Read through ShowingCloses when level 2 is shown; the two flags for the pages are read there
    // for level 3.
    bool bestiaryCloseTypeBox = false;
    Ref<AddBackButton> bestiaryBackButton = MakeDefault();
    bool useTitleBestiary = false;
    List<std::string> titleBestiary;
    Ref<ContentLayout> entryContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);

    // The pages
    int guiBoxID4 = 0;
    bool entryCloseTypeBox = false;
    bool entryCloseAreaBox = false;

    void SetData(Ref<DataObject> data) override;
    QarnDataType TypeDataType() override { return QarnDataType::AreaType; }
    // Both buttons are limited to the pages' box, so the boxes of types, areas and entries show
    // neither, whatever the flags say.
    bool ShowOKButton(Ref<GUIBox> origin) override { return IsPageBox(origin) && showOkButton; }
    bool ShowCancelButton(Ref<GUIBox> origin) override { return IsPageBox(origin) && showCancelButton; }

    /// The listed areas, with an empty slot at the back entry.
    const List<Ref<Area>>& Areas() const { return areas; }

protected:
    // The part inherits the options, so it hands out itself.
    const TypeBrowsingOptions& Types() override { return *this; }
    // Types, areas, entries and pages, numbered from 0 to 3 in the overrides below.
    int LevelCount() override { return 4; }
    MenuBoxDisplay Display(int level) override;
    int& BoxSetting(int level) override;
    void BuildList(int level) override;
    List<Ref<ChoiceContent>>& ChoicesOf(int level) override;
    bool HoldsEntry(int level, int index) override;
    Ref<IContentSimple> EntryContent(int level, int index) override;
    std::string Title(int level) override;
    Ref<HeaderContent> Header(int level) override;
    bool ShowingCloses(int shown, int upper) override;
    // The pages have no content of their own to describe, so level 3 uses the selected entry of
    // level 2.
    int DescribedBy(int level) override { return level == 3 ? 2 : level; }
    bool AnyTypeBoxCloseHandsOver() override { return true; }

    QarnDataType TypeKind() override { return QarnDataType::AreaType; }
    Ref<TypeTreeData> TypeAt(int id) override;
    int TypeCount() override;
    List<int> KnownTypes(int parent) override;
    bool HoldsType(bool checkParent, int id, bool onlyNew) override;
    bool HoldsNewTypes(const List<int>& types) override;
    bool HoldsAnything() override;
    void UnmarkView() override;
    void UnmarkSelection() override;

private:
    void CreateAreaChoices();
    // Needs `areas` to be filled already, because the selected area is looked up there by
    // current2.
    void CreateBestiaryChoices();
    std::string GetTitleArea();
    std::string GetTitleBestiary();
    /// The ID of the selected area; -1 for none.
    int SelectedArea() const;
    // The null test comes first because box4 can be empty too, and two empty references would
    // otherwise count as a match.
    bool IsPageBox(Ref<GUIBox> origin) const { return !origin.IsNull() && origin == box4; }

    // Runs index for index with `areas`, including the back entry, so a selected index is valid
    // for both.
    List<Ref<ChoiceContent>> areaChoice;
    List<Ref<Area>> areas;
};

}  // namespace QarnFramework::Menu::Parts
