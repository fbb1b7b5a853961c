#pragma once

#include "engine/runtime/runtime.h"
#include "engine/storage/temporary_folder.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

/// The one engine of the fuzzer's process.
inline Engine::Runtime& FuzzedRuntime() {
    static Engine::Runtime runtime;
    return runtime;
}

/// Starts the engine and the framework over `project`, in folders of their own that go at exit, and silences the log:
/// a target looks for crashes and hangs, not for the errors that odd input is meant to log. Call it once.
inline void StartFuzzedFramework(Ref<QarnProjectAsset> project) {
    static Engine::TemporaryFolder folder;
    FuzzedRuntime().OpenFolders(folder.Path(), folder.Path());
    Qarn::Initialize(project);
    SetLogSink([](LogLevel, std::string_view) {});
}

}  // namespace QarnFramework
