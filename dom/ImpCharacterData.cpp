/*
 * Forwards character data calls to a WinCharacterData partner, cast anew on each call, so a
 * partner replaced by setBackendPartner is used at once. Offsets and counts are passed on
 * unchanged, which leaves the treatment of ranges to the partner.
 */
#include "DrevanVelkor/ImpCharacterData.h"

#include "dom/Partner.h"
#include "dom/msxml/WinCharacterData.h"

namespace DOM {

ImpCharacterData::ImpCharacterData() = default;

// Share uses the partner before the member moves it away, as bases are initialized before members.
ImpCharacterData::ImpCharacterData(RefPointer<CommonBase> partner)
    : ImpNode(Share(partner)), m_partner(std::move(partner)) {}

ImpCharacterData::~ImpCharacterData() {
    GiveUp(m_partner);
}

void ImpCharacterData::setBackendPartner(RefPointer<CommonBase> partner) {
    // The member takes a copy and the base the original; leaving out either would let the two name
    // different partners.
    m_partner = partner;
    ImpNode::setBackendPartner(std::move(partner));
}

WinCharacterData* ImpCharacterData::castToWinCharacterData(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinCharacterData>(partner);
}

const std::wstring& ImpCharacterData::getData(RefPointer<std::wstring>& holder) {
    return castToWinCharacterData(m_partner)->getData(holder);
}

void ImpCharacterData::setData(const std::wstring& data) {
    castToWinCharacterData(m_partner)->setData(data);
}

int ImpCharacterData::getLength() {
    return castToWinCharacterData(m_partner)->getLength();
}

// The caller's string is handed on for the result, and the reference returned is the one the
// partner gives.
std::wstring& ImpCharacterData::substringData(int offset, int count, std::wstring& result) {
    return castToWinCharacterData(m_partner)->substringData(offset, count, result);
}

void ImpCharacterData::appendData(const std::wstring& data) {
    castToWinCharacterData(m_partner)->appendData(data);
}

void ImpCharacterData::insertData(int offset, const std::wstring& data) {
    castToWinCharacterData(m_partner)->insertData(offset, data);
}

void ImpCharacterData::deleteData(int offset, int count) {
    castToWinCharacterData(m_partner)->deleteData(offset, count);
}

void ImpCharacterData::replaceData(int offset, int count, const std::wstring& data) {
    castToWinCharacterData(m_partner)->replaceData(offset, count, data);
}

}  // namespace DOM
