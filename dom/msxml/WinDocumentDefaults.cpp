// The search through a schema for the default value of an element. A call that MSXML fails is reported and thrown as
// the schema cache's own failures are: the search cannot tell whether what it missed has a default, and "none" would be
// an answer that the host takes for the schema's.
#include <unordered_map>
#include <vector>

#include "dom/msxml/Diagnostics.h"
#include "dom/msxml/WinDocument.h"

namespace DOM {

namespace {

void Require(HRESULT result) {
    if (FAILED(result)) {
        ReportAndThrow(result, L"Error executing \"findDefaultValue(name, pItemColl, value)\"\n");
    }
}

/// Whether the item has the interface; a failure other than its lack is thrown as above.
template <typename Item, typename Interface>
bool Offers(const ComPtr<Item>& item, ComPtr<Interface>& found) {
    const HRESULT result = item.Query(found);
    if (result != E_NOINTERFACE) {
        Require(result);
    }
    return SUCCEEDED(result);
}

/// The element declarations of a schema, depth first. It keeps a stack of its own, since types can be chained to any
/// length, and enters each type once, since they can be recursive or shared.
class DeclarationWalk {
public:
    explicit DeclarationWalk(const ComPtr<ISchemaItemCollection>& items) { Push(items); }

    /// Empty at the end. A model group among the particles is skipped, with all that is in it.
    ComPtr<ISchemaElement> Next() {
        ComPtr<ISchemaElement> element;
        while (!element && !m_pending.empty()) {
            Offers(m_pending.back(), element);
            m_pending.pop_back();
        }
        return element;
    }

    /// Makes the children of the element come next, if it has element-only content.
    void Enter(ISchemaElement& element) {
        ComPtr<ISchemaType> anyType;
        ComPtr<ISchemaComplexType> type;
        Require(element.get_type(anyType.Receive()));
        if (!Offers(anyType, type) || !m_entered.emplace(type.Get(), type).second) {
            return;
        }
        SCHEMACONTENTTYPE content = SCHEMACONTENTTYPE_EMPTY;
        ComPtr<ISchemaModelGroup> model;
        Require(type->get_contentType(&content));
        Require(type->get_contentModel(model.Receive()));
        if (model && content == SCHEMACONTENTTYPE_ELEMENTONLY) {
            ComPtr<ISchemaItemCollection> particles;
            Require(model->get_particles(particles.Receive()));
            Push(particles);
        }
    }

private:
    void Push(const ComPtr<ISchemaItemCollection>& items) {
        LONG count = 0;
        Require(items->get_length(&count));
        for (LONG i = count - 1; i >= 0; --i) {
            Require(items->get_item(i, m_pending.emplace_back().Receive()));
        }
    }

    std::vector<ComPtr<ISchemaItem>> m_pending;

    /// The types are held, because only then does a type keep its address.
    std::unordered_map<ISchemaComplexType*, ComPtr<ISchemaComplexType>> m_entered;
};

bool HasName(ISchemaElement& element, const Bstr& wanted) {
    Bstr name;
    Require(element.get_name(name.Receive()));
    return VarBstrCmp(name.Get(), wanted.Get(), LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
}

}  // namespace

bool WinDocument::findDefaultValue(const std::wstring& name, const ComPtr<ISchemaItemCollection>& items, Bstr& value) {
    const Bstr wanted(name);
    DeclarationWalk walk(items);
    while (const ComPtr<ISchemaElement> element = walk.Next()) {
        if (!HasName(*element.Get(), wanted)) {
            walk.Enter(*element.Get());
        } else {
            Require(element->get_defaultValue(value.Receive()));
            if (!value.View().empty()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace DOM
