/*
 * Uses POSIX thread keys directly as Win32 indexes and turns their error numbers into the last
 * error.
 */
#include "platform/win32/ThreadStorage.h"

#include <pthread.h>

#include "platform/win32/InjectedFailure.h"

namespace {

bool Succeeded(int errorNumber) {
    if (errorNumber != 0) {
        SetLastError(Platform::ErrorFromErrno(errorNumber));
    }
    return errorNumber == 0;
}

}  // namespace

DWORD TlsAlloc() {
    pthread_key_t key = 0;
    // Injection is tested first, so a simulated failure creates no key. Without a destructor, a
    // pointer still stored when its thread ends is not freed.
    return !Platform::FailsByInjection() && Succeeded(pthread_key_create(&key, nullptr)) ? key : TLS_OUT_OF_INDEXES;
}

BOOL TlsFree(DWORD index) {
    return Succeeded(pthread_key_delete(index));
}

void* TlsGetValue(DWORD index) {
    return pthread_getspecific(index);
}

BOOL TlsSetValue(DWORD index, void* value) {
    return !Platform::FailsByInjection() && Succeeded(pthread_setspecific(index, value));
}
