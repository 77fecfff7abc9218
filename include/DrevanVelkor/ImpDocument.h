#pragma once

#include "DrevanVelkor/ImpNode.h"
#include "DrevanVelkor/ParseErrorRecord.h"

namespace DOM {

class ImpAttr;
class ImpCDATASection;
class ImpComment;
class ImpDOMImplementation;
class ImpDocumentFragment;
class ImpDocumentType;
class ImpElement;
class ImpEntityReference;
class ImpNodeList;
class ImpProcessingInstruction;
class ImpText;
class WinDocument;

/// A document, with the settings, schemas and error callback by which it is read and written. These belong to this
/// object alone: another one for the same content, such as a node's owner document, starts with the defaults.
class DREVAN_PUBLIC ImpDocument : public ImpNode {
public:
    ~ImpDocument() override;

    /// Empty when the document has no such declaration.
    virtual RefPointer<ImpDocumentType> getDoctype();
    virtual RefPointer<ImpDOMImplementation> getImplementation();

    /// Empty while the document has no root.
    virtual RefPointer<ImpElement> getDocumentElement();

    /// Each makes a node outside the tree, in no namespace. A name or data that XML cannot carry is a failure.
    virtual RefPointer<ImpElement> createElement(const std::wstring& tagName);
    virtual RefPointer<ImpDocumentFragment> createDocumentFragment();
    virtual RefPointer<ImpText> createTextNode(const std::wstring& data);
    virtual RefPointer<ImpComment> createComment(const std::wstring& data);
    virtual RefPointer<ImpCDATASection> createCDATASection(const std::wstring& data);
    virtual RefPointer<ImpProcessingInstruction> createProcessingInstruction(const std::wstring& target,
                                                                             const std::wstring& data);
    virtual RefPointer<ImpAttr> createAttribute(const std::wstring& name);
    virtual RefPointer<ImpEntityReference> createEntityReference(const std::wstring& name);

    /// A snapshot of the elements with that name, or of all for "*", in document order.
    virtual RefPointer<ImpNodeList> getElementsByTagName(const std::wstring& tagname);

    /// Throws NOT_SUPPORTED_ERR. Inserting a node of another document moves it over; insert a clone to copy it.
    virtual RefPointer<ImpNode> importNode(RefPointer<ImpNode> importedNode, bool deep);

    /// The declaration that the namespace needs is added when the node is written.
    virtual RefPointer<ImpElement> createElementNS(const std::wstring& namespaceURI, const std::wstring& qualifiedName);
    virtual RefPointer<ImpAttr> createAttributeNS(const std::wstring& namespaceURI, const std::wstring& qualifiedName);

    /// Throws NOT_SUPPORTED_ERR.
    virtual RefPointer<ImpNodeList> getElementsByTagNameNS(const std::wstring& namespaceURI,
                                                           const std::wstring& localName);

    /// Empty unless an element of the tree has that value in an attribute declared as an ID.
    virtual RefPointer<ImpElement> getElementById(const std::wstring& elementId);

    /// Replaces the content by the XML in a buffer, keeping all white space. The first bytes tell UTF-8, UTF-16 and
    /// UCS-4 apart, whatever the text declares; a buffer that is not little-endian is rewritten in place. The text ends
    /// at its first NUL. UTF-8 without a mark that is not well-formed as it stands is read from its first "<?xm".
    ///
    /// Returns false, after telling the error callback, when the text is refused, and throws SystemException::Win32
    /// for bytes that are no characters; the content then stays as it was. Nodes that the host holds always stay with
    /// the content that they came from.
    virtual bool parse(unsigned char* bytes, unsigned length);

    /// As `parse`, from a path or a file:, http: or https: URL, in the encoding that the text declares. White space
    /// between tags makes no nodes, but is written again. The load has ended on return, whatever `async` says.
    virtual bool load(const std::wstring& pathOrUrl, bool async);

    /// With `toString`, places the XML text in `target`; otherwise writes the file whose path `target` holds, all or
    /// nothing. Returns true: every failure throws.
    virtual bool save(RefPointer<std::wstring>& target, bool toString);

    /// Reserved: the flag is false, the text is emptied, and the callback is never called.
    virtual bool getReservedFlag();
    virtual void getReservedText(std::wstring& text);
    virtual void setAuxiliaryCallback(const AuxiliaryCallback& callback, int user);

    /// Sets the function that is told, with `user`, why a load or parse failed. Null turns the report off.
    virtual void setErrorCallback(const ErrorCallback& callback, void* user);

    /// Off at first. A validating load or parse also opens the DTDs, entities and schemas that the document names.
    virtual void setValidateOnParse(bool validates);

    /// Reserved: no effect.
    virtual void setReservedOption1(int value);
    virtual void setReservedOption2(int value);
    virtual void setReservedOption3(int value);
    virtual void setReservedOption4(int value);
    virtual void setReservedOption5(int value);
    virtual void setReservedOption6(int value);

    /// Adds the schema at a path or URL for the namespace `nSpace`, and returns whether the schemas fit together. A
    /// schema that cannot be read or accepted is reported on standard error, and its HRESULT thrown as a negative long.
    virtual bool setExternalSchemaLocation(const std::wstring& nSpace, const std::wstring& newValue);

    /// Adds the schema in a file for the namespace that it targets. False, with nothing added, when the file is
    /// missing, empty or no sound schema. Throws FileException when it cannot be read, and needs the library to be
    /// started.
    virtual bool setExternalSchemaFile(const std::wstring& path);

    /// Reserved: no effect.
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

    /// Look through the schema of `nSpace`, depth first, for an element of that local name with a default; the value is
    /// empty when there is none. Until a schema is first offered, and again after `clearExternalSchemas`, `nSpace` is
    /// first added as its own schema's location, as `setExternalSchemaLocation` does. Every offer counts, a refused one
    /// too, except a missing or empty file. Both throw a negative long for a namespace without a schema, and for a
    /// search that fails, as for a lack of memory, which is never given as the lack of a default.
    virtual bool haveDefaultValue(const std::wstring& nSpace, const std::wstring& name);
    virtual const std::wstring& getDefaultValue(const std::wstring& nSpace, const std::wstring& name,
                                                RefPointer<std::wstring>& holder);

    /// Reserved: no effect.
    virtual void setReservedText1(const std::wstring& text);
    virtual void setReservedText2(const std::wstring& text);

    /// On at first: a document with a DOCTYPE is refused.
    virtual void setProhibitDTD(const bool& prohibits);

    /// Off at first. When on, a saved file is UTF-8, has no DOCTYPE, and has a line feed before and after every element
    /// with children. If that fails, the setting turns itself off and the file is saved plainly.
    virtual void setIndentOnSave(const bool& indents);

    // The rest is the library's own; a host cannot link to it.
    ImpDocument();
    explicit ImpDocument(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    static WinDocument* castToWinDocument(const RefPointer<CommonBase>& partner);
    bool hasBackendPartner() const noexcept;

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
