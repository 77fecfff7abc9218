/*
 * Saves documents under adverse conditions and checks what is on the disk afterwards: the new text
 * whole or the old file whole, and often a count of the folder's entries, which shows a draft left
 * behind. Failures come from impossible targets, from steered system calls and from a limit on the
 * file size that strikes in mid-write. Such limits and changes of user should not touch the test
 * process, so those saves run inside EXPECT_EXIT, in a child that reports through its exit code or
 * signal. The parent then inspects the folder that both can see.
 */
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <future>
#include <string>
#include <vector>

#include "platform/win32/Descriptor.h"
#include "tests/platform/xml/Engine.h"
#include "tests/support/FailEachCall.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string Declared(const std::string& encoding, const std::string& rest) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>" + rest;
}

// A default-constructed iterator is the end. The entries "." and ".." are not listed, so a folder
// that holds just the saved file counts 1.
std::ptrdiff_t CountEntries(const TemporaryFolder& folder) {
    return std::distance(fs::directory_iterator(folder.Path()), {});
}

TEST(Saving, EveryDeclaredEncodingReadsBackAsTheSameText) {
    const TemporaryFolder folder;
    // The pattern takes 25 bytes in UTF-8, so the text has about 225,000. As 25 is odd, the
    // borders of blocks whose size is a power of two keep falling at other places in it, also
    // inside a character. The backslash, tilde and yen sign are there because Shift_JIS tables
    // disagree about them.
    const std::string content = "<r a=\"é€\">" + Repeated("日本語 \\~¥ é€😀 ", 9000) + "</r>";
    for (const char* encoding : {"UTF-8", "utf-16", "UTF-16BE", "UTF-16LE", "UCS-2", "ISO-10646-UCS-2", "UTF-32",
                                 "UTF-32LE", "ISO-10646-UCS-4", "US-ASCII", "ISO-8859-1", "windows-1252",
                                 "windows-1258", "Shift_JIS", "ISO-2022-JP", "GB18030", "IBM037"}) {
        SCOPED_TRACE(encoding);
        ASSERT_EQ(Parsed(Declared(encoding, content)).Save(folder / "a.xml"), S_OK);
        const Document loaded;
        EXPECT_EQ(loaded.Load(folder / "a.xml"), S_OK) << loaded.Error().reason;
        // XmlOf shows the declaration without its encoding, so one expected text serves every
        // encoding in the list. A failure prints just the first 200 bytes.
        EXPECT_TRUE(XmlOf(loaded) == "<?xml version=\"1.0\"?>" + content) << XmlOf(loaded).substr(0, 200);
    }
    ASSERT_EQ(Parsed(Declared("ISO-8859-1", "<r>é€</r>")).Save(folder / "a.xml"), S_OK);
    // The é is the single byte E9 in ISO-8859-1. The euro sign, U+20AC, has no place there and
    // becomes a character reference: 0x20AC is 8364.
    EXPECT_EQ(folder.Read("a.xml"), Declared("ISO-8859-1", "<r>\xE9&#8364;</r>"));
}

TEST(Saving, WhatCannotBeWrittenLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const std::string path = folder.Write("a.xml", "old");
    // Comments, names and CDATA sections cannot hold character references, so a character that the
    // encoding lacks cannot be written there at all. The last declaration names no encoding.
    for (const std::string& xml : {Declared("ISO-8859-1", "<r><!--€--></r>"), Declared("US-ASCII", "<é/>"),
                                   Declared("US-ASCII", "<r><![CDATA[é]]></r>"), Declared("nonsense", "<r/>")}) {
        EXPECT_TRUE(FAILED(Parsed(xml).Save(path))) << xml;
    }
    const Document document = Parsed("<r/>");
    // In turn a URL on the network, a folder, a path below a plain file, no path, and a device on
    // which each write fails for want of space.
    for (const std::string& target :
         {"http://127.0.0.1/a.xml"s, folder.Path().string(), path + "/b.xml", ""s, "/dev/full"s}) {
        EXPECT_TRUE(FAILED(document.Save(target))) << target;
    }
    // The folder stays writable, so a rename over the file would still succeed: the refusal has to
    // come from the file's own permissions.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(document.Save(path), E_ACCESSDENIED);
    EXPECT_EQ(folder.Read("a.xml"), "old");
    EXPECT_EQ(CountEntries(folder), 1);
}

// But for the last, the sync of the folder, which comes after the rename: that cannot be undone then, and the save
// fails with the new content in place.
TEST(Saving, AFailureOfAnySystemCallLeavesTheOldFileAndNothingBesideIt) {
    // 10,000 times 16 bytes and the root's tags, 160,007 bytes in all.
    const std::string xml = "<r>" + Repeated("<a>some text</a>", 10000) + "</r>";
    const Document document = Parsed(xml);
    std::vector<std::string> leftAfterFailures;
    // Each round starts with a folder of its own, because a failure after the rename leaves the
    // new content, which would spoil the start of the next round.
    FailEachCall("", ERROR_DISK_FULL, [&](auto run) {
        const TemporaryFolder folder;
        // Made outside run, so that the calls that write the old file are not among those under
        // test.
        const Variant path = Text(folder.Write("a.xml", "old").string());
        HRESULT result = S_OK;
        const bool failed = run([&] { result = document->save(path); });
        // A failed call that the save passes over in silence would show here as a success where a
        // failure is due.
        EXPECT_EQ(FAILED(result), failed);
        const std::string left = folder.Read("a.xml");
        if (failed) {
            // Shortens the whole new text to a word for the messages. Half-written content would
            // be kept as it is and match neither word.
            leftAfterFailures.push_back(left == xml ? "new" : left);
        } else {
            EXPECT_TRUE(left == xml);
        }
        EXPECT_EQ(CountEntries(folder), 1);
    });
    ASSERT_FALSE(leftAfterFailures.empty());
    // The last failure recorded is the one that comes too late to keep the old file. It is taken
    // off the list, and the others must all have left "old".
    EXPECT_EQ(leftAfterFailures.back(), "new");
    leftAfterFailures.pop_back();
    EXPECT_THAT(leftAfterFailures, testing::Each(testing::Eq("old")));

    const TemporaryFolder folder;
    const std::string path = folder.Write("a.xml", "old");
    {
        // Lives only for this one save, inside a block of its own, and is gone before the folder
        // is read.
        const Steering::Change failure =
            Steering::FailCall("fsync", 2, ERROR_IO_DEVICE);  // the file's, then the folder's
        EXPECT_EQ(document.Save(path), HRESULT_FROM_WIN32(ERROR_IO_DEVICE));
    }
    EXPECT_TRUE(folder.Read("a.xml") == xml);
    EXPECT_EQ(CountEntries(folder), 1);
}

/// Saves in a process whose files cannot grow beyond `room` bytes, and ends it with 1 when the save fails.
[[noreturn]] void SaveWithLittleRoom(const Document& document, const std::string& path, rlim_t room,
                                     void (*whenFull)(int)) {
    // Sets the hard limit along with the soft one. A write that would pass it raises SIGXFSZ; when
    // that is ignored or its handler returns, the write fails with an error instead. A handler
    // that kills the process thus stops the save exactly in mid-write.
    const rlimit limit{room, room};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, whenFull);
    // Ends without running the exit handlers and static destructors that the child has inherited
    // from the test process.
    std::_Exit(FAILED(document.Save(path)) ? 1 : 0);
}

TEST(Saving, AFullDiskOrAKillInMidWriteLeavesTheOldFile) {
    const std::string xml = "<r>" + Repeated("<a>some text</a>", 20000) + "</r>";
    const Document document = Parsed(xml);
    const auto die = [](int) { std::raise(SIGKILL); };
    // The text has 320,007 bytes, so the rooms are 0, 160,003 and 320,006: nothing fits, half
    // fits, all but the last byte fits.
    for (const rlim_t room : {std::size_t{0}, xml.size() / 2, xml.size() - 1}) {
        const TemporaryFolder folder;
        const std::string path = folder.Write("a.xml", "old");
        // With the signal ignored the save sees the failed write, so it can clean up, and the
        // count must be 1.
        EXPECT_EXIT(SaveWithLittleRoom(document, path, room, SIG_IGN), testing::ExitedWithCode(1), "");
        EXPECT_EQ(CountEntries(folder), 1);
        // A killed save cannot clean up. The entries are not counted here, as a draft may stay
        // where the file system needs a name for it; the old content must be there in either case.
        EXPECT_EXIT(SaveWithLittleRoom(document, path, room, die), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(folder.Read("a.xml"), "old");
        // A limit of exactly the file's size is not passed, so the handler stays quiet. The save
        // must also succeed beside whatever the killed one has left.
        EXPECT_EXIT(SaveWithLittleRoom(document, path, xml.size(), die), testing::ExitedWithCode(0), "");
        EXPECT_TRUE(folder.Read("a.xml") == xml);
    }
}

TEST(Saving, GoesThroughALinkAndKeepsThePermissions) {
    const TemporaryFolder folder;
    const fs::perms permissions = fs::perms::owner_all | fs::perms::group_read;
    fs::permissions(folder.Write("real/a.xml", "old"), permissions);
    // The targets are relative and so count from the folder that holds the links. The second names
    // a file that does not exist yet, which the save has to create in "real".
    fs::create_symlink("real/a.xml", folder / "link");
    fs::create_symlink("real/new.xml", folder / "dangling");
    ASSERT_EQ(Parsed("<a/>").Save(folder / "link"), S_OK);
    ASSERT_EQ(Parsed("<b/>").Save("file://" + (folder / "dangling").string()), S_OK);
    EXPECT_EQ(folder.Read("real/a.xml") + folder.Read("real/new.xml"), "<a/><b/>");
    EXPECT_EQ(fs::status(folder / "real/a.xml").permissions(), permissions);
    // A rename onto the link's own path would have put a plain file in its place.
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
}

/// Saves as a user of a group of its own and one other, who owns neither the file nor the folder, and ends with 1 when
/// the save fails.
[[noreturn]] void SaveAsAnotherUser(const std::string& path, uid_t user, gid_t group, gid_t otherGroup) {
    // The groups come first: once the user is no longer root, the process may not change them. If
    // any step fails, nothing is saved and the exit code is 1, as for a failed save.
    const bool becameUser =
        setgroups(1, &otherGroup) == 0 && setresgid(group, group, group) == 0 && setresuid(user, user, user) == 0;
    std::_Exit(becameUser && Parsed("<new/>").Save(path) == S_OK ? 0 : 1);
}

TEST(Saving, KeepsTheGroupWhereTheUserMaySetIt) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can save as another user";
    }
    constexpr uid_t Owner = 4200, User = 4201;
    constexpr gid_t UsersGroup = 4201, UsersOtherGroup = 4202, ForeignGroup = 4203;
    // A user who is not root may give a file only to a group of which they are a member. Group
    // 4202 is therefore kept, while 4203 is out of reach and the file ends with the user's own
    // group, 4201.
    const struct {
        gid_t group;
        gid_t kept;
    } cases[] = {{UsersOtherGroup, UsersOtherGroup}, {ForeignGroup, UsersGroup}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.group);
        const TemporaryFolder folder;
        // The other user has to create and rename files in here.
        fs::permissions(folder.Path(), fs::perms::all);
        const std::string path = folder.Write("a.xml", "old");
        ASSERT_EQ(chown(path.c_str(), Owner, each.group), 0);
        // Leaves 0666, so that the other user may write the file without owning it.
        fs::permissions(path,
                        fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
        EXPECT_EXIT(SaveAsAnotherUser(path, User, UsersGroup, UsersOtherGroup), testing::ExitedWithCode(0), "");
        struct stat saved {};
        ASSERT_EQ(stat(path.c_str(), &saved), 0);
        EXPECT_EQ(folder.Read("a.xml"), "<new/>");
        EXPECT_EQ(saved.st_gid, each.kept);
        // ALLPERMS drops the file type and keeps the permissions with the set-id and sticky bits,
        // so the mode must come back as 0666 in both cases.
        EXPECT_EQ(saved.st_mode & ALLPERMS, mode_t{0666});
    }
}

// Such a folder cannot be opened to be synced alone.
TEST(Saving, SucceedsInAFolderThatTheUserMayWriteInButNotList) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can save as another user";
    }
    constexpr uid_t User = 4201;
    constexpr gid_t UsersGroup = 4201;
    for (const bool replaces : {false, true}) {
        const TemporaryFolder folder;
        const std::string path = (folder / "a.xml").string();
        if (replaces) {
            fs::permissions(folder.Write("a.xml", "old"), fs::perms::all);
        }
        // Writing and searching are enough to create, rename and open by name, but opening the
        // folder itself for reading needs the read permission that is withheld here.
        fs::permissions(folder.Path(), fs::perms::others_write | fs::perms::others_exec);
        // The user needs no second group here, so the same one is given twice.
        EXPECT_EXIT(SaveAsAnotherUser(path, User, UsersGroup, UsersGroup), testing::ExitedWithCode(0), "") << replaces;
        EXPECT_EQ(folder.Read("a.xml"), "<new/>");
        fs::permissions(folder.Path(), fs::perms::owner_all);
    }
}

TEST(Saving, APipeOrADeviceIsRefusedAtOnce) {
    const TemporaryFolder folder;
    const std::string pipe = (folder / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    for (const std::string& path : {pipe, "/dev/null"s}) {
        // Opening a pipe for writing waits until somebody reads, so the save runs in a thread that
        // the test can give up on.
        auto saved = std::async(std::launch::async, [&] { return Parsed("<r/>").Save(path); });
        if (saved.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << path << " holds the save up";
            // Opening the reading end without blocking returns at once and lets a waiting writer
            // go on. Without it the wait below, and the destructor of the future, would hang the
            // test.
            const Platform::Descriptor reader(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
            saved.wait();
        }
        EXPECT_EQ(saved.get(), E_ACCESSDENIED) << path;
    }
    EXPECT_EQ(CountEntries(folder), 1);
}

bool MakesFilesWithoutNames(const TemporaryFolder& folder) {
    // O_TMPFILE makes a file that has no entry in the folder and vanishes with its last
    // descriptor. Where the file system cannot do that, open fails and the result is false.
    return bool(Platform::Descriptor(open(folder.Path().c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, S_IRUSR | S_IWUSR)));
}

TEST(Saving, AKillInMidWriteLeavesNoDraftWhereAFileCanBeMadeWithoutAName) {
    const std::string xml = "<r>" + Repeated("<a>some text</a>", 20000) + "</r>";
    const Document document = Parsed(xml);
    const auto die = [](int) { std::raise(SIGKILL); };
    for (const bool replaces : {false, true}) {
        for (const rlim_t room : {std::size_t{0}, xml.size() / 2, xml.size() - 1}) {
            const TemporaryFolder folder;
            if (!MakesFilesWithoutNames(folder)) {
                GTEST_SKIP() << "the file system makes no file without a name";
            }
            const std::string path = replaces ? folder.Write("a.xml", "old").string() : (folder / "a.xml").string();
            EXPECT_EXIT(SaveWithLittleRoom(document, path, room, die), testing::KilledBySignal(SIGKILL), "");
            // A file without a name is gone with the killed process, so the folder holds what it
            // held before: the old file or nothing.
            EXPECT_EQ(CountEntries(folder), replaces ? 1 : 0) << room;
        }
    }
    const TemporaryFolder folder;
    ASSERT_EQ(document.Save(folder / "new.xml"), S_OK);
    // The mask can be read only by setting another, so it is set to 0 and put back at once.
    const mode_t umasked = umask(0);
    umask(umasked);
    // The mode that a plainly created file would get: with a mask of 022, for example, 0644.
    EXPECT_EQ(fs::status(folder / "new.xml").permissions(), fs::perms(0666 & ~umasked));
}

TEST(Saving, AFolderMovedAwayInMidWriteKeepsNoDraft) {
    const std::string xml = "<r>" + Repeated("<a>some text</a>", 20000) + "</r>";
    const Document document = Parsed(xml);
    const TemporaryFolder folder;
    const std::string path = folder.Write("old/a.xml", "old");
    // The handler may use nothing that allocates.
    static std::string from, to;
    // Filled before the child is forked, so the handler just reads them. They are static because
    // only a lambda without captures converts to a plain signal handler.
    from = (folder / "old").string();
    to = (folder / "moved").string();
    const auto moveAway = [](int) { std::rename(from.c_str(), to.c_str()); };
    // Unlike the killing handlers, this one returns. The write then fails, and the save has to
    // clean up in a folder whose path no longer leads to it.
    EXPECT_EXIT(SaveWithLittleRoom(document, path, xml.size() / 2, moveAway), testing::ExitedWithCode(1), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(to), {}), 1);
    EXPECT_EQ(folder.Read("moved/a.xml"), "old");
}

}  // namespace
}  // namespace Engine
