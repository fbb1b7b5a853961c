#include "player/data_reference.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

const OrderedMap<std::string, std::string>& Pages() {
    static const OrderedMap<std::string, std::string> pages = Player::DataReferencePages();
    return pages;
}

const std::string& Page(const std::string& path) {
    const std::string* page = Pages().Find(path);
    if (!page) {
        throw Error("no page " + path);
    }
    return *page;
}

/// The folder part of a page's path, with its slash.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

TEST(DataReferenceTest, EveryLinkLeadsToAPageAndAnAnchorOnIt) {
    const std::regex link(R"(\]\(([^)#]*)#([^)]+)\))");
    int links = 0;
    for (const auto& [path, text] : Pages()) {
        for (auto match = std::sregex_iterator(text.begin(), text.end(), link); match != std::sregex_iterator();
             ++match) {
            std::string target = (*match)[1].str().empty() ? path : FolderOf(path) + (*match)[1].str();
            if (target.starts_with("settings/../") || target.starts_with("steps/../")) {
                target = target.substr(target.find("../") + 3);
            }
            const std::string* page = Pages().Find(target);
            ASSERT_TRUE(page) << path << " links to " << target;
            EXPECT_NE(page->find("<a id=\"" + (*match)[2].str() + "\">"), std::string::npos)
                << path << " links to " << target << "#" << (*match)[2].str();
            ++links;
        }
    }
    EXPECT_GT(links, 1000);
}

TEST(DataReferenceTest, AFieldShowsItsKeyKindSectionDefaultAndMark) {
    struct Case {
        std::string page;
        std::string row;
    };
    const Case cases[] = {
        // A step's exit ends the graph unless it is set.
        {"steps/event.md", "| `next` | int | head | -1 |  |"},
        {"steps/event.md", "| `active` | bool | `_bool` | True |  |"},
        // An id names the list it indexes; an enumeration links to its numbers.
        {"settings/items.md", "| `learnAbilityID` | int | head | 0 | `Id`: Ability |"},
        {"records.md", "| `type` | [ItemDropType](#qarnframework-itemdroptype) | head | Item (0) |  |"},
        // A colour is four floats.
        {"settings/colorSettings.md", "| `color` | colour: r g b a | `_floatarrays` | 1 1 1 1 |  |"},
    };
    for (const Case& test : cases) {
        EXPECT_NE(Page(test.page).find(test.row), std::string::npos) << test.page << " lacks " << test.row;
    }
}

TEST(DataReferenceTest, AnEnumerationListsTheNumbersOfItsNames) {
    const std::string& page = Page("records.md");
    const std::size_t table = page.find("### ItemDropType\n");
    ASSERT_NE(table, std::string::npos);
    EXPECT_NE(page.find("| 0 | Item |\n| 1 | Weapon |\n| 2 | Armor |\n", table), std::string::npos);
}

TEST(DataReferenceTest, EachKindOfSettingsHasAPageUnderItsKeyAndTheIndexListsIt) {
    for (const std::string key : {"items", "combatants", "combatantGroups", "battleSpots", "menuScreens"}) {
        const std::string path = "settings/" + key + ".md";
        EXPECT_NE(Page(path).find("under the key `" + key + "`"), std::string::npos);
        EXPECT_NE(Page("README.md").find("](" + path + ")"), std::string::npos) << path;
    }
}

}  // namespace
