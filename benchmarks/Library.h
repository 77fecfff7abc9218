// The work that is measured, as each library is asked to do it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

/// A document in one library's memory. The counts let the benchmark check that all did the same work.
class Tree {
public:
    virtual ~Tree() = default;

    /// Visits every node, reads its type and each element's name, and returns the total length of those names.
    virtual std::size_t Walk() = 0;

    /// The total length of the texts in the root's children, for a built tree, whose children hold a text each.
    virtual std::size_t TextLength() = 0;

    /// Selects with Predicate from the document, and returns the number found. Nothing without XPath.
    virtual std::optional<std::size_t> Select() { return std::nullopt; }

    /// Selects the first match of RelativePath from each record. A library that can compile an expression compiles it
    /// once for all of them, as its users would.
    virtual std::optional<std::size_t> SelectFromEachRecord() { return std::nullopt; }

    /// Reads the root's children by index, forwards and then backwards. Nothing for a library without such a list.
    virtual std::optional<std::size_t> LoopOverItems() { return std::nullopt; }

    virtual void Save(const std::string& path) = 0;

    static constexpr char Predicate[] = "/records/record[@kind='rare']";
    static constexpr char RelativePath[] = "price";
};

/// Every function makes a new tree, with the library's default options apart from keeping white space.
class Library {
public:
    virtual ~Library() = default;

    virtual std::string Name() const = 0;
    virtual std::unique_ptr<Tree> Parse(std::string& text) = 0;
    virtual std::unique_ptr<Tree> Load(const std::string& path) = 0;

    /// A root with that many elements, each with an attribute and a text.
    virtual std::unique_ptr<Tree> Build(std::size_t count) = 0;
};

Library& Drevan();
Library& Libxml2();
Library& Xerces();
Library& Pugixml();

/// Creates, appends and removes an element with an attribute and a text, again and again, in one document of ours.
void ChurnWithDrevan(std::size_t rounds);

/// The walk of all four, given how each steps.
template <typename Node, typename Visit, typename FirstChild, typename NextSibling>
std::size_t WalkBelow(const Node& parent, Visit visit, FirstChild firstChild, NextSibling nextSibling) {
    std::size_t total = 0;
    for (auto node = firstChild(parent); node; node = nextSibling(node)) {
        if (const std::size_t nameLength = visit(node)) {
            total += nameLength + WalkBelow(node, visit, firstChild, nextSibling);
        }
    }
    return total;
}
