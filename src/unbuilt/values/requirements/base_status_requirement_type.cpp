/*
 * Loads a status requirement selection through `BaseData` and answers the automatic setup in the
 * editor with a warning and a neutral value. The setup changes no member, so it does not disturb
 * data loaded before it.
 */
#include "framework/values/requirements/base_status_requirement_type.h"

#include "unbuilt/unbuilt.h"

// The text in a0 is not parsed, so an empty or malformed string takes the same path as a valid
// one.
auto QarnFramework::Requirements::StatusRequirementSelection::EditorAutoSetup(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::Requirements::StatusRequirementSelection&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Requirements::StatusRequirementSelection&>().EditorAutoSetup(
            std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "StatusRequirementSelection.EditorAutoSetup");
}

auto QarnFramework::Requirements::StatusRequirementSelection::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Requirements::StatusRequirementSelection&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The `BaseData::` prefix keeps the call from coming back to this method.
    BaseData::SetData(a0);
}

QarnFramework::Requirements::StatusRequirementSelection::StatusRequirementSelection() {}
