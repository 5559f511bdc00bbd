#pragma once

#include "util/Windows1252.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

// A property that must hold for every input; a failure is a finding, kept like a crash.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                     \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

namespace Fuzz {

// Bytes in a buffer of their own, so that reading one byte past them is caught.
inline QByteArray bytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Text as it arrives off the wire: every byte one Windows-1252 character.
inline QString wireText(const std::string& s)
{
    return Windows1252::decode(bytes(s));
}

inline QString wireText(FuzzedDataProvider& in, size_t maxLength = 64)
{
    return wireText(in.ConsumeRandomLengthString(maxLength));
}

} // namespace Fuzz
