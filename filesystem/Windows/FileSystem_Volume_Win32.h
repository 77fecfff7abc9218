/*
 * Answers the portable volume interface for one Windows volume from a copied VolumeInfo. The
 * component length stays as it was when that information was read, and media presence is answered
 * by the same check as presence.
 */
#pragma once

#include "filesystem/Volume_IF.h"
#include "filesystem/Windows/VolumeInfo.h"

namespace FileSystem {

class Volume_Win32 : public Volume_IF, public VolumeInfo {
public:
    explicit Volume_Win32(const VolumeInfo& info) : VolumeInfo(info) {}

    RefPointer<FileSpec_IF> GetRoot(RefPointer<Volume_IF> self) const override;
    std::uint64_t GetFreeSpace() const override;
    std::uint64_t GetMaxFileSize() const override;
    std::uint32_t GetMaxComponentLength() const override { return maxComponentLength; }
    Utf8String GetName() const override;
    bool IsCaseSensitive() const override { return false; }
    // Compares addresses, not identities, and so relies on FindVolume giving one object per
    // identity. A volume held across ClearVolumes differs from the one found afterwards.
    bool IsSameVolume(RefPointer<Volume_IF> other) const override { return other.Get() == this; }
    bool IsPresent() const override;
    bool IsRemote() const override;
    bool IsRemovable() const override;
    bool IsMediaPresent() const override { return IsPresent(); }
    void Eject() override;

private:
    UINT GetDriveType() const;

    /// Raises the last error, naming the root, unless the call before it succeeded.
    void Check(bool succeeded) const;
};

}  // namespace FileSystem
