// What the tests of the object model share. It needs the public header alone.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <DrevanVelkor/DrevanVelkor.h>
#include <gmock/gmock.h>

#include "tests/support/TemporaryFolder.h"

inline constexpr int NotFound = 8;
inline constexpr int NotSupported = 9;
inline constexpr int InvalidAccess = 15;
inline constexpr auto NullPointer = static_cast<std::int32_t>(0x80004003);

using Action = std::function<void()>;

/// The code of the IDOMException or _com_error that the action throws, or 0 when it throws none.
inline int FailureOf(const Action& action) {
    try {
        action();
    } catch (const DOM::IDOMException& error) {
        return error.code;
    } catch (const _com_error& error) {
        return error.Error();
    }
    return 0;
}

/// The code and note of the IDOMException that the action throws, or "accepted" when it throws none.
inline std::string NoteOf(const Action& action) {
    try {
        action();
    } catch (const DOM::IDOMException& error) {
        return std::to_string(error.code) + ": " + error.GetNote();
    }
    return "accepted";
}

inline void ExpectEachFails(int code, const std::vector<Action>& actions) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(FailureOf(actions[i]), code) << "action " << i;
    }
}

/// The result of an operation whose last parameter is a string holder.
template <typename Object, typename Class, typename... Parameters, typename... Arguments>
std::wstring Get(const RefPointer<Object>& object, const std::wstring& (Class::*operation)(Parameters...),
                 const Arguments&... arguments) {
    const RefPointer<Class> target = object;
    if (!target) {
        return L"(no such object)";
    }
    RefPointer<std::wstring> holder;
    const std::wstring& result = (target.Get()->*operation)(arguments..., holder);
    EXPECT_EQ(&result, holder.Get());
    return result;
}

inline std::wstring Xml(const RefPointer<DOM::ImpNode>& node) {
    return Get(node, &DOM::ImpNode::getXml);
}

inline std::wstring Name(const RefPointer<DOM::ImpNode>& node) {
    return Get(node, &DOM::ImpNode::getNodeName);
}

template <typename Class>
bool IsExactly(const RefPointer<DOM::CommonBase>& holder) {
    const DOM::CommonBase* const object = holder.Get();
    return object != nullptr && typeid(*object) == typeid(Class);
}

/// A started library, and a document whose errors are collected.
class Host : public testing::Test {
protected:
    Host() {
        EXPECT_EQ(XML_CreateImplementation(&implementation), 1);
        document = NewDocument();
        document->setErrorCallback(
            [](void* user, const DOM::ParseErrorRecord* error) { static_cast<Host*>(user)->errors.push_back(*error); },
            this);
    }

    ~Host() override { XML_ReleaseImplementation(&implementation); }

    RefPointer<DOM::ImpDocument> NewDocument() const { return implementation->createDocument(L"", L"", nullptr); }

    static bool ParseInPlace(DOM::ImpDocument& into, std::string& bytes) {
        return into.parse(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()));
    }

    bool Parse(std::string bytes) const { return ParseInPlace(*document, bytes); }

    /// Parses a text that must be accepted, and returns its root.
    RefPointer<DOM::ImpElement> Given(std::string bytes) const {
        EXPECT_TRUE(Parse(std::move(bytes)));
        return Root();
    }

    RefPointer<DOM::ImpElement> Root() const { return document->getDocumentElement(); }

    /// Writes a file and returns its path.
    std::wstring File(const std::string& name, std::string_view bytes) const {
        return folder.Write(name, bytes).wstring();
    }

    bool SaveAs(const std::string& name) const {
        RefPointer<std::wstring> path(new std::wstring((folder / name).wstring()));
        return document->save(path, false);
    }

    TemporaryFolder folder;
    RefPointer<DOM::ImpDOMImplementation> implementation;
    RefPointer<DOM::ImpDocument> document;
    std::vector<DOM::ParseErrorRecord> errors;
};

/// A schema for the namespace "urn:t", which has the prefix t.
inline std::string Schema(const std::string& content) {
    return "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' xmlns:t='urn:t' targetNamespace='urn:t'>" + content +
           "</xs:schema>";
}

/// Each character as `order.size()` bytes: "21" is UTF-16LE, "1234" is UCS-4BE.
inline std::string Encode(std::u32string_view text, std::string_view order) {
    std::string bytes;
    for (const char32_t unit : text) {
        for (const char place : order) {
            bytes += static_cast<char>(unit >> (8 * (order.size() - (place - '0'))));
        }
    }
    return bytes;
}
