/*
 * Exercises volumes on drives that are mounted, swapped, emptied and ejected while the tests hold
 * on to them. The object that MountDrive returns keeps its mount in place for its own lifetime, so
 * the scopes in these tests decide which medium a drive letter shows. A volume may thus outlive
 * its mount, and the tests check what it then reports. The last test opens files from several
 * threads at once.
 */
#include <thread>

#include "tests/filesystem/FileSystemFixture.h"

namespace {

using Platform::Drive;
using Volumes = FileSystemFixture;

TEST_F(Volumes, DescribeTheirDrive) {
    const struct {
        const wchar_t* fileSystem;
        UINT type;
        // FAT16 and FAT32 end one byte below 4 GiB. The row "FAT" expects the largest 64-bit value
        // instead.
        std::uint64_t maxFileSize;
        bool isRemote, isRemovable;
    } cases[] = {
        {L"NTFS", DRIVE_FIXED, 0xFFFFFFFFFFFF0000, false, false},
        {L"FAT32", DRIVE_REMOVABLE, 0xFFFFFFFF, false, true},
        {L"FAT16", DRIVE_REMOTE, 0xFFFFFFFF, true, false},
        {L"FAT", DRIVE_CDROM, ~std::uint64_t{0}, false, true},
    };
    for (const auto& c : cases) {
        // The drive goes away at the end of each round, so that the next row can use the same
        // letter.
        const auto drive = Steering::MountDrive(L"F:", {d.Path(), L"Bücher", c.type, c.fileSystem, c.type});
        const Volume volume = Spec("F:/a").GetVolume();
        EXPECT_EQ(volume.GetMaxFileSize(), c.maxFileSize);
        EXPECT_EQ(volume.IsRemote(), c.isRemote);
        EXPECT_EQ(volume.IsRemovable(), c.isRemovable);
        EXPECT_EQ(Text(volume.GetName()), "Bücher");
        // The root comes out in lower case although the drive was mounted and asked for as "F:".
        // Equality below likewise ignores the case, and the path within the volume.
        EXPECT_EQ(Text(volume.GetRoot().GetPath()), R"(f:\)");
        EXPECT_GT(volume.GetFreeSpace(), 0);
        EXPECT_TRUE(volume == Spec("f:/b").GetVolume() && volume != Spec("D:/a").GetVolume() && volume != Volume());
    }
}

TEST_F(Volumes, AShareCanGoAway) {
    // Declared outside the block so that it outlives the share.
    Volume volume;
    {
        const auto share = Steering::MountDrive(LR"(\\Büro\Share)", {.folder = d.Path(), .type = DRIVE_REMOTE});
        volume = Spec("//BÜRO/share").GetVolume();
    }
    // The answer comes from the present state of the drive: without the mount it is no longer
    // remote. Asking for free space needs the share itself and fails.
    EXPECT_FALSE(volume.IsRemote());
    EXPECT_EQ(FailureOf([&] { volume.GetFreeSpace(); }), R"(file path not found [\\büro\share\])");
}

TEST_F(Volumes, AnotherMediumIsAnotherVolume) {
    const Drive disc{d.Path(), L"one", 1, L"UDF", DRIVE_CDROM};
    const auto drive = Steering::MountDrive(L"F:", disc);
    const FileSpec root = Spec("F:/");
    // The first medium differs from the disc in its label, the second in its number, and either
    // difference is enough to make another volume.
    for (const Drive& other :
         {Drive{e.Path(), L"two", 1, L"UDF", DRIVE_CDROM}, {e.Path(), L"one", 2, L"UDF", DRIVE_CDROM}}) {
        const auto swap = Steering::MountDrive(L"F:", other);
        // The old root keeps the volume it was made with, while a new Spec for the same path gets
        // that of the new medium.
        EXPECT_FALSE(root.GetVolume().IsMediaPresent() || root.GetVolume() == Spec("F:/").GetVolume());
        EXPECT_EQ(FailureOf([&] { root.GetChild(Path("a")); }),
                  InternalError(R"(Windows\FileSystem_FileSpec_Win32)", 607));
    }
    {
        const auto takeOut = Steering::MountDrive(L"F:", {.folder = d.Path(), .type = DRIVE_CDROM, .hasMedium = false});
        EXPECT_FALSE(root.GetVolume().IsPresent());
        EXPECT_EQ(FailureOf([] { Spec("F:/a"); }), R"(media not found [F:\])");
    }
    // With the inner mounts gone, the drive shows the first disc again, and the old root is valid
    // once more.
    EXPECT_TRUE(root.GetVolume().IsPresent());
}

TEST_F(Volumes, EjectingDismountsADriveThatIsNotInUse) {
    d.Write("file", "");
    for (const UINT type : {DRIVE_REMOVABLE, DRIVE_CDROM}) {
        const auto drive = Steering::MountDrive(L"F:", {.folder = d.Path(), .type = type});
        const Volume volume = Spec("F:/").GetVolume();
        // The open channel is what keeps the volume in use; the first Eject has to fail and leave
        // the drive mounted.
        const FileChannel channel = Spec("F:/file").Open(OpenRead);
        EXPECT_EQ(FailureOf([&] { volume.Eject(); }), R"(access denied [f:\])");
        EXPECT_TRUE(Steering::DriveIsMounted(L"F:"));

        channel.Close();
        volume.Eject();
        EXPECT_FALSE(Steering::DriveIsMounted(L"F:"));
        // The order matters: asking for the medium mounts the drive again, which the second
        // operand then sees.
        EXPECT_TRUE(volume.IsMediaPresent() && Steering::DriveIsMounted(L"F:"));
    }
}

TEST_F(Volumes, OnlyARemovableDriveLetterCanBeEjected) {
    const Volume fixed = Spec("D:/").GetVolume();
    EXPECT_EQ(FailureOf([&] { fixed.IsMediaPresent(); }), InternalError("Volume", 122));
    EXPECT_EQ(FailureOf([&] { fixed.Eject(); }), InternalError("Volume", 131));
    // The share passes the check for a removable drive, but has no drive letter, so a different
    // check refuses it.
    const auto share = Steering::MountDrive(LR"(\\a\b)", {.folder = d.Path(), .type = DRIVE_REMOVABLE});
    EXPECT_EQ(FailureOf([] { Spec("//a/b").GetVolume().Eject(); }),
              InternalError(R"(Windows\FileSystem_Volume_Win32)", 137));
}

TEST_F(Volumes, ThreadsThatOpenFilesAtOnceShareOneVolume) {
    d.Write("file", "abcd");
    Volume volumes[4];
    std::vector<std::jthread> threads;
    for (Volume& volume : volumes) {
        threads.emplace_back([&volume] {
            for (int i = 0; i < 100; ++i) {
                const FileSpec file = Spec("D:/file");
                // Each thread writes to its own element, so the array needs no lock; what the
                // threads share is the volume behind the path.
                volume = file.GetVolume();
                EXPECT_EQ(file.Open(OpenRead).GetSize(), 4);
            }
        });
    }
    // Destroying the threads joins them, which has to happen before the volumes are read.
    threads.clear();
    EXPECT_THAT(volumes, testing::Each(Spec("D:/").GetVolume()));
}

}  // namespace
