/*
 * Checks the ownership rules of RefPointer: who deletes the object, when, and in which memory
 * layout. The Node constructor raises the shared counter alive and the destructor lowers it, so a
 * test can watch deletions as they happen. TearDown then demands zero, which catches a leak or a
 * double deletion once the holders in the test body have gone.
 */
#include <array>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "DrevanVelkor/RefPointer.h"

namespace {

class RefPointerTest : public testing::Test {
protected:
    struct Node {
        Node() { ++alive; }
        virtual ~Node() { --alive; }
        RefPointer<Node> next;
    };
    struct Side {
        virtual ~Side() = default;
    };
    // The virtual base rules out a static_cast from Node down to Leaf, and Side is unrelated to
    // Node, so these conversions need the runtime type.
    struct Leaf : Side, virtual Node {};

    void TearDown() override { EXPECT_EQ(alive, 0); }

    static inline int alive = 0;
};

TEST_F(RefPointerTest, TheLayoutIsTheCountAndThenTheObject) {
    const RefPointer<Node> first(new Node);
    const RefPointer<Node> second = first;
    std::array<void*, 2> words{};
    static_assert(sizeof second == sizeof words);
    std::memcpy(words.data(), static_cast<const void*>(&second), sizeof words);
    EXPECT_EQ(static_cast<RefCount*>(words[0])->value, 2);
    EXPECT_EQ(words[1], first.Get());
}

TEST_F(RefPointerTest, OnlyTheLastReleaseDeletes) {
    RefPointer<Node> first(new Node);
    RefPointer<Node> second = first;
    const RefPointer<Node>& same = first;
    // Self-assignment, assigning another holder of the same object and resetting to the held
    // pointer must all leave the count at 2.
    first = same;
    first = second;
    first.Reset(first.Get());

    EXPECT_FALSE(first.Release());
    EXPECT_FALSE(first.Release());
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(second.Release());
    EXPECT_EQ(alive, 0);
}

TEST_F(RefPointerTest, AHolderCanBeAssignedAMemberOfItsOwnObject) {
    RefPointer<Node> node(new Node);
    node->next = new Node;
    node->next->next = new Node;
    const Node* const last = node->next->next.Get();

    // The source lives inside the object this assignment deletes, so its target must be secured
    // before the old object goes.
    node = node->next;
    EXPECT_EQ(alive, 2);
    node = std::move(node->next);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(node.Get(), last);
}

TEST_F(RefPointerTest, ConversionsShareOneCount) {
    RefPointer<Leaf> leaf(new Leaf);
    RefPointer<Node> up = leaf;
    RefPointer<Side> across = up;
    RefPointer<Leaf> down = std::move(across);

    EXPECT_EQ(up.Get(), static_cast<Node*>(leaf.Get()));
    EXPECT_EQ(down.Get(), leaf.Get());
    EXPECT_FALSE(leaf.Release());
    EXPECT_FALSE(down.Release());
    EXPECT_TRUE(up.Release());
}

TEST_F(RefPointerTest, AFailedDowncastHoldsNothing) {
    RefPointer<Node> node(new Node);
    const RefPointer<Leaf> copied = node;
    const RefPointer<Leaf> moved = std::move(node);
    EXPECT_FALSE(copied || moved);
    // The failed move left node as the owner.
    EXPECT_TRUE(node.Release());
}

TEST_F(RefPointerTest, AnArrayIsDeletedAsAnArray) {
    Node* const array = new Node[3];
    const RefPointer<Node[]> nodes(array);
    EXPECT_EQ(alive, 3);
}

TEST_F(RefPointerTest, HoldersOfOneObjectWorkOnManyThreads) {
    RefPointer<Node> node(new Node);
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([node] { const std::vector<RefPointer<Node>> copies(20'000, node); });
    }
    // A worker may now be the last holder; the vector joins the threads before TearDown reads
    // alive.
    node.Reset();
}

}  // namespace
