/*
 * Reads and edits a node's data by converting the stored UTF-8 to UTF-16, cutting there and
 * converting the result back. Ranges pass through DataWithRange, which checks them before anything
 * is changed.
 */
#include "platform/xml/CharacterData.h"

#include "platform/win32/Unicode.h"
#include "platform/xml/Handle.h"
#include "platform/xml/TreeEdits.h"

namespace Platform::Xml {
namespace {

std::wstring DataWithRange(const xmlNode* node, LONG offset, LONG count) {
    std::wstring data = ToWide(AsView(node->content));
    // Only the offset is compared with the length, because substr and replace cut an excessive
    // count themselves. For "abc", offset 3 is allowed and yields nothing, while 4 fails.
    Require(offset >= 0 && count >= 0 && static_cast<std::size_t>(offset) <= data.size(),
            "the range is outside the data");
    return data;
}

}  // namespace

LONG DataLength(const xmlNode* node) {
    return static_cast<LONG>(MeasureAsWide(AsView(node->content)).length);
}

std::wstring SubstringOfData(const xmlNode* node, LONG offset, LONG count) {
    return DataWithRange(node, offset, count).substr(offset, count);
}

void AppendToData(xmlNode* node, std::wstring_view text) {
    SetData(node, AsChars(node->content) + ToXmlText(text));
}

void ReplaceInData(xmlNode* node, LONG offset, LONG count, std::wstring_view text) {
    SetData(node, ToXmlText(DataWithRange(node, offset, count).replace(offset, count, text)));
}

void SplitData(xmlNode* node, LONG offset, IXMLDOMText** rest) {
    const std::wstring data = DataWithRange(node, offset, 0);
    const std::string head = ToXmlText(std::wstring_view(data).substr(0, offset));
    // The tail is cut from the stored bytes, so the offset has to be turned into a UTF-8 length:
    // splitting "a€b" at 2 gives a head of 4 bytes.
    NodePtr made = MakeDataNode(DocumentOf(node), node->type, AsView(node->content).substr(head.size()));
    xmlNode* const tail = made.get();
    ComPtr<IXMLDOMText> result;
    // The object is obtained while the tree is still untouched, so a failure here leaves the
    // node's data whole.
    HandOut(std::move(made), result.Receive());
    SplitText(node, head, tail);
    *rest = result.Detach();
}

}  // namespace Platform::Xml
