/*
 * Keeps the program's flags and settings in one file-local record, which the setters change and
 * the getters read, so all callers share the same state.
 */
#include "engine/runtime/application.h"

namespace Engine::Application {
namespace {

struct State {
    bool playing = true;
    bool editor = false;
    bool webPlayer = false;
    OrderedMap<std::string, std::string> settings;
};

State state;

}  // namespace

bool IsPlaying() {
    return state.playing;
}
void SetPlaying(bool value) {
    state.playing = value;
}
bool IsEditor() {
    return state.editor;
}
void SetEditor(bool value) {
    state.editor = value;
}
bool IsWebPlayer() {
    return state.webPlayer;
}
void SetWebPlayer(bool value) {
    state.webPlayer = value;
}

std::string Setting(const std::string& path, const std::string& fallback) {
    return state.settings.GetOr(path, fallback);
}

void SetSetting(const std::string& path, const std::string& value) {
    state.settings.Set(path, value);
}
void Reset() {
    // A fresh record brings back the defaults, playing but neither editor nor browser, and forgets
    // every setting.
    state = {};
}

}  // namespace Engine::Application
