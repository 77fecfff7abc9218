/*
 * Creates an MSXML document, keeps it in step with the WinNode base, and forwards the DOM's
 * factory and lookup calls to it. Those calls go to msxmlDocument through Ask, and the interface
 * that comes back is wrapped in the matching Win class. The default constructor runs
 * createMsxmlDocument, then the settings, then adoptMsxmlDocument, so the version is checked
 * before anything is held. The setters at the end only store values or drop them, and do not touch
 * the current MSXML document.
 */
#include "dom/msxml/WinDocument.h"

#include "dom/msxml/Calls.h"
#include "dom/msxml/MsxmlVersion.h"
#include "dom/msxml/WrapWin.h"

namespace DOM {

namespace {

/// The text of a string argument, which MSXML is given up to its first NUL.
std::wstring_view AsGiven(const std::wstring& text) {
    // Going through c_str() makes the cut: "a\0:b" gives "a". The view points into text, which
    // must outlive it.
    return text.c_str();
}

/// A prefix, or the name of a default declaration, needs a namespace: it would be written with none, and then could not
/// be read again.
void RequireNamespaceForName(const std::wstring& namespaceURI, const std::wstring& qualifiedName, bool isAttribute) {
    const std::wstring_view name = AsGiven(qualifiedName);
    // Without a namespace, "p:item" throws and "item" passes, while "xmlns" throws for an
    // attribute and passes for an element. With a namespace, nothing is refused here.
    if (AsGiven(namespaceURI).empty() && (name.find(L':') != name.npos || (isAttribute && name == L"xmlns"))) {
        ThrowInvalidAccess();
    }
}

}  // namespace

// The base takes a copy before the pointer is moved into msxmlDocument, so both refer to the same
// document.
WinDocument::WinDocument(ComPtr<IXMLDOMDocument2> document, ComPtr<IXMLDOMNode> node)
    : WinNode(document, std::move(node)), msxmlDocument(std::move(document)) {}

WinDocument::WinDocument() {
    if (ComPtr<IXMLDOMDocument2> document = createMsxmlDocument()) {
        // With async off, a load returns only once it has finished.
        document->put_async(VARIANT_FALSE);
        SetSwitch(*document.Get(), L"NewParser", true);
        // Keeps the white space between elements, which MSXML drops by default.
        document->put_preserveWhiteSpace(VARIANT_TRUE);
        adoptMsxmlDocument(std::move(document));
    }
}

ComPtr<IXMLDOMDocument2> WinDocument::createMsxmlDocument() {
    const double version = DetectMsxmlVersion();
    // Detection gives 0.0 when it finds nothing, which is below 4.0 and so throws. A version that
    // is registered but whose class cannot be created gives an empty pointer instead, and the
    // default constructor then leaves the wrapper without a document.
    if (version < OldestMsxmlVersion) {
        ThrowMsxmlMissing();
    }
    return CreateDocumentOfVersion(version);
}

void WinDocument::adoptMsxmlDocument(ComPtr<IXMLDOMDocument2> document) {
    // The node interface must be taken before the move empties document. WinNode and msxmlDocument
    // have to change together, or inherited node calls would go on using the previous document.
    setMsxmlNode(document.As<IXMLDOMNode>());
    msxmlDocument = std::move(document);
}

RefPointer<WinDocumentType> WinDocument::getDoctype() {
    return wrapWinDocumentType(Ask(msxmlDocument, &IXMLDOMDocument2::get_doctype));
}

RefPointer<WinDOMImplementation> WinDocument::getImplementation() {
    return wrapWinDOMImplementation(Ask(msxmlDocument, &IXMLDOMDocument2::get_implementation));
}

RefPointer<WinElement> WinDocument::getDocumentElement() {
    return wrapWinElement(Ask(msxmlDocument, &IXMLDOMDocument2::get_documentElement));
}

RefPointer<WinElement> WinDocument::createElement(const std::wstring& tagName) {
    // MSXML's own createElement takes no namespace, so createNode is used to put the element in
    // elementNamespace. It returns a plain node, hence the wrapper that starts from a node.
    return wrapWinElementFromNode(
        Ask(msxmlDocument, &IXMLDOMDocument2::createNode, Variant::Int(NODE_ELEMENT), tagName, elementNamespace.Get()));
}

RefPointer<WinDocumentFragment> WinDocument::createDocumentFragment() {
    return wrapWinDocumentFragment(Ask(msxmlDocument, &IXMLDOMDocument2::createDocumentFragment));
}

RefPointer<WinText> WinDocument::createTextNode(const std::wstring& data) {
    return wrapWinText(Ask(msxmlDocument, &IXMLDOMDocument2::createTextNode, data));
}

RefPointer<WinComment> WinDocument::createComment(const std::wstring& data) {
    return wrapWinComment(Ask(msxmlDocument, &IXMLDOMDocument2::createComment, data));
}

RefPointer<WinCDATASection> WinDocument::createCDATASection(const std::wstring& data) {
    return wrapWinCDATASection(Ask(msxmlDocument, &IXMLDOMDocument2::createCDATASection, data));
}

RefPointer<WinProcessingInstruction> WinDocument::createProcessingInstruction(const std::wstring& target,
                                                                              const std::wstring& data) {
    return wrapWinProcessingInstruction(
        Ask(msxmlDocument, &IXMLDOMDocument2::createProcessingInstruction, target, data));
}

RefPointer<WinAttr> WinDocument::createAttribute(const std::wstring& name) {
    return wrapWinAttr(Ask(msxmlDocument, &IXMLDOMDocument2::createAttribute, name));
}

RefPointer<WinEntityReference> WinDocument::createEntityReference(const std::wstring& name) {
    return wrapWinEntityReference(Ask(msxmlDocument, &IXMLDOMDocument2::createEntityReference, name));
}

RefPointer<WinNodeList> WinDocument::getElementsByTagName(const std::wstring& tagname) {
    return wrapWinNodeList(Ask(msxmlDocument, &IXMLDOMDocument2::getElementsByTagName, tagname));
}

RefPointer<WinNode> WinDocument::importNode(RefPointer<WinNode> /*importedNode*/, bool /*deep*/) {
    // Throws whatever the node, so this is no way to bring in a node from another document.
    ThrowNotSupported();
}

RefPointer<WinElement> WinDocument::createElementNS(const std::wstring& namespaceURI,
                                                    const std::wstring& qualifiedName) {
    // Checked first, so that no node is made for a name that is refused.
    RequireNamespaceForName(namespaceURI, qualifiedName, false);
    return wrapWinElementFromNode(
        Ask(msxmlDocument, &IXMLDOMDocument2::createNode, Variant::Int(NODE_ELEMENT), qualifiedName, namespaceURI));
}

RefPointer<WinAttr> WinDocument::createAttributeNS(const std::wstring& namespaceURI,
                                                   const std::wstring& qualifiedName) {
    RequireNamespaceForName(namespaceURI, qualifiedName, true);
    return wrapWinAttrFromNode(
        Ask(msxmlDocument, &IXMLDOMDocument2::createNode, Variant::Int(NODE_ATTRIBUTE), qualifiedName, namespaceURI));
}

RefPointer<WinNodeList> WinDocument::getElementsByTagNameNS(const std::wstring& /*namespaceURI*/,
                                                            const std::wstring& /*localName*/) {
    ThrowNotSupported();
}

RefPointer<WinElement> WinDocument::getElementById(const std::wstring& elementId) {
    // MSXML goes by attributes that a DTD or schema declares as IDs; one that is merely called
    // "id" does not count.
    return wrapWinElementFromNode(Ask(msxmlDocument, &IXMLDOMDocument2::nodeFromID, elementId));
}

void WinDocument::setAuxiliaryCallback(const AuxiliaryCallback& callback, int user) {
    auxiliaryCallback = callback;
    auxiliaryUser = user;
}

bool WinDocument::getReservedFlag() {
    return reservedFlag;
}

void WinDocument::getReservedText(std::wstring& text) {
    // Gives empty text even after setReservedText1 to setReservedText3, whose values go into
    // fields of their own.
    text.clear();
}

void WinDocument::setValidateOnParse(bool validates) {
    // Only stored: a document that is already held is not validated by this call.
    validateOnParse = validates;
}

// The fourteen numbered options are accepted and dropped, so a host may set them in any order
// without changing any state.
void WinDocument::setReservedOption1(int /*value*/) {}

void WinDocument::setReservedOption2(int /*value*/) {}

void WinDocument::setReservedOption3(int /*value*/) {}

void WinDocument::setReservedOption4(int /*value*/) {}

void WinDocument::setReservedOption5(int /*value*/) {}

void WinDocument::setReservedOption6(int /*value*/) {}

void WinDocument::setReservedText3(const std::wstring& text) {
    reservedText3 = text;
}

void WinDocument::setReservedOption7(int /*value*/) {}

void WinDocument::setReservedOption8(int /*value*/) {}

void WinDocument::setReservedOption9(int /*value*/) {}

void WinDocument::setReservedOption10(int /*value*/) {}

void WinDocument::setReservedOption11(int /*value*/) {}

void WinDocument::setReservedOption12(int /*value*/) {}

void WinDocument::setReservedOption13(int /*value*/) {}

void WinDocument::setReservedOption14(int /*value*/) {}

void WinDocument::setReservedText1(const std::wstring& text) {
    reservedText1 = text;
}

void WinDocument::setReservedText2(const std::wstring& text) {
    reservedText2 = text;
}

void WinDocument::setIndentOnSave(const bool& indents) {
    indentOnSave = indents;
}

void WinDocument::setProhibitDTD(const bool& prohibits) {
    // The field starts as true, so the setting differs from its default only once a host passes
    // false.
    prohibitDTD = prohibits;
}

void WinDocument::setErrorCallback(const ErrorCallback& callback, void* user) {
    // Callback and pointer are replaced together, since the pointer is meant for that callback.
    // The pointer is stored as given and is not freed here, so the host must keep its target alive
    // for as long as the callback may be used.
    errorCallback = callback;
    errorCallbackUser = user;
}

}  // namespace DOM
