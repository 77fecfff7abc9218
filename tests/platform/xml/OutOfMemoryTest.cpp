/*
 * Checks that an edit of an XML tree which runs out of memory leaves no trace and can be repeated.
 * Each edit first runs on an undisturbed scene, whose text before and after serves as the
 * reference. It then runs on fresh scenes while allocations are made to fail. Whether it fails and
 * is retried or succeeds at once, its scene must end up like the undisturbed one.
 */
#include <functional>

#include "tests/platform/xml/Engine.h"
#include "tests/support/FailEachAllocation.h"

namespace Engine {
namespace {

/// Two documents, and all that an edit needs, so that the engine alone allocates during it.
struct Scene {
    std::string Xml() const { return XmlOf(home) + XmlOf(away) + SelectAll(home, "//node() | //@*"); }

    Document home = Parsed(
        "<!DOCTYPE r [<!ATTLIST a d CDATA 'default' id ID #IMPLIED>]>\n"
        "<r xmlns:p='urn:p'>\n <a id='i' p:b='1'>some text</a>\n <p:c/>\n</r>",
        AllowDtd);
    Document away = Parsed("<s xmlns='urn:s' xmlns:q='urn:q'>\n <q:e q:f='2'> <g/> </q:e>\n</s>");
    // Members are initialized in the order they are declared, so both documents must stay above
    // the nodes selected from them.
    Node root = Select(home, "/r");
    ComPtr<IXMLDOMNamedNodeMap> attributes = Get<IXMLDOMNamedNodeMap>(root, &IXMLDOMNode::get_attributes);
    Node child = Select(home, "//a");
    Node text = Select(home, "//a/text()");
    // This is q:e, whose prefix is declared on its parent s, so a move into home leaves the
    // declaration behind.
    Node foreign = Select(away, "/*/*");
    Node foreignAttribute = away.MakeAttribute("q:f", "urn:q", "3");
    Bstr declaration = Wide("xmlns:p");
    Node result;
};

template <typename Interface>
ComPtr<Interface> As(const Node& node) {
    ComPtr<Interface> object;
    node.Query(object);
    return object;
}

TEST(OutOfMemory, AFailedEditChangesNothing) {
    const Variant value = Text("urn:a-value-too-long-for-a-short-string");
    const Bstr name = Wide("a-name-too-long-for-a-short-string");
    const Bstr prefix = Wide("xmlns:a-new-prefix");
    const std::function<HRESULT(Scene&)> edits[] = {
        [](Scene& s) { return s.root->appendChild(s.foreign.Get(), s.result.Receive()); },
        [](Scene& s) { return s.foreign->appendChild(s.child.Get(), s.result.Receive()); },
        [](Scene& s) { return s.root->replaceChild(s.foreign.Get(), s.child.Get(), s.result.Receive()); },
        [](Scene& s) { return s.root->removeChild(s.child.Get(), s.result.Receive()); },
        [](Scene& s) { return s.home->cloneNode(VARIANT_TRUE, s.result.Receive()); },
        [&](Scene& s) { return s.root->put_text(name.Get()); },
        [&](Scene& s) { return As<IXMLDOMElement>(s.child)->setAttribute(name.Get(), value); },
        [&](Scene& s) { return As<IXMLDOMElement>(s.child)->setAttribute(prefix.Get(), value); },
        [](Scene& s) { return s.attributes->setNamedItem(s.foreignAttribute.Get(), s.result.Receive()); },
        [](Scene& s) { return s.attributes->removeNamedItem(s.declaration.Get(), s.result.Receive()); },
        [&](Scene& s) { return As<IXMLDOMText>(s.text)->replaceData(1, 2, name.Get()); },
        [](Scene& s) { return As<IXMLDOMText>(s.text)->splitText(4, ComPtr<IXMLDOMText>().Receive()); },
    };
    for (const auto& edit : edits) {
        // The subtraction gives the index of the edit, and holds only while the loop variable is a
        // reference into the array.
        SCOPED_TRACE(&edit - edits);
        Scene undisturbed;
        const std::string before = undisturbed.Xml();
        ASSERT_EQ(edit(undisturbed), S_OK);
        FailEachAllocation([&](auto run) {
            Scene scene;
            // If the edit never gets to set this, E_FAIL reaches the check for E_OUTOFMEMORY and
            // fails it.
            HRESULT result = E_FAIL;
            run([&] {
                result = edit(scene);
                Children(scene.root);  // something to fail even when the edit allocates nothing
            });
            // A failure that hits only Children leaves S_OK here, and the scene must then already
            // equal the undisturbed one. After a failed edit, the retry has to bring it there.
            if (FAILED(result)) {
                EXPECT_EQ(result, E_OUTOFMEMORY);
                EXPECT_EQ(scene.Xml(), before);
                EXPECT_EQ(edit(scene), S_OK);
            }
            EXPECT_EQ(scene.Xml(), undisturbed.Xml());
        });
    }
}

}  // namespace
}  // namespace Engine
