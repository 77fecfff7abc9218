/*
 * Looks up the installed MSXML version from registry values that each test supplies, and creates
 * documents by version number. Detect puts the three keys in place, collects what goes to the
 * debugger and to standard output during the lookup, and checks that the error message appears
 * exactly when the version is 0. The tests then only compare the returned number.
 */
#include <gmock/gmock.h>

#include "base/Trace.h"
#include "dom/msxml/MsxmlVersion.h"
#include "platform/win32/Steering.h"

using namespace std::string_literals;

namespace {

using Value = std::optional<std::u16string>;

/// The version that is found with these values in the keys of 6.0, 5.0 and 4.0. Checks the messages too.
double Detect(Value six, Value five = {}, Value four = {}) {
    const auto key = [](const std::wstring& id) {
        return L"clsid\\{" + id + L"-F192-11D4-A65F-0040963251E5}\\InprocServer32";
    };
    // An empty optional stands for a key that does not exist, which lets the search go on to the
    // next one.
    const auto first = Steering::SetRegistryKey(key(L"88D96A05"), std::move(six));
    const auto second = Steering::SetRegistryKey(key(L"88D969E5"), std::move(five));
    const auto third = Steering::SetRegistryKey(key(L"88D969C0"), std::move(four));

    std::string traced;
    const auto debugger = Steering::AttachDebugger([&](const std::string& text) { traced += text; });
    UTrace::Initialize();
    testing::internal::CaptureStdout();
    const double version = DOM::DetectMsxmlVersion();
    const std::string printed = testing::internal::GetCapturedStdout();
    UTrace::Shutdown();

    EXPECT_EQ(printed, version == 0 ? "Error: MSXML 4.0 or later version is not installed. Exiting.\n" : "");
    EXPECT_EQ(traced.find("Error: MSXML 4.0 or later version is not installed.") != std::string::npos, version == 0);
    return version;
}

TEST(MsxmlVersionTest, IsReadFromTheFileNameOfTheServer) {
    // The s suffix keeps the embedded nulls. Only the name after the last backslash counts, so
    // msxml9 as a folder is ignored, and the text ends at the first null, so "\other" behind it is
    // too.
    const std::pair<std::u16string, double> cases[] = {
        {u"C:\\msxml9\\msxml6.dll\0"s, 6}, {u"MSXML4.DLL\0"s, 4}, {u"msxml4.5.dll\0"s, 4.5}, {u"msxml3.dll\0"s, 0},
        {u"C:\\msxml6\\other.dll\0"s, 0},  {u"msxml.dll\0"s, 0},  {u"msxml6\0\\other"s, 6},  {u"", 0},
    };
    for (const auto& [path, version] : cases) {
        EXPECT_EQ(Detect(path), version) << testing::PrintToString(path);
    }
}

TEST(MsxmlVersionTest, TheValueNeedNotBeTerminatedButMustFit) {
    // 253 + 7 = 260 characters, which is MAX_PATH; one more no longer fits and gives 0.
    const std::u16string longest = std::u16string(253, u'x') + u"\\msxml6";
    EXPECT_EQ(Detect(u"msxml6"), 6);
    EXPECT_EQ(Detect(longest), 6);
    EXPECT_EQ(Detect(u"x" + longest), 0);
}

TEST(MsxmlVersionTest, OnlyTheFirstKeyThatOpensCounts) {
    EXPECT_EQ(Detect({}, u"msxml5.dll", u"msxml4.dll"), 5);
    EXPECT_EQ(Detect({}, {}, u"msxml4.dll"), 4);
    EXPECT_EQ(Detect({}), 0);
    // The first key opens but names version 3, which is too old; the good second key is not
    // consulted.
    EXPECT_EQ(Detect(u"msxml3.dll", u"msxml5.dll"), 0);

    // A key that opens but cannot be read ends the search as well.
    const auto unreadable = Steering::FailCall("RegQueryValueExW", 1, ERROR_ACCESS_DENIED);
    EXPECT_EQ(Detect(u"msxml6.dll", u"msxml5.dll"), 0);
}

TEST(MsxmlVersionTest, TheSecondFormOfTheProgIdIsTriedWhenTheFirstFails) {
    const auto failure = Steering::FailCall("CLSIDFromProgID", 1, CO_E_CLASSSTRING);
    EXPECT_TRUE(DOM::CreateDocumentOfVersion(6.0));
    EXPECT_FALSE(DOM::CreateDocumentOfVersion(1e300));
}

}  // namespace
