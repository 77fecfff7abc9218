#pragma once

#include "DrevanVelkor/ImpNode.h"

namespace DOM {

class WinCharacterData;

/// What texts, CDATA sections and comments share. Offsets, counts and the length are in UTF-16 units; an offset beyond
/// the data is a failure, while a count that reaches beyond it means "to the end".
class DREVAN_PUBLIC ImpCharacterData : public ImpNode {
public:
    ~ImpCharacterData() override;

    virtual const std::wstring& getData(RefPointer<std::wstring>& holder);
    virtual void setData(const std::wstring& data);
    virtual int getLength();

    /// Assigns to `result` and returns it.
    virtual std::wstring& substringData(int offset, int count, std::wstring& result);
    virtual void appendData(const std::wstring& data);
    virtual void insertData(int offset, const std::wstring& data);
    virtual void deleteData(int offset, int count);
    virtual void replaceData(int offset, int count, const std::wstring& data);

    // The rest is the library's own; a host cannot link to it.
    ImpCharacterData();
    explicit ImpCharacterData(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    static WinCharacterData* castToWinCharacterData(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
