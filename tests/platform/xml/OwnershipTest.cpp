// Most of what these tests prove is seen by the sanitizers: no use after free, no leak, no race.

#include <atomic>
#include <mutex>
#include <thread>

#include "tests/platform/xml/Engine.h"

namespace Engine {
namespace {

TEST(Ownership, AnyNodeKeepsItsDocumentUsable) {
    // The document is a temporary that is gone after this statement, so the attribute x alone has
    // to keep it alive.
    const Node text = Select(Parsed("<r><a x='1'/></r>"), "//@x");
    const auto document = Get<IXMLDOMDocument>(text, &IXMLDOMNode::get_ownerDocument);
    EXPECT_EQ(XmlOf(AsNode(document)), "<r><a x=\"1\"/></r>");
}

TEST(Ownership, ADetachedSubtreeLivesAsLongAsAnyPartOfItIsHeld) {
    const Document document = Parsed("<r><a><b/><c/></a><d/></r>");
    const Node c = Select(document, "//c");
    const List found = Get<IXMLDOMNodeList>(document, &IXMLDOMNode::selectNodes, Wide("//d").Get());
    // This empties r. From here c must keep its parent a and its sibling b alive, and the list
    // must keep d.
    Select(document, "/r")->put_text(nullptr);
    EXPECT_EQ(XmlOf(Get(c, &IXMLDOMNode::get_parentNode)), "<a><b/><c/></a>");
    EXPECT_EQ(Listed(found), "<d/>");
}

TEST(Ownership, AMovedNodeOutlivesTheDocumentItCameFrom) {
    const Document target = Parsed("<t/>");
    Node inner;
    {
        const Document source = Parsed("<r xmlns:p='urn:p'><p:a p:x='1'>\n<p:b/></p:a></r>");
        // The node p:b moves only as part of p:a, and is the one handle still held once source is
        // gone.
        inner = Select(source, "/r/*/*");
        ASSERT_EQ(Insert(Select(target, "/t"), Select(source, "/r/*")), S_OK);
    }
    EXPECT_EQ(XmlOf(AsNode(Get<IXMLDOMDocument>(inner, &IXMLDOMNode::get_ownerDocument))),
              "<t><p:a xmlns:p=\"urn:p\" p:x=\"1\">\n<p:b/></p:a></t>");
}

TEST(Ownership, TheLastReleaseMayComeFromAnotherThreadWhileNodesMove) {
    std::mutex lock;
    std::vector<Node> handedOver;
    std::atomic<bool> isDone = false;
    std::thread releaser([&] {
        while (!isDone) {
            // Must be declared before the guard: locals are destroyed in reverse, so the mutex is
            // unlocked first and the nodes are released outside it, while the main thread goes on
            // editing.
            std::vector<Node> taken;
            const std::lock_guard guard(lock);
            taken.swap(handedOver);
        }
    });
    const auto handOver = [&](Node node) {
        const std::lock_guard guard(lock);
        handedOver.push_back(std::move(node));
    };

    const Document target = Parsed("<t/>");
    const Node root = Select(target, "/t");
    for (int i = 0; i < 3000; ++i) {
        const Document source = Parsed("<r><a xml:id='x'><b/></a></r>");
        const Node a = Select(source, "//a");
        handOver(source);
        handOver(Select(a, "b"));
        // An ASSERT would return from the test here and destroy a thread that is still joinable,
        // which ends the process.
        EXPECT_EQ(Insert(root, a), S_OK);
        handOver(Get(target, &IXMLDOMDocument::nodeFromID, Wide("x").Get()));
        // Leaves the target empty again, so that the next round can insert another node with the
        // id x.
        EXPECT_EQ(Remove(root, a), S_OK);
        handOver(a);
    }
    // Nodes handed over after the last swap stay in the vector and are released when the test
    // returns.
    isDone = true;
    releaser.join();
    EXPECT_EQ(XmlOf(target), "<t/>");
}

}  // namespace
}  // namespace Engine
