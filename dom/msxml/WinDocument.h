#pragma once

#include "DrevanVelkor/ParseErrorRecord.h"
#include "dom/msxml/WinNode.h"
#include "platform/xml/MsxmlSchema.h"

namespace DOM {

class ShortageReport;
class WinAttr;
class WinCDATASection;
class WinComment;
class WinDOMImplementation;
class WinDocumentFragment;
class WinDocumentType;
class WinElement;
class WinEntityReference;
class WinNodeList;
class WinProcessingInstruction;
class WinText;

/// An MSXML document, and the settings by which it is read and written. Reading always goes into a new MSXML document,
/// which takes the place of the current one only on success. Loading, saving and schemas each have a source file.
class WinDocument : public WinNode {
public:
    /// Stands for a new, empty MSXML document, or for none when that cannot be made.
    WinDocument();
    explicit WinDocument(ComPtr<IXMLDOMDocument2> document, ComPtr<IXMLDOMNode> node = {});

    virtual RefPointer<WinDocumentType> getDoctype();
    virtual RefPointer<WinDOMImplementation> getImplementation();
    virtual RefPointer<WinElement> getDocumentElement();
    virtual RefPointer<WinElement> createElement(const std::wstring& tagName);
    virtual RefPointer<WinDocumentFragment> createDocumentFragment();
    virtual RefPointer<WinText> createTextNode(const std::wstring& data);
    virtual RefPointer<WinComment> createComment(const std::wstring& data);
    virtual RefPointer<WinCDATASection> createCDATASection(const std::wstring& data);
    virtual RefPointer<WinProcessingInstruction> createProcessingInstruction(const std::wstring& target,
                                                                             const std::wstring& data);
    virtual RefPointer<WinAttr> createAttribute(const std::wstring& name);
    virtual RefPointer<WinEntityReference> createEntityReference(const std::wstring& name);
    virtual RefPointer<WinNodeList> getElementsByTagName(const std::wstring& tagname);
    virtual RefPointer<WinNode> importNode(RefPointer<WinNode> importedNode, bool deep);
    virtual RefPointer<WinElement> createElementNS(const std::wstring& namespaceURI, const std::wstring& qualifiedName);
    virtual RefPointer<WinAttr> createAttributeNS(const std::wstring& namespaceURI, const std::wstring& qualifiedName);
    virtual RefPointer<WinNodeList> getElementsByTagNameNS(const std::wstring& namespaceURI,
                                                           const std::wstring& localName);
    virtual RefPointer<WinElement> getElementById(const std::wstring& elementId);
    virtual bool parse(unsigned char* bytes, unsigned length);
    virtual bool load(const std::wstring& pathOrUrl, bool async);
    virtual bool save(RefPointer<std::wstring>& target, bool toString);
    virtual void setAuxiliaryCallback(const AuxiliaryCallback& callback, int user);
    virtual bool getReservedFlag();
    virtual void getReservedText(std::wstring& text);
    virtual void setValidateOnParse(bool validates);
    virtual void setReservedOption1(int value);
    virtual void setReservedOption2(int value);
    virtual void setReservedOption3(int value);
    virtual void setReservedOption4(int value);
    virtual void setReservedOption5(int value);
    virtual void setReservedOption6(int value);
    virtual bool setExternalSchemaLocation(const std::wstring& nSpace, const std::wstring& newValue);
    virtual bool setExternalSchemaFile(const std::wstring& path);
    virtual void setReservedText3(const std::wstring& text);
    virtual void setReservedOption7(int value);
    virtual void setReservedOption8(int value);
    virtual void setReservedOption9(int value);
    virtual void setReservedOption10(int value);
    virtual void setReservedOption11(int value);
    virtual void setReservedOption12(int value);
    virtual void setReservedOption13(int value);
    virtual void setReservedOption14(int value);
    virtual void clearExternalSchemas();
    virtual bool haveDefaultValue(const std::wstring& nSpace, const std::wstring& name);
    virtual const std::wstring& getDefaultValue(const std::wstring& nSpace, const std::wstring& name,
                                                RefPointer<std::wstring>& holder);
    virtual void setReservedText1(const std::wstring& text);
    virtual void setReservedText2(const std::wstring& text);
    virtual void setIndentOnSave(const bool& indents);
    virtual void setProhibitDTD(const bool& prohibits);
    virtual void setErrorCallback(const ErrorCallback& callback, void* user);

    /// Empty when the class cannot be created. Throws NOT_SUPPORTED_ERR when no suitable MSXML is registered.
    static ComPtr<IXMLDOMDocument2> createMsxmlDocument();

private:
    void adoptMsxmlDocument(ComPtr<IXMLDOMDocument2> document);

    void ApplyReadSettings(IXMLDOMDocument2& document) const;

    /// Adopts the document that was read, or reports why it could not be: what its parse error says, or a shortage of
    /// memory by the report prepared for it. `outcome` is a ReadingOutcome. Returns whether the document was read.
    bool FinishReading(ComPtr<IXMLDOMDocument2> document, HRESULT outcome, const ShortageReport& shortage);

    /// Lets XPath expressions use the prefixes that the root element declares.
    void setupXPathNamespaces();
    void reportParseError(IXMLDOMParseError* error) const;

    bool SaveIndented(const std::wstring& path) const;

    /// Leaves the cache empty when none of its classes can be created.
    void ensureSchemaCache();
    ComPtr<ISchemaItemCollection> GlobalElements(const std::wstring& nSpace) const;

    /// Searches depth first, through element-only content, for an element of that name with a default. A call that
    /// MSXML fails is reported, and thrown as a negative long.
    static bool findDefaultValue(const std::wstring& name, const ComPtr<ISchemaItemCollection>& items, Bstr& value);

    ComPtr<IXMLDOMDocument2> msxmlDocument;
    ComPtr<IXMLDOMSchemaCollection2> mpXS;
    Bstr elementNamespace;
    AuxiliaryCallback auxiliaryCallback = nullptr;
    int auxiliaryUser = 0;
    std::wstring reservedText1;
    std::wstring reservedText2;
    std::wstring reservedText3;
    bool reservedFlag = false;
    bool validateOnParse = false;
    bool indentOnSave = false;
    bool prohibitDTD = true;
    ErrorCallback errorCallback = nullptr;
    void* errorCallbackUser = nullptr;
};

}  // namespace DOM
