// Reading and asking for text in a child process whose address space leaves little room.
#include <cstdio>

#include "tests/dom/Host.h"
#include "tests/support/AddressSpace.h"
#include "tests/support/HttpServer.h"

using namespace DOM;

namespace {

/// A document that reads from a few megabytes into a tree many times the room.
std::string ManyElements() {
    std::string text = "<r>";
    for (int i = 0; i < 1'000'000; ++i) {
        text += "<e a='1'>t</e>";
    }
    return text + "</r>";
}

class ShortOfMemoryTest : public Host {
protected:
    static constexpr std::size_t Room = std::size_t{64} << 20;

    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        GTEST_SKIP() << "the sanitizers cannot run in a bounded address space";
#endif
    }

    /// Runs the work in a child that has little room left, and expects what the work says to match `said`.
    static void ExpectInLittleRoom(const std::function<std::string()>& work, const std::string& said,
                                   std::size_t room = Room) {
        EXPECT_EXIT(
            {
                LeaveRoom(room);
                const std::string answer = work();
                std::fprintf(stderr, "%s\n", answer.c_str());
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), said);
    }

    /// What a reading returned, and the reason of each error that it reported.
    std::string Reading(const std::function<bool()>& read) {
        std::string answer = read() ? "read" : "not read";
        for (const ParseErrorRecord& error : errors) {
            answer += ", because " + std::string(error.reason.begin(), error.reason.end());
        }
        return answer;
    }

    /// What asking for a text into a new holder gave.
    static std::string Asking(const std::function<void(RefPointer<std::wstring>&)>& ask) {
        RefPointer<std::wstring> holder;
        try {
            ask(holder);
            return "given";
        } catch (const IDOMException& error) {
            return "code " + std::to_string(error.code) + ": " + error.GetNote();
        } catch (const std::bad_alloc&) {
            return "std::bad_alloc";
        }
    }
};

TEST_F(ShortOfMemoryTest, AReadingThatRunsShortIsReported) {
    const std::string text = ManyElements();
    const std::wstring path = File("r.xml", text);
    HttpServer server;
    const std::string url = server.Serve("/r.xml", text);
    // UTF-16 and UCS-4 that take more than the room to decode.
    const std::u32string wide = U"\xFEFF<r>" + std::u32string(Room / 2, U't') + U"</r>";
    std::string utf16 = Encode(wide, "21");
    std::string ucs4 = Encode(wide, "4321");
    const std::function<bool()> readings[] = {
        [&] { return Parse(text); },
        [&] { return document->load(path, false); },
        [&] { return document->load(std::wstring(url.begin(), url.end()), false); },
        [&] { return ParseInPlace(*document, utf16); },
        [&] { return ParseInPlace(*document, ucs4); },
    };
    for (const auto& read : readings) {
        ExpectInLittleRoom([&] { return Reading(read); }, "^not read, because Memory ran out\\.\n$");
    }
}

TEST_F(ShortOfMemoryTest, ATextThatDoesNotFitIsExplained) {
    const RefPointer<ImpElement> root = Given("<r>" + std::string(Room / 2, 't') + "</r>");
    const std::function<void(RefPointer<std::wstring>&)> asks[] = {
        [&](RefPointer<std::wstring>& holder) { root->getText(holder); },
        [&](RefPointer<std::wstring>& holder) { root->getXml(holder); },
        [&](RefPointer<std::wstring>& holder) { document->save(holder, true); },
    };
    for (const auto& ask : asks) {
        ExpectInLittleRoom([&] { return Asking(ask); }, "^code 15: Memory ran out\\.\n$");
    }
}

TEST_F(ShortOfMemoryTest, ATextWhoseCopyForTheHostDoesNotFitIsExplained) {
    // The engine's text for the host fits in the room, and the host's own copy of it does not.
    constexpr std::size_t Characters = 50'000'000;
    constexpr std::size_t RoomForOneCopy = std::size_t{230} << 20;
    const RefPointer<ImpNode> text = Given("<r>" + std::string(Characters, 't') + "</r>")->getFirstChild();
    ExpectInLittleRoom([&] { return Asking([&](RefPointer<std::wstring>& holder) { text->getNodeValue(holder); }); },
                       "^code 15: Memory ran out\\.\n$", RoomForOneCopy);
}

}  // namespace
