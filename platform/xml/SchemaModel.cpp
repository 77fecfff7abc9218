/*
 * Serves the schema object model as COM objects over an index of the schema documents. A caller
 * goes from the model to a collection of elements, then to an element, its type, the type's
 * content model and its particles, which are a collection again. The model owns the items, one for
 * each class and node, and they count their references on it. Collections have counts of their own
 * and hold one reference to the model.
 */
#include "platform/xml/SchemaModel.h"

#include "platform/com/ComObject.h"
#include "platform/xml/AttributeList.h"
#include "platform/xml/Failure.h"
#include "platform/xml/SchemaContent.h"

namespace Platform::Xml {
namespace {

/// Lets the model own items of every class.
struct AnyItem {
    // The model deletes its items through this base, which needs the virtual destructor.
    virtual ~AnyItem() = default;
};

class Model : public ComObject<ISchema, IDispatch> {
public:
    Model(std::shared_ptr<const SchemaSet> set, std::string_view uri)
        : m_set(std::move(set)), m_index(*m_set), m_uri(uri) {}

    HRESULT get_elements(ISchemaItemCollection** elements) override;

    const SchemaIndex& Index() const { return m_index; }

    /// The one object of that class for the node, with a new reference.
    template <typename Class>
    Class* ItemFor(const SchemaNode& node) {
        // A complex type and its content model share a node, so the key also tells the class by
        // its interface. The cast below relies on that: two classes with the same Data1 would get
        // each other's objects.
        std::unique_ptr<AnyItem>& item = m_items[{Class::iid.Data1, node.element, node.uri}];
        if (!item) {
            item = std::make_unique<Class>(*this, node);
        }
        // Counted once the item exists, so a failed allocation leaves no reference behind.
        AddRef();
        return static_cast<Class*>(item.get());
    }

private:
    // Must be declared before the index, which is built from the set and holds views into it. The
    // set is then also destroyed after the index and the items.
    std::shared_ptr<const SchemaSet> m_set;
    SchemaIndex m_index;
    std::string m_uri;
    std::map<std::tuple<DWORD, const xmlNode*, std::string_view>, std::unique_ptr<AnyItem>> m_items;
};

/// As it stands, a wildcard or a type that is not complex.
template <typename Interface, typename... Bases>
class Item : public Interface, public AnyItem {
public:
    Item(Model& model, const SchemaNode& node) : m_model(model), m_node(node) {}

    HRESULT QueryInterface(const IID& wanted, void** object) override {
        return HandOutInterface(
            this, FindInterface<Interface, Bases..., ISchemaItem, IDispatch, IUnknown>(this, wanted), object);
    }

    // A reference to an item is one to the model, so holding any item keeps the set and all other
    // items alive.
    ULONG AddRef() override { return m_model.AddRef(); }
    ULONG Release() override { return m_model.Release(); }

    HRESULT get_name(BSTR* name) override {
        return Answer([&] { HandOut(Trimmed(Attribute("name")), name); });
    }

protected:
    std::string Attribute(std::string_view name) const {
        // The node is empty for a type that is not complex, whose attributes then read as empty
        // strings.
        return m_node ? AttributeValue(m_node.element, name).value_or("") : "";
    }

    Model& m_model;
    const SchemaNode m_node;
};

class Collection : public ComObject<ISchemaItemCollection, IDispatch> {
public:
    Collection(Model& model, std::vector<SchemaNode> nodes) : m_model(model), m_nodes(std::move(nodes)) {
        // Keeps m_model valid after the caller has released the model; the destructor gives the
        // reference back.
        m_model.AddRef();
    }

    ~Collection() override { m_model.Release(); }

    HRESULT get_item(LONG index, ISchemaItem** item) override;

    HRESULT get_length(LONG* length) override {
        return Answer([&] { *length = static_cast<LONG>(m_nodes.size()); });
    }

private:
    Model& m_model;
    std::vector<SchemaNode> m_nodes;
};

/// Stands either for a group of its own, or for all the content of a complex type.
class ModelGroup : public Item<ISchemaModelGroup> {
public:
    using Item::Item;

    HRESULT get_name(BSTR* name) override {
        // The node may be that of a complex type, whose name must not appear as the group's.
        return Answer([&] { HandOut(std::string_view(), name); });
    }

    HRESULT get_particles(ISchemaItemCollection** particles) override {
        return Answer([&] { *particles = new Collection(m_model, ParticlesOf(m_model.Index(), m_node)); });
    }
};

class ComplexType : public Item<ISchemaComplexType, ISchemaType> {
public:
    using Item::Item;

    HRESULT get_contentType(SCHEMACONTENTTYPE* type) override {
        return Answer([&] { *type = ContentTypeOf(m_model.Index(), m_node); });
    }

    HRESULT get_contentModel(ISchemaModelGroup** model) override {
        // A type without particles, such as one with attributes alone, gives null and S_FALSE.
        return Answer([&] {
            *model = ParticlesOf(m_model.Index(), m_node).empty() ? nullptr : m_model.ItemFor<ModelGroup>(m_node);
            return *model != nullptr ? S_OK : S_FALSE;
        });
    }
};

class Element : public Item<ISchemaElement> {
public:
    using Item::Item;

    HRESULT get_defaultValue(BSTR* value) override {
        return Answer([&] { HandOut(Attribute("default"), value); });
    }

    HRESULT get_type(ISchemaType** type) override {
        return Answer([&] {
            // All types that are not complex share one item, which has an empty node and so an
            // empty name.
            const SchemaNode complex = ComplexTypeOf(m_model.Index(), m_node);
            *type = complex ? static_cast<ISchemaType*>(m_model.ItemFor<ComplexType>(complex))
                            : m_model.ItemFor<Item<ISchemaType>>({});
        });
    }
};

HRESULT Model::get_elements(ISchemaItemCollection** elements) {
    return Answer([&] { *elements = new Collection(*this, m_index.GlobalElements(m_uri)); });
}

HRESULT Collection::get_item(LONG index, ISchemaItem** item) {
    return Answer([&] {
        Require(index >= 0 && static_cast<std::size_t>(index) < m_nodes.size(), "there is no such item");
        const SchemaNode& node = m_nodes[index];
        if (node.Is("element")) {
            // A reference gives the same object as the global element that it names, with that
            // one's name, default and type. If nothing is found, it stands for itself.
            const SchemaNode referred = m_model.Index().Resolve(node, "ref", "element");
            *item = m_model.ItemFor<Element>(referred ? referred : node);
        } else if (node.Is("any")) {
            *item = m_model.ItemFor<Item<ISchemaItem>>(node);
        } else {
            *item = m_model.ItemFor<ModelGroup>(node);
        }
    });
}

}  // namespace

ISchema* MakeSchemaModel(std::shared_ptr<const SchemaSet> set, std::string_view uri) {
    return new Model(std::move(set), uri);
}

}  // namespace Platform::Xml
