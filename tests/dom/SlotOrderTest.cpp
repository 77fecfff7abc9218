// Hosts that are already compiled call the virtual operations by position, so none may ever move.
#include <array>
#include <bit>
#include <cstddef>

#include <DrevanVelkor/DrevanVelkor.h>
#include <gtest/gtest.h>

using namespace DOM;

namespace {

/// The position of a virtual operation, with the destructor as 0, although that takes two entries of the table. A
/// pointer to such a member holds the entry's offset, and a flag in a low bit that the division drops.
template <typename Operation>
std::size_t SlotOf(Operation operation) {
    // With 8-byte pointers the destructor's two entries take offsets 0 and 8, so the first
    // operation is at 16 and its pointer holds 17 with the flag: 17 / 8 is 2, less 1 is 1. The
    // second word, which adjusts the object pointer, is left out. The cast compiles only where
    // such a pointer is as large as two words. For a function that is not virtual the first word
    // is a code address, which gives a number far outside the expected range.
    return std::bit_cast<std::array<std::size_t, 2>>(operation)[0] / sizeof(void*) - 1;
}

// Takes the operations in the order of their positions and expects them to fill first to last
// without a gap. A name must stand for a single function, since an overloaded one would leave its
// type undeduced.
template <typename... Operations>
void ExpectSlots(std::size_t first, std::size_t last, Operations... operations) {
    std::size_t slot = first;
    for (const std::size_t actual : {SlotOf(operations)...}) {
        // The expected slot moves on after a mismatch too, so an operation inserted in the middle
        // of a class shows up as a failure for each one listed after it.
        EXPECT_EQ(actual, slot++);
    }
    // The slot now stands one past the last, so this compares the length of the list with the
    // range: 38 to 86 takes 49 names. A name dropped from the end of the list passes the loop and
    // is caught here.
    EXPECT_EQ(slot - 1, last);
}

TEST(SlotOrderTest, Events) {
    ExpectSlots(1, 10, &Event::getType, &Event::getTarget, &Event::getCurrentTarget, &Event::getEventPhase,
                &Event::getBubbles, &Event::getCancelable, &Event::getTimeStamp, &Event::stopPropagation,
                &Event::preventDefault, &Event::initEvent);
    ExpectSlots(1, 1, &EventListener::handleEvent);
}

TEST(SlotOrderTest, ImplementationAndCollections) {
    ExpectSlots(1, 3, &ImpDOMImplementation::hasFeature, &ImpDOMImplementation::createDocumentType,
                &ImpDOMImplementation::createDocument);
    ExpectSlots(1, 2, &ImpNodeList::getLength, &ImpNodeList::item);
    // The namespace variants come after item and not beside their plain namesakes, so grouping the
    // declarations by name would break compiled hosts.
    ExpectSlots(1, 8, &ImpNamedNodeMap::getLength, &ImpNamedNodeMap::getNamedItem, &ImpNamedNodeMap::setNamedItem,
                &ImpNamedNodeMap::removeNamedItem, &ImpNamedNodeMap::item, &ImpNamedNodeMap::getNamedItemNS,
                &ImpNamedNodeMap::setNamedItemNS, &ImpNamedNodeMap::removeNamedItemNS);
    ExpectSlots(1, 9, &ImpXPathResult::getResultType, &ImpXPathResult::getNumberValue, &ImpXPathResult::getStringValue,
                &ImpXPathResult::getBooleanValue, &ImpXPathResult::getSingleNodeValue,
                &ImpXPathResult::getInvalidIteratorState, &ImpXPathResult::getSnapshotLength,
                &ImpXPathResult::iterateNext, &ImpXPathResult::snapshotItem);
}

TEST(SlotOrderTest, Node) {
    // These 37 operations come first in the tables of the node classes, which is why the
    // operations those classes add begin at 38 in the tests below. One more here would push all of
    // those back by one as well.
    ExpectSlots(1, 37, &ImpNode::addEventListener, &ImpNode::removeEventListener, &ImpNode::dispatchEvent,
                &ImpNode::getParentNode, &ImpNode::getChildNodes, &ImpNode::getFirstChild, &ImpNode::getLastChild,
                &ImpNode::getPreviousSibling, &ImpNode::getNextSibling, &ImpNode::getOwnerDocument, &ImpNode::cloneNode,
                &ImpNode::getAttributes, &ImpNode::insertBefore, &ImpNode::replaceChild, &ImpNode::removeChild,
                &ImpNode::appendChild, &ImpNode::getNodeType, &ImpNode::getNodeName, &ImpNode::getNodeValue,
                &ImpNode::setNodeValue, &ImpNode::hasChildNodes, &ImpNode::normalize, &ImpNode::isSupported,
                &ImpNode::getNamespaceURI, &ImpNode::getPrefix, &ImpNode::setPrefix, &ImpNode::getLocalName,
                &ImpNode::getText, &ImpNode::setText, &ImpNode::hasNamedAttribute, &ImpNode::hasAttributes,
                &ImpNode::getAttributeAsInt, &ImpNode::selectNodes, &ImpNode::selectSingleNode, &ImpNode::getXml,
                &ImpNode::setUserValue, &ImpNode::getUserValue);
}

TEST(SlotOrderTest, AttributesCharacterDataAndElements) {
    ExpectSlots(38, 42, &ImpAttr::getName, &ImpAttr::getSpecified, &ImpAttr::getValue, &ImpAttr::setValue,
                &ImpAttr::getOwnerElement);
    ExpectSlots(38, 45, &ImpCharacterData::getData, &ImpCharacterData::setData, &ImpCharacterData::getLength,
                &ImpCharacterData::substringData, &ImpCharacterData::appendData, &ImpCharacterData::insertData,
                &ImpCharacterData::deleteData, &ImpCharacterData::replaceData);
    // The operations of character data end at 45, so the one that text adds is next, and a CDATA
    // section has to offer it at the same place.
    ExpectSlots(46, 46, &ImpText::splitText);
    ExpectSlots(46, 46, &ImpCDATASection::splitText);
    ExpectSlots(38, 53, &ImpElement::getTagName, &ImpElement::getAttribute, &ImpElement::setAttribute,
                &ImpElement::removeAttribute, &ImpElement::getAttributeNS, &ImpElement::setAttributeNS,
                &ImpElement::removeAttributeNS, &ImpElement::hasAttribute, &ImpElement::hasAttributeNS,
                &ImpElement::getAttributeNode, &ImpElement::setAttributeNode, &ImpElement::removeAttributeNode,
                &ImpElement::getElementsByTagName, &ImpElement::getAttributeNodeNS, &ImpElement::setAttributeNodeNS,
                &ImpElement::getElementsByTagNameNS);
}

TEST(SlotOrderTest, DeclarationsAndInstructions) {
    ExpectSlots(38, 43, &ImpDocumentType::getEntities, &ImpDocumentType::getNotations, &ImpDocumentType::getName,
                &ImpDocumentType::getPublicId, &ImpDocumentType::getSystemId, &ImpDocumentType::getInternalSubset);
    // Each of these classes counts on from the node by itself, so a position has a meaning only
    // together with its class: 38 is getEntities for a document type, getPublicId for an entity
    // and getTarget for a processing instruction.
    ExpectSlots(38, 40, &ImpEntity::getPublicId, &ImpEntity::getSystemId, &ImpEntity::getNotationName);
    ExpectSlots(38, 39, &ImpNotation::getPublicId, &ImpNotation::getSystemId);
    ExpectSlots(38, 40, &ImpProcessingInstruction::getTarget, &ImpProcessingInstruction::getData,
                &ImpProcessingInstruction::setData);
}

TEST(SlotOrderTest, Document) {
    // The reserved operations hold places: without setReservedOption1 at 63,
    // setExternalSchemaLocation would slip from 69 to 68, and a compiled host that calls 69 would
    // reach setExternalSchemaFile. The numbers in their names do not follow the positions, as
    // setReservedText3 has 71 and setReservedText1 has 83.
    ExpectSlots(
        38, 86, &ImpDocument::getDoctype, &ImpDocument::getImplementation, &ImpDocument::getDocumentElement,
        &ImpDocument::createElement, &ImpDocument::createDocumentFragment, &ImpDocument::createTextNode,
        &ImpDocument::createComment, &ImpDocument::createCDATASection, &ImpDocument::createProcessingInstruction,
        &ImpDocument::createAttribute, &ImpDocument::createEntityReference, &ImpDocument::getElementsByTagName,
        &ImpDocument::importNode, &ImpDocument::createElementNS, &ImpDocument::createAttributeNS,
        &ImpDocument::getElementsByTagNameNS, &ImpDocument::getElementById, &ImpDocument::parse, &ImpDocument::load,
        &ImpDocument::save, &ImpDocument::getReservedFlag, &ImpDocument::getReservedText,
        &ImpDocument::setAuxiliaryCallback, &ImpDocument::setErrorCallback, &ImpDocument::setValidateOnParse,
        &ImpDocument::setReservedOption1, &ImpDocument::setReservedOption2, &ImpDocument::setReservedOption3,
        &ImpDocument::setReservedOption4, &ImpDocument::setReservedOption5, &ImpDocument::setReservedOption6,
        &ImpDocument::setExternalSchemaLocation, &ImpDocument::setExternalSchemaFile, &ImpDocument::setReservedText3,
        &ImpDocument::setReservedOption7, &ImpDocument::setReservedOption8, &ImpDocument::setReservedOption9,
        &ImpDocument::setReservedOption10, &ImpDocument::setReservedOption11, &ImpDocument::setReservedOption12,
        &ImpDocument::setReservedOption13, &ImpDocument::setReservedOption14, &ImpDocument::clearExternalSchemas,
        &ImpDocument::haveDefaultValue, &ImpDocument::getDefaultValue, &ImpDocument::setReservedText1,
        &ImpDocument::setReservedText2, &ImpDocument::setProhibitDTD, &ImpDocument::setIndentOnSave);
}

}  // namespace
