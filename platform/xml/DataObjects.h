// The objects of nodes that are mostly their data: texts, CDATA sections, comments and processing instructions.
#pragma once

#include "platform/xml/CharacterData.h"
#include "platform/xml/NodeObject.h"

namespace Platform::Xml {

// Serves the calls on character data by passing ranges and lengths to the functions of
// CharacterData.h, under Locked. Bases lists the interfaces to support between Interface and
// IXMLDOMCharacterData; TextObject puts IXMLDOMText there. The base class depends on the template
// parameters, so its members have to be reached through this->.
template <typename Interface, typename... Bases>
class CharacterDataObject : public NodeOfKind<Interface, Bases..., IXMLDOMCharacterData> {
public:
    explicit CharacterDataObject(xmlNode* node) : NodeOfKind<Interface, Bases..., IXMLDOMCharacterData>(node) {}

    HRESULT get_data(BSTR* data) final { return this->GetData(data); }
    HRESULT put_data(BSTR data) final { return this->SetData(data); }

    HRESULT get_length(LONG* length) final {
        return this->Locked([&] { *length = DataLength(this->GetNode()); });
    }

    HRESULT substringData(LONG offset, LONG count, BSTR* data) final {
        return this->Locked([&] { HandOut(SubstringOfData(this->GetNode(), offset, count), data); });
    }

    HRESULT appendData(BSTR data) final {
        return this->Locked([&] { AppendToData(this->GetNode(), AsView(data)); });
    }

    // An insertion is a replacement of nothing: "xy" at offset 2 turns "abcd" into "abxycd".
    HRESULT insertData(LONG offset, BSTR data) final {
        return this->Locked([&] { ReplaceInData(this->GetNode(), offset, 0, AsView(data)); });
    }

    // Replacing with empty text deletes. A count past the end is cut, so offset 1 and count 10
    // leave "a" of "abc".
    HRESULT deleteData(LONG offset, LONG count) final {
        return this->Locked([&] { ReplaceInData(this->GetNode(), offset, count, {}); });
    }

    HRESULT replaceData(LONG offset, LONG count, BSTR data) final {
        return this->Locked([&] { ReplaceInData(this->GetNode(), offset, count, AsView(data)); });
    }
};

// Adds splitting to character data. The new node takes the type of the split one, so a CDATA
// section becomes two sections.
template <typename Interface>
class TextObject final : public CharacterDataObject<Interface, IXMLDOMText> {
public:
    explicit TextObject(xmlNode* node) : CharacterDataObject<Interface, IXMLDOMText>(node) {}

    HRESULT splitText(LONG offset, IXMLDOMText** rest) override {
        return this->Locked([&] { SplitData(this->GetNode(), offset, rest); });
    }
};

// The target of an instruction is its node name. Its interface has data but no ranges, so it does
// not build on CharacterDataObject.
class InstructionObject final : public NodeOfKind<IXMLDOMProcessingInstruction> {
public:
    using NodeOfKind::NodeOfKind;

    HRESULT get_target(BSTR* target) override { return GetName(target); }
    HRESULT get_data(BSTR* data) override { return GetData(data); }
    HRESULT put_data(BSTR data) override { return SetData(data); }
};

}  // namespace Platform::Xml
