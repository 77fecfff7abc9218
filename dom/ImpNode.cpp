#include "DrevanVelkor/ImpNode.h"

#include "dom/Partner.h"
#include "dom/WrapImp.h"
#include "dom/msxml/WinNode.h"
#include "platform/com/ObjectPool.h"

namespace DOM {

namespace {

/// The pattern of the tree operations, where only a missing partner reaches the host as an exception.
template <typename Operation>
std::invoke_result_t<Operation, WinNode&> OrEmpty(const RefPointer<CommonBase>& partner, Operation operation) {
    Required(partner);
    try {
        return operation(*CastPartner<WinNode>(partner));
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

void* ImpNode::operator new(std::size_t size) {
    return Platform::TakeBlock(size);
}

void ImpNode::operator delete(void* object, std::size_t size) noexcept {
    Platform::GiveBackBlock(object, size);
}

ImpNode::ImpNode() = default;

ImpNode::ImpNode(RefPointer<CommonBase> partner) : m_partner(std::move(partner)) {}

ImpNode::~ImpNode() {
    GiveUp(m_partner);
}

void ImpNode::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = std::move(partner);
}

RefPointer<CommonBase> ImpNode::getBackendPartner() const {
    return m_partner;
}

WinNode* ImpNode::castToWinNode(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinNode>(partner);
}

void ImpNode::addEventListener(std::wstring type, const RefPointer<EventListener>& listener, bool useCapture) {
    castToWinNode(m_partner)->addEventListener(std::move(type), listener, useCapture);
}

void ImpNode::removeEventListener(std::wstring type, const RefPointer<EventListener>& listener, bool useCapture) {
    castToWinNode(m_partner)->removeEventListener(std::move(type), listener, useCapture);
}

RefPointer<ImpNode> ImpNode::getParentNode() {
    return OrEmpty(m_partner, [](WinNode& node) { return wrapNode(node.getParentNode()); });
}

RefPointer<ImpNodeList> ImpNode::getChildNodes() {
    return OrEmpty(m_partner, [](WinNode& node) { return wrapImpNodeList(node.getChildNodes()); });
}

RefPointer<ImpNode> ImpNode::getFirstChild() {
    return OrEmpty(m_partner, [](WinNode& node) { return wrapNode(node.getFirstChild()); });
}

RefPointer<ImpNode> ImpNode::getLastChild() {
    return OrEmpty(m_partner, [](WinNode& node) { return wrapNode(node.getLastChild()); });
}

RefPointer<ImpNode> ImpNode::getPreviousSibling() {
    return OrEmpty(m_partner, [](WinNode& node) { return wrapNode(node.getPreviousSibling()); });
}

RefPointer<ImpNode> ImpNode::getNextSibling() {
    return OrEmpty(m_partner, [](WinNode& node) { return wrapNode(node.getNextSibling()); });
}

RefPointer<ImpDocument> ImpNode::getOwnerDocument() {
    return OrEmpty(m_partner, [](WinNode& node) { return wrapImpDocument(node.getOwnerDocument()); });
}

RefPointer<ImpNode> ImpNode::cloneNode(bool deep) {
    return OrEmpty(m_partner, [&](WinNode& node) { return wrapNode(node.cloneNode(deep)); });
}

RefPointer<ImpNamedNodeMap> ImpNode::getAttributes() {
    return OrEmpty(m_partner, [](WinNode& node) { return wrapImpNamedNodeMap(node.getAttributes()); });
}

RefPointer<ImpNode> ImpNode::insertBefore(RefPointer<ImpNode> newChild, RefPointer<ImpNode> refChild) {
    return OrEmpty(m_partner, [&](WinNode& node) {
        return wrapNode(node.insertBefore(Unwrap<WinNode>(newChild), Unwrap<WinNode>(refChild)));
    });
}

RefPointer<ImpNode> ImpNode::replaceChild(RefPointer<ImpNode> newChild, RefPointer<ImpNode> oldChild) {
    return OrEmpty(m_partner, [&](WinNode& node) {
        return wrapNode(node.replaceChild(Unwrap<WinNode>(newChild), Unwrap<WinNode>(oldChild)));
    });
}

RefPointer<ImpNode> ImpNode::removeChild(RefPointer<ImpNode> oldChild) {
    return OrEmpty(m_partner, [&](WinNode& node) { return wrapNode(node.removeChild(Unwrap<WinNode>(oldChild))); });
}

RefPointer<ImpNode> ImpNode::appendChild(RefPointer<ImpNode> newChild) {
    return OrEmpty(m_partner, [&](WinNode& node) { return wrapNode(node.appendChild(Unwrap<WinNode>(newChild))); });
}

int ImpNode::getNodeType() {
    return castToWinNode(m_partner)->getNodeType();
}

const std::wstring& ImpNode::getNodeName(RefPointer<std::wstring>& holder) {
    return castToWinNode(m_partner)->getNodeName(holder);
}

const std::wstring& ImpNode::getNodeValue(RefPointer<std::wstring>& holder) {
    return castToWinNode(m_partner)->getNodeValue(holder);
}

void ImpNode::setNodeValue(const std::wstring& value) {
    castToWinNode(m_partner)->setNodeValue(value);
}

bool ImpNode::hasChildNodes() {
    return castToWinNode(m_partner)->hasChildNodes();
}

void ImpNode::normalize() {
    castToWinNode(m_partner)->normalize();
}

bool ImpNode::isSupported(const std::wstring& feature, const std::wstring& version) {
    return castToWinNode(m_partner)->isSupported(feature, version);
}

const std::wstring& ImpNode::getNamespaceURI(RefPointer<std::wstring>& holder) {
    return castToWinNode(m_partner)->getNamespaceURI(holder);
}

const std::wstring& ImpNode::getPrefix(RefPointer<std::wstring>& holder) {
    return castToWinNode(m_partner)->getPrefix(holder);
}

void ImpNode::setPrefix(const std::wstring& prefix) {
    castToWinNode(m_partner)->setPrefix(prefix);
}

const std::wstring& ImpNode::getLocalName(RefPointer<std::wstring>& holder) {
    return castToWinNode(m_partner)->getLocalName(holder);
}

const std::wstring& ImpNode::getText(RefPointer<std::wstring>& holder) {
    return castToWinNode(m_partner)->getText(holder);
}

void ImpNode::setText(const std::wstring& text) {
    castToWinNode(m_partner)->setText(text);
}

bool ImpNode::hasNamedAttribute(const std::wstring& name) {
    return castToWinNode(m_partner)->hasNamedAttribute(name);
}

bool ImpNode::hasAttributes() {
    return castToWinNode(m_partner)->hasAttributes();
}

bool ImpNode::getAttributeAsInt(const std::wstring& name, int& value) {
    return castToWinNode(m_partner)->getAttributeAsInt(name, value);
}

RefPointer<ImpNodeList> ImpNode::selectNodes(const std::wstring& expression) {
    return OrEmpty(m_partner, [&](WinNode& node) { return wrapImpNodeList(node.selectNodes(expression)); });
}

RefPointer<ImpNode> ImpNode::selectSingleNode(const std::wstring& expression) {
    return OrEmpty(m_partner, [&](WinNode& node) { return wrapNode(node.selectSingleNode(expression)); });
}

const std::wstring& ImpNode::getXml(RefPointer<std::wstring>& holder) {
    return castToWinNode(m_partner)->getXml(holder);
}

void ImpNode::setUserValue(const int& value) {
    m_userValue = value;
}

int ImpNode::getUserValue() {
    return m_userValue;
}

}  // namespace DOM
