// Ending the schema validator's walk through a tree before it has gone through all of it.
#pragma once

#include <vector>

#include <libxml/tree.h>

namespace Platform::Xml {

/// libxml2's schema validator has no way to be told to stop. But it gives up at once when its walk through the tree
/// meets an entity reference, and from an element its next step is to the first child or, once the element is done,
/// to the next sibling. So a stop points every element of the subtree at such a reference, and puts the links back
/// when its scope ends.
class ValidatorStop {
public:
    ValidatorStop();
    ValidatorStop(const ValidatorStop&) = delete;
    ValidatorStop& operator=(const ValidatorStop&) = delete;
    ~ValidatorStop();

    /// Called from within the validator, which cannot pass an exception on: without the memory to note the links it
    /// does nothing.
    void Stop(xmlNode* top) noexcept;

private:
    struct Links {
        xmlNode* element;
        xmlNode* children;
        xmlNode* last;
        xmlNode* next;
    };

    xmlNode m_end{};
    std::vector<Links> m_links;
};

}  // namespace Platform::Xml
