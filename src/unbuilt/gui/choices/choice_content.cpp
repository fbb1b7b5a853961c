#include "framework/gui/choices/choice_content.h"

#include "unbuilt/unbuilt.h"

QarnFramework::ChoiceContent::ChoiceContent(
    Foundation::Ref<Engine::DisplayContent> a0, bool a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2,
    Foundation::Ref<Engine::DisplayContent> a3) {}
