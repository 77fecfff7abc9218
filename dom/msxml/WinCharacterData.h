/*
 * Declares the text operations that wrappers such as WinComment inherit by passing their character
 * data interface to the constructor.
 */
#pragma once

#include "dom/msxml/WinNode.h"

namespace DOM {

class WinCharacterData : public WinNode {
public:
    WinCharacterData() = default;
    explicit WinCharacterData(ComPtr<IXMLDOMCharacterData> characters, ComPtr<IXMLDOMNode> node = {});

    virtual const std::wstring& getData(RefPointer<std::wstring>& holder);
    virtual void setData(const std::wstring& data);
    // Counted in UTF-16 units, as offsets are, so a character that needs a surrogate pair adds 2.
    virtual int getLength();
    virtual std::wstring& substringData(int offset, int count, std::wstring& result);
    virtual void appendData(const std::wstring& data);
    virtual void insertData(int offset, const std::wstring& data);
    virtual void deleteData(int offset, int count);
    virtual void replaceData(int offset, int count, const std::wstring& data);

private:
    ComPtr<IXMLDOMCharacterData> m_characters;
};

}  // namespace DOM
