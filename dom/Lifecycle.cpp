#include "dom/Lifecycle.h"

#include <utility>

#include "DrevanVelkor/SystemException.h"
#include "base/Trace.h"
#include "dom/msxml/MsxmlVersion.h"
#include "filesystem/FileSystem.h"
#include "platform/com/Apartment.h"

namespace DOM {

namespace {

/// The calls of CoUninitialize that the next shut-down owes.
int comInitCount = 0;

/// Every start-up writes this anew, so after two in a row the file system runs for as long as the library is loaded.
bool fileSystemStartedHere = false;

void StartCom() {
    switch (const HRESULT result = CoInitialize(nullptr)) {
    case S_OK: comInitCount = 1; break;
    case S_FALSE: ++comInitCount; break;
    case RPC_E_CHANGED_MODE: break;  // The host's own mode serves as well, and is not ours to undo.
    default: throw SystemException::HRESULT(result);
    }
}

}  // namespace

int Startup() {
    UTrace::Initialize();
    if (DetectMsxmlVersion() < OldestMsxmlVersion) {
        return NotStarted;
    }
    fileSystemStartedHere = !FileSystem::IsStarted();
    if (fileSystemStartedHere) {
        FileSystem::Startup(nullptr);
    }
    StartCom();
    return Started;
}

int Shutdown() {
    for (; comInitCount > 0; --comInitCount) {
        CoUninitialize();
    }
    if (std::exchange(fileSystemStartedHere, false)) {
        FileSystem::Shutdown();
    }
    UTrace::Shutdown();
    return 0;
}

int StartupEntry() {
    return Startup();
}

int ShutdownEntry() {
    return Shutdown();
}

}  // namespace DOM
