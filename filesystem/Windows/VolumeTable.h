// The one object for each volume that has been seen. Any thread may call.
#pragma once

#include "filesystem/Windows/FileSystem_Volume_Win32.h"

namespace FileSystem {

/// The volume with this identity. When there is none, a new one if `create`, and else an empty pointer.
RefPointer<Volume_Win32> FindVolume(const VolumeInfo& identity, bool create);

/// A volume that is still held lives on, but is never found again.
void ClearVolumes();

}  // namespace FileSystem
