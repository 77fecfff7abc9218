#pragma once

#include <string>
#include <utility>

#include "DrevanVelkor/DrevanException.h"
#include "DrevanVelkor/FilePath.h"
#include "DrevanVelkor/RefPointer.h"
#include "DrevanVelkor/Visibility.h"

/// A failure that concerns a file or folder. Copies share the cause. Clone preserves the type, but Throw does not: it
/// throws a plain DrevanException, without path and cause.
class DREVAN_PUBLIC FileException : public DrevanException {
public:
    /// For the library only.
    FileException(const DrevanText& text, FilePath path, RefPointer<DrevanException> cause)
        : DrevanException(text), m_path(std::move(path)), m_cause(std::move(cause)) {}

    /// Takes its code, message and note from `base`.
    FileException(const DrevanException& base, FilePath path, RefPointer<DrevanException> cause)
        : DrevanException(base), m_path(std::move(path)), m_cause(std::move(cause)) {}

    FileException* Clone() const override { return new FileException(*this); }

    FileException& SetNote(const std::string& note) override {
        DrevanException::SetNote(note);
        return *this;
    }

    virtual FilePath GetPath() const { return m_path; }

    /// The exception behind this one, or null. It lives as long as this exception or a copy of it.
    virtual DrevanException* GetCause() const { return m_cause.Get(); }

private:
    FilePath m_path;
    RefPointer<DrevanException> m_cause;
};
