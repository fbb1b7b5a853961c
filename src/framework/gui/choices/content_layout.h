#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The values that the percent codes of a content layout stand for.
struct ContentLayoutValues {
    std::string name;
    std::string shortName;
    std::string description;
    std::string icon;
    std::string typeName;
    std::string typeShortName;
    std::string typeDescription;
    std::string typeIcon;
    std::string quantity;
    std::string buyPrice;
    std::string sellPrice;
    std::string totalBuyPrice;
    std::string totalSellPrice;
    std::string level;
    std::string levelInfo;
    std::string useCost;
    std::string info;
};

/// Turns an entry of a list into a choice.
class ContentLayout : public BaseData {
    QARN_DECLARE(ContentLayout);

public:
    ContentLayoutType type = ContentLayoutType::Both;
    List<std::string> text;
    bool removeEmptyLines = false;
    ContentLayoutInfoType infoType = ContentLayoutInfoType::Info;
    bool hideEmptyInfo = false;
    List<std::string> infoText;
    bool infoRemoveEmptyLines = false;
    Ref<CustomChoiceSkin> customSkin = MakeDefault();

    ContentLayout() = default;
    ContentLayout(ContentLayoutType type, ContentLayoutInfoType infoType) : type(type), infoType(infoType) {}

    /// Picks the builder by the object's kind, with the player group's leader as the combatant.
    Ref<ChoiceContent> GetChoiceContentForObject(Ref<Managed> object);
    Ref<ChoiceContent> GetChoiceContentForShortcut(Ref<IShortcut> shortcut, Ref<Combatant> combatant);
    Ref<ChoiceContent> GetChoiceContentForCombatant(Ref<Combatant> combatant);
    Ref<ChoiceContent> GetChoiceContentForContent(Ref<IContent> content, Ref<Combatant> combatant);
    Ref<ChoiceContent> GetChoiceContentForSimple(Ref<IContentSimple> content);
    Ref<ChoiceContent> GetChoiceContentForName(const std::string& name);
    Ref<ChoiceContent> GetChoiceContentForEntries(const List<Ref<TextImageDescriptionContent>>& entries);
    Ref<ChoiceContent> GetChoiceContentForButton(Ref<ContentButton> button);
    Ref<ChoiceContent> GetChoiceContentForBestiary(Ref<BestiaryEntry> entry);
    Ref<ChoiceContent> GetChoiceContentForResearch(Ref<ResearchItem> item, Ref<Combatant> combatant);

    /// The info text alone, for a shortcut whose info value the caller has worked out.
    std::string GetInfoContent(Ref<IShortcut> shortcut, const std::string& info, Ref<Combatant> combatant);
    std::string GetText(Ref<Combatant> combatant, Ref<Managed> content, const ContentLayoutValues& values) const;
    std::string GetText(const std::string& pattern, Ref<Combatant> combatant, Ref<Managed> content,
                        const ContentLayoutValues& values) const;
    std::string GetInfo(Ref<Combatant> combatant, Ref<Managed> content, const ContentLayoutValues& values) const;
    std::string GetInfo(const std::string& pattern, Ref<Combatant> combatant, Ref<Managed> content,
                        const ContentLayoutValues& values) const;

    /// Fills in the codes that are left in a choice built earlier.
    void UpdateContent(Ref<ChoiceContent> choice, Ref<IContentSimple> content, bool updateIcon) const;
    bool Contains(const std::string& code) const;
    bool ContainsReuseTime() const { return Contains("%r"); }

private:
    /// The infos that a builder has; none where its table has a dash.
    struct InfoSources {
        std::optional<std::string> info;
        std::optional<std::string> levelUpCost;
    };

    /// The choice of the layout's type, with the content's description; none for a type out of range.
    Ref<ChoiceContent> Build(const ContentLayoutValues& values, Ref<Combatant> combatant, Ref<Managed> content,
                             Ref<DisplayContent> ownContent, Ref<Texture> icon);
    /// Sets the info by the info type and applies the skin.
    Ref<ChoiceContent> Finish(Ref<ChoiceContent> choice, const ContentLayoutValues& values, Ref<Combatant> combatant,
                              Ref<Managed> content, InfoSources sources);
};

/// A content layout that also makes the title of a choice.
class TitleContentLayout : public ContentLayout {
    QARN_DECLARE(TitleContentLayout);

public:
    ContentLayoutType titleType = ContentLayoutType::Both;
    List<std::string> title;

    TitleContentLayout() = default;
    TitleContentLayout(ContentLayoutType titleType, ContentLayoutType type, ContentLayoutInfoType infoType)
        : ContentLayout(type, infoType), titleType(titleType) {}

    std::string GetTitle(const std::string& name, const std::string& shortName, const std::string& description,
                         const std::string& iconTextCode) const;
    Ref<DisplayContent> GetTitleContent(Ref<IContentSimple> content) const;
    Ref<DisplayContent> GetTitleContent(const std::string& name, Ref<Texture> icon) const;
};

}  // namespace QarnFramework
