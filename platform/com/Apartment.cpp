/*
 * Counts successful CoInitialize calls per thread: after two of them, one CoUninitialize leaves 1
 * and ThreadHasCom still true, while an injected failure counts nothing.
 */
#include "platform/com/Apartment.h"

#include "platform/win32/InjectedFailure.h"

namespace {

thread_local unsigned initializations = 0;

}  // namespace

HRESULT CoInitialize(void* /*reserved*/) {
    if (const HRESULT injected = Platform::InjectedResult(); FAILED(injected)) {
        return injected;
    }
    return initializations++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
    if (initializations > 0) {
        --initializations;
    }
}

bool Platform::ThreadHasCom() {
    return initializations > 0;
}
