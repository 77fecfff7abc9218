#include "filesystem/Windows/VolumeTable.h"

#include <map>

#include "base/CriticalSection.h"

namespace FileSystem {
namespace {

// Hosts give schema files to their documents on several threads at once, and each file needs its volume.
DrevanCriticalSection volumesLock;
std::map<VolumeInfo, RefPointer<Volume_Win32>> volumes;

}  // namespace

RefPointer<Volume_Win32> FindVolume(const VolumeInfo& identity, bool create) {
    const DrevanAutoCriticalSection lock(&volumesLock);
    if (const auto entry = volumes.find(identity); entry != volumes.end()) {
        return entry->second;
    }
    if (!create) {
        return nullptr;
    }
    return volumes.emplace(identity, RefPointer<Volume_Win32>(new Volume_Win32(identity))).first->second;
}

void ClearVolumes() {
    const DrevanAutoCriticalSection lock(&volumesLock);
    volumes.clear();
}

}  // namespace FileSystem
