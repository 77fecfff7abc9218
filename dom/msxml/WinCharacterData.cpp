/*
 * Forwards the reading and editing of text to one MSXML object and keeps no copy, with offsets and
 * counts passed on unchecked for MSXML to judge.
 */
#include "dom/msxml/WinCharacterData.h"

#include "dom/msxml/Calls.h"

namespace DOM {

WinCharacterData::WinCharacterData(ComPtr<IXMLDOMCharacterData> characters, ComPtr<IXMLDOMNode> node)
    : WinNode(characters, std::move(node)), m_characters(std::move(characters)) {}

const std::wstring& WinCharacterData::getData(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_characters, &IXMLDOMCharacterData::get_data), holder);
}

void WinCharacterData::setData(const std::wstring& data) {
    Call(m_characters, &IXMLDOMCharacterData::put_data, data);
}

int WinCharacterData::getLength() {
    return Ask(m_characters, &IXMLDOMCharacterData::get_length);
}

// The characters are copied into result while the temporary string still lives, which is until the
// end of the statement; the returned reference is to the caller's own string.
std::wstring& WinCharacterData::substringData(int offset, int count, std::wstring& result) {
    return result.assign(Ask(m_characters, &IXMLDOMCharacterData::substringData, offset, count).View());
}

void WinCharacterData::appendData(const std::wstring& data) {
    Call(m_characters, &IXMLDOMCharacterData::appendData, data);
}

void WinCharacterData::insertData(int offset, const std::wstring& data) {
    Call(m_characters, &IXMLDOMCharacterData::insertData, offset, data);
}

void WinCharacterData::deleteData(int offset, int count) {
    Call(m_characters, &IXMLDOMCharacterData::deleteData, offset, count);
}

// On "hello", offset 1, count 3 and data "ey" replace "ell" and leave "heyo".
void WinCharacterData::replaceData(int offset, int count, const std::wstring& data) {
    Call(m_characters, &IXMLDOMCharacterData::replaceData, offset, count, data);
}

}  // namespace DOM
