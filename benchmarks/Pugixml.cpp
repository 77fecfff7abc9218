/*
 * Puts pugixml behind the Library and Tree interfaces, so that the benchmarks can run the same
 * work with it. PugixmlLibrary makes an empty PugixmlTree and fills its document in place, by
 * parsing, loading or building; the tree's methods then read that document or write it out.
 * Strings here are UTF-8, so lengths are in bytes.
 */
#include <cstring>

#include <pugixml.hpp>

#include "Library.h"

namespace {

// The default options drop text nodes of white space alone; the extra flag keeps the indentation
// in the tree.
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

class PugixmlTree : public Tree {
public:
    std::size_t Walk() override {
        return WalkBelow(
            document.root(),
            [](pugi::xml_node node) { return node.type() == pugi::node_element ? std::strlen(node.name()) : 0; },
            [](pugi::xml_node node) { return node.first_child(); },
            [](pugi::xml_node node) { return node.next_sibling(); });
    }

    std::size_t TextLength() override {
        std::size_t length = 0;
        for (const pugi::xml_node node : document.document_element()) {
            // child_value is the first text directly inside the node, or an empty string: two
            // items from Build give 9 + 9 = 18.
            length += std::strlen(node.child_value());
        }
        return length;
    }

    std::optional<std::size_t> Select() override { return document.select_nodes(Predicate).size(); }

    std::optional<std::size_t> SelectFromEachRecord() override {
        // Compiled once, so the loop only evaluates it.
        const pugi::xpath_query query(RelativePath);
        std::size_t found = 0;
        for (const pugi::xml_node node : document.document_element()) {
            // Counts records with a match, not matches: select_node gives one node at most.
            found += node.type() == pugi::node_element && node.select_node(query) ? 1 : 0;
        }
        return found;
    }

    void Save(const std::string& path) override { document.save_file(path.c_str(), "", pugi::format_raw); }

    pugi::xml_document document;
};

class PugixmlLibrary : public Library {
public:
    std::string Name() const override { return "pugixml"; }

    std::unique_ptr<Tree> Parse(std::string& text) override {
        auto tree = std::make_unique<PugixmlTree>();
        // load_buffer works on its own copy, so the caller's text stays as it was.
        tree->document.load_buffer(text.data(), text.size(), ParseOptions);
        return tree;
    }

    std::unique_ptr<Tree> Load(const std::string& path) override {
        auto tree = std::make_unique<PugixmlTree>();
        tree->document.load_file(path.c_str(), ParseOptions);
        return tree;
    }

    std::unique_ptr<Tree> Build(std::size_t count) override {
        auto tree = std::make_unique<PugixmlTree>();
        pugi::xml_node root = tree->document.append_child("items");
        for (std::size_t i = 0; i < count; ++i) {
            pugi::xml_node item = root.append_child("item");
            item.append_attribute("kind") = "common";
            item.append_child(pugi::node_pcdata).set_value("some text");
        }
        return tree;
    }
};

}  // namespace

Library& Pugixml() {
    static PugixmlLibrary library;
    return library;
}
