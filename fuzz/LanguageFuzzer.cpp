// Reads the input as a language file.
#include "base/LanguageFile.h"
#include "fuzz/Fuzzer.h"
#include "tests/support/TemporaryFolder.h"

void Try(std::string_view input) {
    // Static, so that all runs share one folder.
    static const TemporaryFolder folder;
    const std::optional<Translations> translations = ReadLanguageFile(folder.Write("language.txt", input).wstring());
    // Must come first: Expect aborts on an empty optional, which the next check would otherwise
    // dereference.
    Expect(translations.has_value(), "a readable file is never refused");
    Expect(!translations->contains(0), "no text has the code 0");
}
