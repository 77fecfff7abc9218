/*
 * Checks that the engine and a host program can use libxml2 in one process without disturbing each
 * other. The first fixture installs host callbacks that add to one counter, turns the parser
 * defaults round, runs the engine through loads, schemas, queries and a transformation, and
 * expects a count of zero and unchanged settings. The other fixture lets threads validate with
 * schema defaults while the main thread builds documents of its own and compares the nodes its
 * function heard of with those it made. Much of this state belongs to a thread or to the whole
 * process, so the tests put back what they set.
 */
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/threads.h>
#include <libxml/tree.h>

#include "tests/platform/xml/Schemas.h"
#include "tests/support/TemporaryFolder.h"

// libxml2 2.9 exports its switch for node functions without declaring it.
extern "C" int __xmlRegisterCallbacks;

namespace Engine {
namespace {

// Each host callback adds to this. Its address also serves as the context of the error functions,
// so the test can tell that the context was left alone too.
int callsToHost = 0;

xmlParserInput* HostLoader(const char*, const char*, xmlParserCtxt*) {
    ++callsToHost;
    // Null means that nothing was loaded, so an engine that went through the host's loader would
    // fail its loads as well as be counted.
    return nullptr;
}

void HostMessage(void*, const char*, ...) {
    ++callsToHost;
}

void HostError(void*, xmlError*) {
    ++callsToHost;
}

void HostNode(xmlNode*) {
    ++callsToHost;
}

/// A host that has set all that libxml2 lets it.
class GoodGuest : public testing::Test {
protected:
    GoodGuest() { Install(&HostLoader, &HostMessage, &HostError, &HostNode, 1); }
    ~GoodGuest() override { Install(m_loader, nullptr, nullptr, nullptr, 0); }

private:
    static void Install(xmlExternalEntityLoader loader, xmlGenericErrorFunc message, xmlStructuredErrorFunc error,
                        xmlRegisterNodeFunc node, int odd) {
        xmlSetExternalEntityLoader(loader);
        xmlSetGenericErrorFunc(&callsToHost, message);
        xmlSetStructuredErrorFunc(&callsToHost, error);
        // These two set the main thread's functions, and the macros the calling thread's.
        xmlRegisterNodeDefault(node);
        xmlDeregisterNodeDefault(node);
        xmlRegisterNodeDefaultValue = node;
        xmlDeregisterNodeDefaultValue = node;
        // With odd at 1, blanks are dropped, entities are substituted, and the rest is switched
        // on. With 0 the calls give libxml2's usual defaults, which is how the destructor cleans
        // up.
        xmlKeepBlanksDefault(1 - odd);
        xmlSubstituteEntitiesDefault(odd);
        xmlPedanticParserDefault(odd);
        xmlLoadExtDtdDefaultValue = odd * (XML_DETECT_IDS | XML_COMPLETE_ATTRS);
        xmlDoValidityCheckingDefaultValue = xmlSaveNoEmptyTags = odd;
    }

    // A member's initialiser runs before the constructor's body, so this holds the loader from
    // before Install replaced it, for the destructor to put back.
    xmlExternalEntityLoader m_loader = xmlGetExternalEntityLoader();
};

TEST_F(GoodGuest, TheHostsSettingsNeitherReachTheEngineNorChange) {
    const TemporaryFolder folder;
    folder.Write("r.dtd", "<!ENTITY e SYSTEM 'e'><!ATTLIST r d CDATA 'x'>");
    folder.Write("e", "1");
    folder.Write("n.xsd", SchemaText("", "<xs:element name='r' type='xs:int'/>"));
    const auto path = folder.Write("a.xml", "<!DOCTYPE r SYSTEM 'r.dtd'><r>&e;</r>");
    {
        const Cache cache = MakeCache();
        EXPECT_EQ(AddFile(cache, "", folder.Write("a.xsd", SchemaText("", "<xs:include schemaLocation='n.xsd'/>"))),
                  S_OK);
        EXPECT_TRUE(FAILED(AddSchema(cache, "", "<xs:nonsense/>")));
        EXPECT_EQ(Document(AllowDtd | Resolve | Validate, cache).Load(path), XML_E_NOT_VALID);
        // Without a cache the DTD is left to validate against, and it declares an attribute and an
        // entity but no element r.
        EXPECT_EQ(Document(AllowDtd | Resolve | Validate).Load(path), XML_E_NOT_VALID);
        EXPECT_EQ(Document().Parse("<r>"), XML_E_NOT_WELL_FORMED);

        const Document unresolved(AllowDtd);
        EXPECT_EQ(unresolved.Load(path), S_OK);
        // The attribute d is a default from the external DTD, which is not read here, so the first
        // query adds nothing. The second is no XPath function and gives "failed".
        EXPECT_EQ(SelectAll(unresolved, "//@d") + SelectAll(unresolved, "nonsense()"), "failed");

        const Document copy,
            stylesheet = Parsed(
                "<o xsl:version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'><xsl:copy-of select='*'/></o>");
        EXPECT_EQ(
            Parsed("<r> <a/></r>", Preserve)->transformNodeToObject(stylesheet.Get(), Variant::Dispatch(copy.Get())),
            S_OK);
        // The host's setting would drop the blank before <a/>, so the space survives only if the
        // engine's own Preserve decides.
        EXPECT_EQ(XmlOf(Select(copy, "/o/r")), "<r> <a/></r>");
    }
    // The engine's objects have been released by now. HostNode is also the function for freed
    // nodes, so their release would have been counted too.
    EXPECT_EQ(callsToHost, 0);
    EXPECT_EQ(xmlGetExternalEntityLoader(), &HostLoader);
    EXPECT_EQ(xmlGenericError, &HostMessage);
    EXPECT_EQ(xmlStructuredError, &HostError);
    EXPECT_EQ(xmlStructuredErrorContext, &callsToHost);
    EXPECT_EQ(xmlRegisterNodeDefaultValue, &HostNode);
    EXPECT_EQ(xmlKeepBlanksDefaultValue + xmlSaveNoEmptyTags, 1);
}

/// The nodes that the host's own function has heard of, on any thread.
std::mutex heardLock;
// Touched only under heardLock. The addresses are there to be compared and are not followed.
std::vector<const xmlNode*> heard;

void HearOf(xmlNode* node) {
    const std::lock_guard lock(heardLock);
    heard.push_back(node);
}

/// Makes a document of the host's, through libxml2, and tells whether the host's function heard of each of its nodes
/// once, and of nothing else.
bool HostHearsOfItsOwnNodesAlone() {
    {
        const std::lock_guard lock(heardLock);
        heard.clear();
    }
    xmlDoc* const document = xmlNewDoc(BAD_CAST "1.0");
    xmlNode* const root = xmlNewDocNode(document, nullptr, BAD_CAST "r", nullptr);
    xmlDocSetRootElement(document, root);
    // libxml2 reports the document itself as a node. Each round below adds an element, its text,
    // an attribute and the attribute's text, so 2 + 50 * 4 = 202 addresses are expected.
    std::vector<const xmlNode*> own = {reinterpret_cast<xmlNode*>(document), root};
    for (int i = 0; i < 50; ++i) {
        xmlNode* const child = xmlNewChild(root, nullptr, BAD_CAST "c", BAD_CAST "t");
        const xmlAttr* const attribute = xmlNewProp(child, BAD_CAST "a", BAD_CAST "v");
        own.insert(own.end(),
                   {child, child->children, reinterpret_cast<const xmlNode*>(attribute), attribute->children});
    }
    std::vector<const xmlNode*> told;
    {
        const std::lock_guard lock(heardLock);
        told.swap(heard);
    }
    // Sorting makes the comparison independent of the order of the calls. A node heard of twice,
    // missed, or made by another thread still makes the lists differ.
    std::sort(own.begin(), own.end());
    std::sort(told.begin(), told.end());
    xmlFreeDoc(document);
    return told == own;
}

/// On its own thread: the schema's defaults filled in or refused as they should be.
void ValidateWithDefaults(const std::string& hinting) {
    const Document loaded(Validate | Resolve);
    EXPECT_EQ(loaded.Load(hinting), S_OK) << loaded.Error().reason;
    // The file does not write k, so finding it shows that the schema named in the document was
    // read and its default filled in.
    EXPECT_TRUE(Select(loaded, "/r[@k='kv']"));

    // The first case asks for 1000 * 300 = 300000 attributes from a short document, the second
    // puts one too many on a single tag, and the third stays modest with 10 * 100 = 1000.
    const struct {
        std::string element;
        int count;
        HRESULT code;
        std::string check;
    } cases[] = {
        {WithDefaults(1000, "x"), 300, XML_E_LIMIT_EXCEEDED, "far beyond its own size"},
        {WithDefaults(10001, "x"), 1, XML_E_LIMIT_EXCEEDED, "more than 10000 attributes"},
        {WithDefaults(10, "0123456789"), 100, S_OK, "/r[count(//e/@*) = 1000]"},
    };
    for (const auto& [element, count, code, check] : cases) {
        const Cache cache = MakeCache();
        // A failed ASSERT leaves this function only, so the calling thread goes on with its next
        // round.
        ASSERT_EQ(AddSchema(cache, "", Defaulting(element)), S_OK);
        const Document document(Validate, cache);
        ASSERT_EQ(document.Parse("<r>" + Repeated("<w><e/></w>", count) + "</r>"), code) << document.Error().reason;
        if (code == S_OK) {
            EXPECT_TRUE(Select(document, check));
        } else {
            EXPECT_THAT(document.Error().reason, testing::HasSubstr(check));
        }
    }
}

/// A host on libxml2's main thread, and a document that names its schema, which gives its root an attribute.
class GoodGuestBesideThreads : public testing::Test {
protected:
    GoodGuestBesideThreads() {
        const std::string schema = m_folder
                                       .Write("d.xsd", SchemaText("",
                                                                  "<xs:element name='r'><xs:complexType>"
                                                                  "<xs:attribute name='k' default='kv'/>"
                                                                  "</xs:complexType></xs:element>"))
                                       .string();
        m_hinting = m_folder.Write("d.xml", "<r" + Xsi + "xsi:noNamespaceSchemaLocation='" + schema + "'/>").string();
    }

    void SetUp() override {
        if (xmlIsMainThread() == 0) {
            GTEST_SKIP() << "libxml2 2.9 registers a node function for its main thread, whichever thread asks";
        }
    }

    const TemporaryFolder m_folder;
    std::string m_hinting;
};

// The validator's defaults are watched through the validating thread's own node function.
TEST_F(GoodGuestBesideThreads, TheHostsNodeFunctionHearsOfItsOwnNodesWhileThreadsValidate) {
    const xmlRegisterNodeFunc former = xmlRegisterNodeDefault(&HearOf);
    // Set to the full number before a thread starts, so the loop below cannot see zero early. Each
    // thread takes one off after its last round.
    std::atomic<int> running = 4;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < 3; ++round) {
                ValidateWithDefaults(m_hinting);
            }
            --running;
        });
    }
    int rounds = 0, heardWrongly = 0;
    do {
        ++rounds;
        heardWrongly += HostHearsOfItsOwnNodesAlone() ? 0 : 1;
    } while (running > 0);
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(heardWrongly, 0) << "of " << rounds;
    EXPECT_TRUE(HostHearsOfItsOwnNodesAlone());
    EXPECT_EQ(xmlRegisterNodeDefaultValue, &HearOf);
    xmlRegisterNodeDefault(former);
}

int NodeFunctionSwitch() {
    // The validating thread may use the switch at the same moment, so it is read and written as an
    // atomic.
    return std::atomic_ref(__xmlRegisterCallbacks).load();
}

TEST_F(GoodGuestBesideThreads, TheSwitchForNodeFunctionsIsLeftAsTheHostLeftIt) {
    // As in a host that has never registered a node function: none is, so the switch may be off.
    ASSERT_EQ(xmlRegisterNodeDefaultValue, nullptr);
    std::atomic_ref(__xmlRegisterCallbacks).store(0);
    std::thread([&] { ValidateWithDefaults(m_hinting); }).join();
    EXPECT_EQ(NodeFunctionSwitch(), 0);

    // The host registers one while a thread validates, which goes on validating after that.
    std::atomic<int> validations = 0;
    std::atomic<bool> isDone = false;
    std::thread validating([&] {
        while (!isDone) {
            ValidateWithDefaults(m_hinting);
            ++validations;
        }
    });
    // Waits until the validating thread has turned the switch on, so that the host registers its
    // function in the middle of a validation.
    while (NodeFunctionSwitch() == 0) {
        std::this_thread::yield();
    }
    xmlRegisterNodeDefault(&HearOf);
    // Waits for two more. With 3 done, the fourth may have begun before the function was
    // registered, but the fifth began after it.
    for (const int before = validations; validations < before + 2;) {
        std::this_thread::yield();
    }
    isDone = true;
    validating.join();
    // Now that the host has a function registered, the end of a validation must not turn the
    // switch off again.
    EXPECT_EQ(NodeFunctionSwitch(), 1);
    EXPECT_TRUE(HostHearsOfItsOwnNodesAlone());
    xmlRegisterNodeDefault(nullptr);
}

}  // namespace
}  // namespace Engine
