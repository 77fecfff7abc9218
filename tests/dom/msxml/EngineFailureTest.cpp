// What a host sees when a call on MSXML fails.
#include "platform/win32/Errors.h"
#include "tests/dom/Host.h"
#include "tests/support/FailEachCall.h"

using namespace DOM;
using testing::HasSubstr;

namespace {

// The outcome depends on the operation: some throw a DOM code or a bare HRESULT, some answer no,
// and saving falls back to a plainer way. A code of 0 from FailureWith means that nothing was
// thrown.
class EngineFailureTest : public Host {
protected:
    /// FailureOf an action during which the first call of that name fails.
    static int FailureWith(const std::string& call, const Action& action, HRESULT error = E_FAIL) {
        // Held in a named object so that the failure stays armed while the action runs.
        const auto failure = Steering::FailCall(call, 1, error);
        const int code = FailureOf(action);
        // Without this check a test could pass although the action never makes the call that is
        // meant to fail.
        EXPECT_TRUE(Steering::CallHasFailed()) << call;
        return code;
    }
};

TEST_F(EngineFailureTest, MostOperationsThrow) {
    document->setProhibitDTD(false);
    const auto root = Given("<!DOCTYPE r [<!ENTITY e 'x'><!NOTATION n SYSTEM 's'>]><r a='1'><b/></r>");
    const auto entity = document->getDoctype()->getEntities()->item(0);
    const auto notation = document->getDoctype()->getNotations()->item(0);
    const auto children = root->getChildNodes();

    EXPECT_EQ(FailureWith("get_nodeName", [&] { Name(root); }), InvalidAccess);
    EXPECT_EQ(FailureWith("get_nodeType", [&] { children->item(0); }), InvalidAccess);
    EXPECT_EQ(FailureWith("get_length", [&] { children->getLength(); }), InvalidAccess);
    EXPECT_EQ(FailureWith("getQualifiedItem", [&] { root->hasAttributeNS(L"", L"a"); }), InvalidAccess);
    EXPECT_EQ(FailureWith("get_publicId", [&] { Get(entity, &ImpEntity::getPublicId); }), InvalidAccess);
    // The same failing call gives NotFound for a notation but InvalidAccess for an entity, so the
    // code depends on the object that is asked.
    EXPECT_EQ(FailureWith("get_publicId", [&] { Get(notation, &ImpNotation::getPublicId); }), NotFound);
    // This failure reaches the host as the bare HRESULT, not as a DOM code.
    EXPECT_EQ(FailureWith("QueryInterface", [&] { Root(); }), E_FAIL);
    // SysAllocString reports failure by a null pointer, not by an HRESULT, so the host gets
    // E_OUTOFMEMORY and not the E_FAIL that was asked for.
    EXPECT_EQ(FailureWith("SysAllocString", [&] { root->setText(L"t"); }), E_OUTOFMEMORY);
}

TEST_F(EngineFailureTest, SomeAnswerNoInstead) {
    const auto root = Given("<r a='1'><b/></r>");
    const auto attribute = root->getAttributeNode(L"a");
    // The root has a child and an attribute, so without a failure the questions about them would
    // get a yes. getFirstChild is listed twice because it can fail when it fetches the node and
    // when it queries an interface.
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {"get_firstChild", [&] { return static_cast<bool>(root->getFirstChild()); }},
        {"QueryInterface", [&] { return static_cast<bool>(root->getFirstChild()); }},
        {"getNamedItem", [&] { return root->hasAttribute(L"a"); }},
        {"get_length", [&] { return root->hasAttributes(); }},
        {"get_specified", [&] { return attribute->getSpecified(); }},
        {"hasFeature", [&] { return document->getImplementation()->hasFeature(L"XML", L"1.0"); }},
        {"validate", [&] { return document->setExternalSchemaLocation(L"urn:t", File("t.xsd", Schema(""))); }},
    };
    for (const auto& entry : cases) {
        // The inner check wants the answer no, the outer one wants code 0: the failure is
        // swallowed, not thrown.
        EXPECT_EQ(FailureWith(entry.first, [&] { EXPECT_FALSE(entry.second()) << entry.first; }), 0);
    }
}

TEST_F(EngineFailureTest, AFailedStepOfIndentingFallsBackToAPlainSaveForGood) {
    Given("<r><a>t</a></r>");
    for (const std::string call : {"loadXML", "transformNodeToObject", "save"}) {
        // Has to be set in each round, because the failed step of the round before has switched
        // indentation off.
        document->setIndentOnSave(true);
        EXPECT_EQ(FailureWith(call, [&] { SaveAs(call); }), 0);
        // No failure is armed any more, so a plain file here shows that the fallback lasts.
        SaveAs("later");
        // Indenting would put white space between the tags; finding them side by side proves a
        // plain save.
        EXPECT_THAT(folder.Read(call), HasSubstr("<r><a>t</a></r>")) << call;
        EXPECT_EQ(folder.Read("later"), folder.Read(call));
    }
}

TEST_F(EngineFailureTest, AStringThatRunsShortSaysSoInItsNote) {
    document->setProhibitDTD(false);
    const auto root = Given("<!DOCTYPE r [<!NOTATION n SYSTEM 's'>]><r a='1'>t</r>");
    const auto notation = document->getDoctype()->getNotations()->item(0);
    RefPointer<std::wstring> text;
    const struct {
        std::string call;
        Action ask;
        int code;
    } cases[] = {
        {"get_xml", [&] { document->save(text, true); }, InvalidAccess},
        {"get_nodeName", [&] { Name(root); }, InvalidAccess},
        {"getAttribute", [&] { Get(root, &ImpElement::getAttribute, L"a"); }, InvalidAccess},
        {"get_data", [&] { Get(RefPointer<ImpText>(root->getFirstChild()), &ImpText::getData); }, InvalidAccess},
        {"get_systemId", [&] { Get(notation, &ImpNotation::getSystemId); }, NotFound},
    };
    for (const auto& [call, ask, code] : cases) {
        const auto failure = Steering::FailCall(call, 1, E_OUTOFMEMORY);
        // The note is needed besides the code, so the exception is caught here and not by
        // FailureOf.
        try {
            ask();
            ADD_FAILURE() << call << " gave its text";
        } catch (const IDOMException& error) {
            EXPECT_EQ(error.code, code) << call;
            EXPECT_EQ(error.GetNote(), "Memory ran out.") << call;
        }
    }
}

TEST_F(EngineFailureTest, AFullDiskIsTheNoteOfAFailedSave) {
    Given("<r/>");
    const auto full = Steering::FailCall("write", 1, ERROR_DISK_FULL);
    try {
        SaveAs("r.xml");
        ADD_FAILURE() << "saved";
    } catch (const IDOMException& error) {
        EXPECT_EQ(error.GetNote(),
                  "Cannot write \"" + (folder / "r.xml").string() + "\": The volume has no room left.");
    }
}

// A save writes a draft and then renames it to the target. When both the rename and the removal
// fail, the draft stays behind, so the note has to name it.
TEST_F(EngineFailureTest, ADraftThatCannotBeRemovedIsInTheNoteOfAFailedSave) {
    Given("<r/>");
    File("r.xml", "old");
    const auto failedRename = Steering::FailCall("rename", 1, ERROR_DISK_FULL);
    const auto failedRemoval = Steering::FailCall("unlinkat", 1, ERROR_IO_DEVICE);
    try {
        SaveAs("r.xml");
        ADD_FAILURE() << "saved";
    } catch (const IDOMException& error) {
        EXPECT_THAT(error.GetNote(), testing::MatchesRegex("Cannot write \".*/r.xml\": The volume has no room left; "
                                                           "and its draft \"\\.drevan-[0-9]+\\.tmp\" could not "
                                                           "be removed: .+\\."));
    }
    EXPECT_TRUE(Steering::CallHasFailed());
    // Only the rename would have replaced the old content.
    EXPECT_EQ(folder.Read("r.xml"), "old");
}

TEST_F(EngineFailureTest, ADocumentWhoseClassWasMissingCanStillBeFilled) {
    {
        const auto missing = Steering::UnregisterClass(L"Msxml2.DOMDocument.6.0");
        // The document must be created while the class is missing, so it takes the place of the
        // one from the fixture.
        document = NewDocument();
        EXPECT_FALSE(Parse("<r/>"));
        EXPECT_FALSE(document->load(File("r.xml", "<r/>"), false));
    }
    // The class is back, yet the object still has no content: these throw until a well-formed text
    // fills it.
    ExpectEachFails(InvalidAccess, {[&] { Root(); }, [&] { SaveAs("r.xml"); }, [&] { Parse("<r>"); }});
    EXPECT_EQ(Name(Given("<r/>")), L"r");
}

TEST_F(EngineFailureTest, WithoutACacheClassSchemaOperationsThrowTheComError) {
    const auto missing = Steering::UnregisterClass(L"Msxml2.XMLSchemaCache.6.0");
    const std::wstring path = File("t.xsd", Schema(""));
    ExpectEachFails(NullPointer, {[&] { document->setExternalSchemaFile(path); },
                                  [&] { document->setExternalSchemaLocation(L"urn:t", path); }});
}

TEST_F(EngineFailureTest, ASchemaFileThatCannotBeReadThrows) {
    const std::wstring path = File("t.xsd", Schema(""));
    const auto failure = Steering::FailCall("ReadFile", 1, ERROR_IO_DEVICE);
    EXPECT_THROW(document->setExternalSchemaFile(path), FileException);
}

TEST_F(EngineFailureTest, WhicheverCallFailsAParseIsWholeOrNotAtAll) {
    FailEachCall("", E_FAIL, [&](auto withFailure) {
        // Set up outside withFailure, so that the failure hits the parse alone and each run starts
        // from the same document.
        Given("<old/>");
        withFailure([&] {
            try {
                FailureOf([&] { Parse("junk<?xml version='1.0'?><new xmlns:p='urn:p'/>"); });
            } catch (const SystemException::Win32&) {
            }
        });
        // Either root is right, depending on where the failure struck; a document left without a
        // root is not.
        EXPECT_THAT(Name(Root()), testing::AnyOf(L"old", L"new"));
    });
}

}  // namespace
