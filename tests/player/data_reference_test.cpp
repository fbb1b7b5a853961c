/*
 * Checks the generated reference pages as text: their links, table rows, enumeration lists, index
 * entries and the count of keys without a meaning. The tests share one set of pages through Pages
 * and fetch single ones through Page. They mostly search for fragments, so a row can be checked
 * without its full description.
 */
#include "player/data_reference.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The pages are generated on the first call and kept for the whole run, so references and
// iterators into them stay valid across tests.
const OrderedMap<std::string, std::string>& Pages() {
    static const OrderedMap<std::string, std::string> pages = Player::DataReferencePages();
    return pages;
}

const std::string& Page(const std::string& path) {
    const std::string* page = Pages().Find(path);
    if (!page) {
        // A missing page throws, which fails the calling test with the page's name and spares each
        // caller a null check.
        throw Error("no page " + path);
    }
    return *page;
}

/// The folder part of a page's path, with its slash.
std::string FolderOf(const std::string& path) {
    // For "settings/items.md" this gives "settings/"; a page at the top, such as "README.md", has
    // no slash and gives an empty string.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

TEST(DataReferenceTest, EveryLinkLeadsToAPageAndAnAnchorOnIt) {
    // The first group is the page, which may be empty, and the second the anchor. Links without an
    // anchor do not match and are not checked here.
    const std::regex link(R"(\]\(([^)#]*)#([^)]+)\))");
    int links = 0;
    for (const auto& [path, text] : Pages()) {
        for (auto match = std::sregex_iterator(text.begin(), text.end(), link); match != std::sregex_iterator();
             ++match) {
            // An empty page part means an anchor on the same page; otherwise the target is
            // relative to the folder of the page that holds the link.
            std::string target = (*match)[1].str().empty() ? path : FolderOf(path) + (*match)[1].str();
            if (const std::size_t up = target.find("/../"); up != std::string::npos) {
                // Drops the folder and the step back up: "settings/../records.md" has the match at
                // 8, and from 12 on it reads "records.md". This suits pages at most one folder
                // deep.
                target = target.substr(up + 4);
            }
            const std::string* page = Pages().Find(target);
            // Ends the test on a missing page, because the next check reads through the pointer.
            ASSERT_TRUE(page) << path << " links to " << target;
            EXPECT_NE(page->find("<a id=\"" + (*match)[2].str() + "\">"), std::string::npos)
                << path << " links to " << target << "#" << (*match)[2].str();
            ++links;
        }
    }
    // Without this, a pattern that matched nothing would let the loop pass without checking a
    // single link.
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
        // A row only has to occur somewhere on the page, so a case may leave out the description
        // that follows its last column.
        EXPECT_NE(Page(test.page).find(test.row), std::string::npos) << test.page << " lacks " << test.row;
    }
}

TEST(DataReferenceTest, AnEnumerationListsTheNumbersOfItsNames) {
    const std::string& page = Page("records.md");
    const std::size_t table = page.find("### ItemDropType\n");
    ASSERT_NE(table, std::string::npos);
    // The search begins at the heading, so rows of earlier tables do not count, and the three rows
    // must follow one another without a gap.
    EXPECT_NE(page.find("| 0 | Item |\n| 1 | Weapon |\n| 2 | Armor |\n", table), std::string::npos);
}

TEST(DataReferenceTest, AnEnumerationListsTheNamesPastSixtyThree) {
    // The keys that a game binds lie far past 63, and they are described with the input keys.
    const std::string& keys = Page("settings/inputKeys.md");
    for (const std::string row :
         {"| 109 | M |", "| 273 | Up |", "| 276 | Left |", "| 305 | RightControl |", "| 343 | PadRight |"}) {
        // The added line break requires the row to end after the name.
        EXPECT_NE(keys.find(row + "\n"), std::string::npos) << row;
    }
    EXPECT_NE(Page("components/TouchWidget.md").find("[KeyCode](../settings/inputKeys.md#engine-keycode)"),
              std::string::npos);
    // The framework's lists run past 63 too, and an id names its list.
    EXPECT_NE(Page("settings/battleMenus.md").find("`Id`: GUIBox |"), std::string::npos);
}

TEST(DataReferenceTest, EachSceneComponentHasAPageUnderTheNameThatSceneFilesGiveIt) {
    struct Case {
        std::string name;
        std::string row;
    };
    const Case cases[] = {
        {"SceneChanger", "| `target` | list of record: [SceneTarget](../records.md#qarnframework-scenetarget)"},
        {"SpawnPoint", "| `onGround` | bool | `_bool` | True |  | Moves the point down"},
        {"EventInteraction", "| `eventAsset` | asset: QarnGameEvent | `_eventasset` | none |  | The event"},
        {"BoxCollider", "| `size` | vector3: x y z | `_floatarrays` | 1 1 1 |"},
    };
    // Each component needs three things: the class name as scene files write it, the row on its
    // own page, and a link from the index.
    for (const Case& test : cases) {
        const std::string path = "components/" + test.name + ".md";
        EXPECT_NE(Page(path).find("`{\"class\": \"" + test.name + "\"}`"), std::string::npos) << path;
        EXPECT_NE(Page(path).find(test.row), std::string::npos) << path << " lacks " << test.row;
        EXPECT_NE(Page("README.md").find("](" + path + ")"), std::string::npos) << path;
    }
    // What several components inherit is described once, beside them.
    EXPECT_NE(Page("components/shared.md").find("| `startType` | [EventStartType]"), std::string::npos);
    // The component's own page only has to link to the shared description.
    EXPECT_NE(Page("components/SceneChanger.md").find("[BaseInteraction](shared.md#qarnframework-baseinteraction)"),
              std::string::npos);
}

TEST(DataReferenceTest, TheCoveragePageCountsWhatTheUncoveredListNames) {
    const List<std::string> uncovered = Player::KeysWithoutMeaning();
    const std::string& coverage = Page("meanings.md");
    // The number in the text must equal the length of the list, so the page and the list cannot
    // drift apart unnoticed.
    const std::string total = "In all, " + ToString(uncovered.Count()) + " of ";
    EXPECT_NE(coverage.find(total), std::string::npos) << total;
    // A key with a meaning is not listed; one without is, under its page.
    EXPECT_FALSE(uncovered.Contains("components/SceneChanger.md: SceneChanger.target"));
    EXPECT_FALSE(uncovered.Any([](const std::string& key) { return key.starts_with("components/SpawnPoint.md"); }));
    for (const std::string& key : uncovered) {
        // An entry has the form "components/SceneChanger.md: SceneChanger.target". Cutting at
        // ".md: " leaves the path without its ending, which is put back for the link.
        const std::size_t end = key.find(".md: ");
        ASSERT_NE(end, std::string::npos) << key;
        // The coverage page has to link to each page that still holds a key without a meaning.
        EXPECT_NE(coverage.find("](" + key.substr(0, end) + ".md)"), std::string::npos) << key;
    }
}

TEST(DataReferenceTest, EachKindOfSettingsHasAPageUnderItsKeyAndTheIndexListsIt) {
    for (const std::string key : {"items", "combatants", "combatantGroups", "battleSpots", "menuScreens"}) {
        // The file name is the settings key itself, so a renamed key makes Page throw here.
        const std::string path = "settings/" + key + ".md";
        EXPECT_NE(Page(path).find("under the key `" + key + "`"), std::string::npos);
        EXPECT_NE(Page("README.md").find("](" + path + ")"), std::string::npos) << path;
    }
}

}  // namespace
