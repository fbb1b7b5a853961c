/*
 * Provides the print entry points for console texts about combatants, status values, AI, action
 * previews, crafting, inventory, level-ups and status effects, plus the shared base methods. The
 * bodies do not chain together: Print does not ask CanPrint, fetch Pattern or call AddLine.
 * Instead, each method sends its own label to Unbuilt::Result, with a return type deduced from its
 * declaration. The Print signatures differ from class to class, so a caller needs the concrete
 * text type to know which arguments to pass.
 */
#include "framework/gui/messages/console_texts.h"

#include "unbuilt/unbuilt.h"

// Takes the combatant alone; the class in the declval object is what ties this definition to its
// own Print and not to one of the many others with that name.
auto QarnFramework::ConsoleTextCombatant::Print(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ConsoleTextCombatant&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextCombatant&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ConsoleTextCombatant.Print");
}

// The two Ref arguments point to different types, so swapping them in the declval list would not
// match this signature unless the Refs convert to each other.
auto QarnFramework::ConsoleTextStatusValue::Print(Foundation::Ref<QarnFramework::Combatant> a0,
                                                  Foundation::Ref<QarnFramework::StatusValueSetting> a1, int a2)
    -> decltype(std::declval<QarnFramework::ConsoleTextStatusValue&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::StatusValueSetting>>(), std::declval<int>())) {
    // The int a2 is neither tested nor formatted here, so zero and negative amounts are treated
    // like positive ones.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextStatusValue&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::StatusValueSetting>>(), std::declval<int>()))>(
        "ConsoleTextStatusValue.Print");
}

// Takes a whole list of combatants along with the text, and is const, so it can be called on a
// const text object. Its parameters differ from ConsoleHandler's AddLine, which pairs the string
// with an int.
auto QarnFramework::BaseConsoleText::AddLine(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1) const
    -> decltype(std::declval<const QarnFramework::BaseConsoleText&>().AddLine(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::BaseConsoleText&>().AddLine(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "BaseConsoleText.AddLine");
}

// A separate query that the Print methods here do not make for themselves; a caller wanting the
// check has to ask for it.
auto QarnFramework::BaseConsoleText::CanPrint() const
    -> decltype(std::declval<const QarnFramework::BaseConsoleText&>().CanPrint()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::BaseConsoleText&>().CanPrint())>(
        "BaseConsoleText.CanPrint");
}

// If the class declares a reference return, decltype of the call keeps the reference, so the type
// passed to Result is exact and not a decayed copy.
auto QarnFramework::BaseConsoleText::Pattern() const
    -> decltype(std::declval<const QarnFramework::BaseConsoleText&>().Pattern()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::BaseConsoleText&>().Pattern())>(
        "BaseConsoleText.Pattern");
}

// Accepts any IShortcut reference with an int, and has no combatant parameter, unlike the other
// Print methods here.
auto QarnFramework::ConsoleTextAI::Print(Foundation::Ref<QarnFramework::IShortcut> a0, int a1)
    -> decltype(std::declval<QarnFramework::ConsoleTextAI&>().Print(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextAI&>().Print(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>()))>("ConsoleTextAI.Print");
}

// Combines one combatant, a list of combatants, a map from combatant to status change information,
// and the content concerned. The list and the map are separate arguments, and this body does not
// check that the map has an entry for each listed combatant.
auto QarnFramework::ConsoleTextActionPreview::Print(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
    Foundation::OrderedMap<Foundation::Ref<QarnFramework::Combatant>,
                           Foundation::Ref<QarnFramework::StatusChangeInformation>> const& a2,
    Foundation::Ref<QarnFramework::IContentSimple> a3)
    -> decltype(std::declval<QarnFramework::ConsoleTextActionPreview&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::Combatant>,
                                            Foundation::Ref<QarnFramework::StatusChangeInformation>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    // The full OrderedMap type, with both its key and value, has to match a2 in this expression. A
    // map with another value type is a different type, even with the same keys.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextActionPreview&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::Combatant>,
                                            Foundation::Ref<QarnFramework::StatusChangeInformation>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("ConsoleTextActionPreview.Print");
}

// Shares its parameter list with PrintLearnRange, so the method name is all that separates them.
// When editing one from the other, change the definition's name, both decltype calls and the label
// together.
auto QarnFramework::ConsoleTextCrafting::PrintForgetRange(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::IContent> a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2)
    -> decltype(std::declval<QarnFramework::ConsoleTextCrafting&>().PrintForgetRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IContent>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // The content is an IContent here, while the inventory, level-up and status effect texts take
    // an IContentSimple.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextCrafting&>().PrintForgetRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IContent>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "ConsoleTextCrafting.PrintForgetRange");
}

// The string a2 is passed by const reference and not parsed here, so an empty or malformed range
// follows the normal path.
auto QarnFramework::ConsoleTextCrafting::PrintLearnRange(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::IContent> a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2)
    -> decltype(std::declval<QarnFramework::ConsoleTextCrafting&>().PrintLearnRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IContent>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // A label left over from PrintForgetRange would still compile, since it is an ordinary string
    // literal.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextCrafting&>().PrintLearnRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IContent>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "ConsoleTextCrafting.PrintLearnRange");
}

// Overload for several combatants at once. It differs from the next one in the first parameter
// only, a list in place of a single Ref.
auto QarnFramework::ConsoleTextInventory::Print(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0,
    Foundation::Ref<QarnFramework::IContentSimple> a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2)
    -> decltype(std::declval<QarnFramework::ConsoleTextInventory&>().Print(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // The List type in declval is what selects this overload; with a single combatant Ref there,
    // decltype would describe the other Print.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextInventory&>().Print(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "ConsoleTextInventory.Print");
}

// Overload for a single combatant. It does not wrap a0 in a list and delegate to the list version,
// so a change to one overload does not carry over to the other.
auto QarnFramework::ConsoleTextInventory::Print(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::IContentSimple> a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2)
    -> decltype(std::declval<QarnFramework::ConsoleTextInventory&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // Both overloads pass the same label, so the text given to Result does not tell which of them
    // was called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextInventory&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "ConsoleTextInventory.Print");
}

// Has the same parameter types as the single-combatant inventory Print, but belongs to a different
// class, so the two never compete in overload resolution.
auto QarnFramework::ConsoleTextLevelUp::Print(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::IContentSimple> a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2)
    -> decltype(std::declval<QarnFramework::ConsoleTextLevelUp&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // The declval object has to stay ConsoleTextLevelUp; with the inventory type, the call would
    // still resolve and the return type would silently come from the wrong class.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextLevelUp&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "ConsoleTextLevelUp.Print");
}

// Takes no string, unlike the inventory and level-up texts, so only the combatant and the content
// identify what is printed.
auto QarnFramework::ConsoleTextStatusEffect::Print(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::IContentSimple> a1)
    -> decltype(std::declval<QarnFramework::ConsoleTextStatusEffect&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextStatusEffect&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("ConsoleTextStatusEffect.Print");
}
