/*
 * Resolves shortcut files made by ShortcutBytes, both well-formed and damaged, and compares the
 * path or the failure that comes out. Each test goes through Resolve, which writes the bytes to
 * the same file on drive D: and folds both outcomes into one text. The last test also checks that
 * resolving leaves COM on the thread as it found it.
 */
#include "filesystem/FileSpec_Impl.h"
#include "platform/com/Apartment.h"
#include "tests/filesystem/FileSystemFixture.h"
#include "tests/filesystem/Windows/ShortcutBytes.h"
#include "tests/support/FailEachCall.h"

namespace {

using testing::HasSubstr;

class Shortcuts : public FileSystemFixture {
protected:
    /// The path of the target, or the failure.
    std::string Resolve(const std::string& bytes) {
        fs::remove(d / "links/a.lnk");
        d.Write("links/a.lnk", bytes);
        std::string target;
        const std::string failure = FailureOf(
            [&] { target = Text(FileSpec(FileSystem::AsWin32(Spec("D:/links/a.lnk"))->Resolve()).GetPath()); });
        // At most one of the two is filled, since a failure leaves the target empty. Both are
        // empty for a shortcut that names no target.
        return failure + target;
    }

    const ShortcutBytes full{
        .local = uR"(E:\Bücher\)", .share = uR"(\\server\share)", .suffix = u"😀.xml", .relative = uR"(..\moved.xml)"};
};

TEST_F(Shortcuts, LeadToTheBestTargetThatExists) {
    const TemporaryFolder shared;
    const auto share = Steering::MountDrive(LR"(\\server\share)", {shared.Path()});
    // None of the targets exists yet, and the share is the one reported. Each file created below
    // then outranks the one before it: relative, local, share.
    EXPECT_EQ(Resolve(full.Make()), R"(\\server\share\😀.xml)");
    // The relative text starts from the folder of the shortcut, so "..\moved.xml" leads from
    // D:\links to D:\moved.xml.
    d.Write("moved.xml", "");
    EXPECT_EQ(Resolve(full.Make()), R"(D:\moved.xml)");
    e.Write("Bücher/😀.xml", "");
    EXPECT_EQ(Resolve(full.Make()), R"(E:\Bücher\😀.xml)");
    shared.Write("😀.xml", "");
    EXPECT_EQ(Resolve(full.Make()), R"(\\server\share\😀.xml)");
}

TEST_F(Shortcuts, NeedNeitherWideTextsNorATarget) {
    EXPECT_EQ(Resolve(ShortcutBytes{.local = uR"(E:\a.xml)", .isWide = false}.Make()), R"(E:\a.xml)");
    EXPECT_EQ(Resolve(ShortcutBytes{.relative = u"b.xml", .isWide = false}.Make()), R"(D:\links\b.xml)");
    EXPECT_EQ(Resolve(ShortcutBytes().Make()), "");
}

TEST_F(Shortcuts, ATruncatedOneIsRefused) {
    const std::string bytes = full.Make();
    // Every proper prefix counts, from the empty file to the one that lacks just the last byte of
    // the closing zero.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ASSERT_THAT(Resolve(bytes.substr(0, size)), testing::ContainsRegex(R"(HRESULT.*a\.lnk\]$)")) << size;
    }
}

TEST_F(Shortcuts, ACorruptOneIsRefusedOrStillGivesAPath) {
    e.Write("Bücher/😀.xml", "");
    for (std::size_t position = 0; position < full.Make().size(); ++position) {
        std::string bytes = full.Make();
        bytes[position] = '\xFF';
        const std::string outcome = Resolve(bytes);
        // A failure ends with the path in brackets. Otherwise the outcome must start with a drive
        // letter, which is allowed only when the damage lies behind the signature.
        EXPECT_TRUE(outcome.ends_with(']') ||
                    (position >= ShortcutBytes::SignatureSize && outcome.substr(1, 2) == ":\\"))
            << position << ": " << outcome;
    }
}

TEST_F(Shortcuts, LeaveTheThreadsComAsItWas) {
    const std::string bytes = ShortcutBytes{.local = uR"(E:\a)"}.Make();
    FailEachCall("", ERROR_IO_DEVICE, [&](auto run) {
        std::string outcome;
        const bool hasFailed = run([&] { outcome = Resolve(bytes); });
        EXPECT_THAT(outcome, HasSubstr(hasFailed ? "operating system error" : R"(E:\a)"));
        // Holds after a failure too, so whatever Resolve initialized has to be undone on each way
        // out.
        EXPECT_FALSE(Platform::ThreadHasCom());
    });
    // Now the thread has COM beforehand, and Resolve must not take away the caller's
    // initialization.
    CoInitialize(nullptr);
    Resolve(bytes);
    EXPECT_TRUE(Platform::ThreadHasCom());
    CoUninitialize();
}

}  // namespace
