// The data of a text, a CDATA section or a comment, addressed in UTF-16 units. An offset beyond the data fails; a count
// beyond it means up to the end. An edit that would leave half a surrogate pair fails.
#pragma once

#include <string>
#include <string_view>

#include "platform/xml/Msxml.h"
#include "platform/xml/Node.h"

namespace Platform::Xml {

LONG DataLength(const xmlNode* node);
std::wstring SubstringOfData(const xmlNode* node, LONG offset, LONG count);
void AppendToData(xmlNode* node, std::wstring_view text);
void ReplaceInData(xmlNode* node, LONG offset, LONG count, std::wstring_view text);
void SplitData(xmlNode* node, LONG offset, IXMLDOMText** rest);

}  // namespace Platform::Xml
