// What makes a stream operator behave as those of the standard library do.
#pragma once

#include <ios>

/// Sets `bit` without throwing, and returns whether the stream's exception mask asks for an exception for it.
inline bool SetStateQuietly(std::ios& stream, std::ios::iostate bit) {
    try {
        stream.setstate(bit);
    } catch (const std::ios::failure&) {
        // The exception that the caller is handling says more than this one.
    }
    return (stream.exceptions() & bit) != 0;
}

/// Runs `transfer` under the stream's sentry, restores the format flags, and sets the state that it returns. An
/// exception becomes a state bit, and passes on only when the stream's mask has that bit.
template <typename Stream, typename Transfer>
Stream& FormattedIo(Stream& stream, Transfer transfer) {
    const std::ios::fmtflags flags = stream.flags();
    std::ios::iostate state = std::ios::goodbit;
    try {
        if (const typename Stream::sentry sentry(stream); sentry) {
            state = transfer();
        }
    } catch (const std::ios::failure&) {
        if ((stream.exceptions() & stream.rdstate()) == std::ios::eofbit) {
            throw;
        }
        if (SetStateQuietly(stream, std::ios::failbit)) {
            stream.flags(flags);
            stream.width(0);
            throw;
        }
    } catch (...) {
        if (SetStateQuietly(stream, std::ios::badbit)) {
            throw;
        }
    }
    if (!stream.bad()) {
        stream.flags(flags);
    }
    if (state != std::ios::goodbit) {
        stream.setstate(state);
    }
    return stream;
}
