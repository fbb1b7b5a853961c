/*
 * Holds the game's requests to quit and to open addresses as state of the whole process. Quitting
 * only raises flags, which stay up until `Reset`, so the loop that asks for them decides when to
 * end. An address passes the scheme test, then the opener if one is set, and only then enters the
 * record.
 */
#include "engine/platform/platform.h"

#include "engine/platform/advertising.h"
#include "engine/platform/touch_controls.h"

namespace Engine::Platform {
namespace {

bool quitRequested = false;
bool failed = false;
List<std::string> openedAddresses;
std::function<bool(const std::string&)> addressOpener;

// Only the address is lowered, so `scheme` must be given in lower case. The address must be longer
// than the scheme: a bare "mailto:" is refused, "MAILTO:x" passes.
bool HasScheme(const std::string& address, std::string_view scheme) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return address.size() > scheme.size() &&
           std::ranges::equal(std::string_view(address).substr(0, scheme.size()), scheme, {}, lower);
}

}  // namespace

void Quit() {
    quitRequested = true;
}
void QuitAfterFailure() {
    quitRequested = true;
    failed = true;
}
bool QuitRequested() {
    return quitRequested;
}
bool QuitAfterFailureRequested() {
    return failed;
}

bool IsWebAddress(const std::string& address) {
    // The bytes are compared unsigned, so those above 0x7F, as in UTF-8 text, do not count as
    // control characters.
    const bool isPlain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    return isPlain &&
           (HasScheme(address, "http://") || HasScheme(address, "https://") || HasScheme(address, "mailto:"));
}

bool OpenWebAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        LogWarning("\"" + address + "\" is not opened: it is no http, https or mailto address.");
        return false;
    }
    if (addressOpener && !addressOpener(address)) {
        LogWarning("\"" + address + "\" cannot be opened.");
        return false;
    }
    // Reached only when the opener reported success or none is set; a refused address leaves no
    // entry.
    openedAddresses.Add(address);
    return true;
}

const List<std::string>& OpenedAddresses() {
    return openedAddresses;
}
void SetAddressOpener(std::function<bool(const std::string&)> opener) {
    addressOpener = std::move(opener);
}

void Reset() {
    quitRequested = false;
    failed = false;
    openedAddresses.Clear();
    TouchControls::Reset();
    Advertising::Reset();
}

}  // namespace Engine::Platform
