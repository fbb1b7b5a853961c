/*
 * GetContent returns Unbuilt::Result for its label, in whatever type the header declares for it.
 */
#include "framework/gui/choices/dummy_content_simple.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DummyContentSimple::GetContent()
    -> decltype(std::declval<QarnFramework::DummyContentSimple&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DummyContentSimple&>().GetContent())>(
        "DummyContentSimple.GetContent");
}
