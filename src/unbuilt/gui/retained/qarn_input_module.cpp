/*
 * Supplies the input module's activation and update methods, which return Unbuilt::Result for
 * their own return type and label. No activation flag is kept here, and Activate does not consult
 * ShouldActivate.
 */
#include "framework/gui/retained/qarn_input_module.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::QarnInputModule::Activate()
    -> decltype(std::declval<QarnFramework::QarnInputModule&>().Activate()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QarnInputModule&>().Activate())>(
        "QarnInputModule.Activate");
}

auto QarnFramework::QarnInputModule::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::QarnInputModule&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QarnInputModule&>().OnFirstFrame())>(
        "QarnInputModule.OnFirstFrame");
}

auto QarnFramework::QarnInputModule::ShouldActivate()
    -> decltype(std::declval<QarnFramework::QarnInputModule&>().ShouldActivate()) {
    // The result type follows the declaration, so whatever ShouldActivate is declared to return is
    // also what Unbuilt::Result is instantiated with.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QarnInputModule&>().ShouldActivate())>(
        "QarnInputModule.ShouldActivate");
}

auto QarnFramework::QarnInputModule::UpdateModule()
    -> decltype(std::declval<QarnFramework::QarnInputModule&>().UpdateModule()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QarnInputModule&>().UpdateModule())>(
        "QarnInputModule.UpdateModule");
}
