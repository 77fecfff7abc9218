#include "base/RuntimeTime.h"

#include "base/BoundedText.h"
#include "platform/win32/Runtime.h"

namespace {

bool Copy(const std::tm* converted, std::tm* copy) {
    *copy = converted != nullptr ? *converted : std::tm{};
    return converted != nullptr;
}

}  // namespace

void TzsetOnce() {
    [[maybe_unused]] static const bool done = (_tzset(), true);
}

int GetDaylight() {
    TzsetOnce();
    int hasDaylight = 0;
    _get_daylight(&hasDaylight);
    return hasDaylight;
}

long GetTimezone() {
    TzsetOnce();
    long secondsWest = 0;
    _get_timezone(&secondsWest);
    return secondsWest;
}

std::tm* GmTime64(const std::int64_t* time) {
    return _gmtime64(time);
}

std::tm* LocalTime64(const std::int64_t* time) {
    return _localtime64(time);
}

bool GmTimeCopy(const std::int64_t* time, std::tm* copy) {
    return Copy(GmTime64(time), copy);
}

bool LocalTimeCopy(const std::int64_t* time, std::tm* copy) {
    return Copy(LocalTime64(time), copy);
}

char* AscTimeToBuffer(const std::tm* time, char* buffer, std::size_t size) {
    const char* const text = time != nullptr ? Platform::AscTime(time) : nullptr;
    return BoundedCopy(buffer, text != nullptr ? text : "", size);
}

char* CTimeToBuffer(const std::int64_t* time, char* buffer, std::size_t size) {
    return AscTimeToBuffer(LocalTime64(time), buffer, size);
}
