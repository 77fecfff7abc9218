/*
 * Maps handle values to shared open files, with one lock around each access to the map and the
 * counter.
 */
#include "platform/win32/HandleTable.h"

#include <map>
#include <mutex>

namespace Platform {
namespace {

std::mutex handlesLock;
std::map<HANDLE, std::shared_ptr<OpenFile>> handles;
std::uintptr_t latestHandle = 0;

}  // namespace

HANDLE AddHandle(std::shared_ptr<OpenFile> file) {
    const std::lock_guard lock(handlesLock);
    // Counting starts at 1, so null is never a handle.
    return handles.emplace(reinterpret_cast<HANDLE>(++latestHandle), std::move(file)).first->first;
}

// The caller gets a share of the file, which keeps the object alive if another thread removes the
// handle meanwhile.
std::shared_ptr<OpenFile> FindHandle(HANDLE handle) {
    const std::lock_guard lock(handlesLock);
    const auto entry = handles.find(handle);
    return entry != handles.end() ? entry->second : nullptr;
}

std::shared_ptr<OpenFile> RemoveHandle(HANDLE handle) {
    const std::lock_guard lock(handlesLock);
    // Extracting moves the file out, so its last reference is not dropped under the lock.
    const auto entry = handles.extract(handle);
    return entry ? std::move(entry.mapped()) : nullptr;
}

HANDLE HandleOfDescriptor(int descriptor) {
    const std::lock_guard lock(handlesLock);
    for (const auto& [handle, file] : handles) {
        if (file->GetDescriptor().Get() == descriptor) {
            return handle;
        }
    }
    return nullptr;
}

}  // namespace Platform
