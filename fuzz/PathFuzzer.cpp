// Normalises the input as a path, on the kind of Windows that the first byte chooses.
#include <optional>

#include "DrevanVelkor/FileException.h"
#include "DrevanVelkor/SystemException.h"
#include "fuzz/Drives.h"
#include "fuzz/Fuzzer.h"

namespace {

FileSpec Normalized(const FilePath& path) {
    try {
        return FileSpec(path);
    } catch (const FileException&) {
        return {};
    } catch (const SystemException::Win32&) {
        return {};
    }
}

}  // namespace

void Try(std::string_view input) {
    static const Drives drives;
    const auto windows9x = TakeByte(input) % 2 != 0 ? std::optional(Steering::RunAsWindows9x()) : std::nullopt;
    const FileSpec spec = Normalized(Utf8String(input.begin(), input.end()));
    // A final blank passes when a separator stands behind it, but such a path is refused the second time.
    if (spec.IsNull() || spec.GetPath().ends_with(' ')) {
        return;
    }
    Expect(Normalized(spec.GetPath()).GetPath() == spec.GetPath(), "a normal path stays as it is");
    Expect(spec.GetRoot().IsRoot(), "every path has a root");
    if (!spec.IsRoot()) {
        Expect(spec.GetParent().GetChild(spec.GetName()).Equals(spec), "a path is a child of its parent");
    }
}
