#include "base/StreamReading.h"

#include <limits>
#include <string>

namespace {

using Traits = std::istream::traits_type;

// Goes to the buffer because the stream's own peek sets eofbit, after which no optional part could be looked for.
int Peek(std::istream& stream) {
    return stream.good() ? stream.rdbuf()->sgetc() : Traits::eof();
}

void Skip(std::istream& stream) {
    stream.rdbuf()->sbumpc();
}

/// Passes the value of each digit that comes next to `use`. False when there was none.
template <typename Use>
bool ReadDigits(std::istream& stream, Use use) {
    const bool found = IsDigit(Peek(stream));
    for (; IsDigit(Peek(stream)); Skip(stream)) {
        use(Peek(stream) - '0');
    }
    return found;
}

double ReadFraction(std::istream& stream) {
    // Further digits no longer fit in a double, and would make the quotient infinity by infinity.
    constexpr double LargestDivisor = 1e300;
    double digits = 0;
    double divisor = 1;
    ReadDigits(stream, [&](int digit) {
        if (divisor < LargestDivisor) {
            digits = digits * 10 + digit;
            divisor *= 10;
        }
    });
    return digits / divisor;
}

}  // namespace

bool MatchText(std::istream& stream, std::string_view text) {
    std::size_t matched = 0;
    for (; matched < text.size() && Peek(stream) == Traits::to_int_type(text[matched]); ++matched) {
        Skip(stream);
    }
    if (matched == text.size()) {
        return stream.good();
    }
    while (matched > 0) {
        stream.putback(text[--matched]);
    }
    return false;
}

bool ReadUnsigned(std::istream& stream, unsigned& value) {
    unsigned number = 0;
    bool fits = true;
    const bool found = ReadDigits(stream, [&](int digit) {
        fits = fits && number <= (std::numeric_limits<unsigned>::max() - digit) / 10;
        number = number * 10 + digit;
    });
    value = fits ? number : 0;
    return found && fits;
}

bool ReadDecimal(std::istream& stream, double& value) {
    value = 0;
    const bool hasInteger = ReadDigits(stream, [&](int digit) { value = value * 10 + digit; });
    const bool hasDot = MatchText(stream, ".");
    if (hasDot) {
        value += ReadFraction(stream);
    }
    return hasInteger || hasDot;
}

bool SkipBlanks(std::istream& stream) {
    const bool found = IsBlank(Peek(stream));
    while (IsBlank(Peek(stream))) {
        Skip(stream);
    }
    return found;
}
