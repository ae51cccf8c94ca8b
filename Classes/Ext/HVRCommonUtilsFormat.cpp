#include <sys/time.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRStaticTables.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

// Time stamps, durations and numbers as text.

using namespace engine;

namespace {

// The pattern's text for fields of years 1000 to 9999 when it holds no conversion but %Y, %m, %d,
// %H, %M and %S (what strftime writes for them: the year's four digits, the others' two); false
// for any other pattern or year, which strftime writes.
bool formatNumericFields(const struct tm& fields, const char* pattern, std::string& out) {
    const int year = fields.tm_year + 1900;
    if (year < 1000 || year > 9999) return false;
    char buffer[100];
    size_t length = 0;
    auto two = [&](int value) {
        buffer[length++] = static_cast<char>('0' + value / 10 % 10);
        buffer[length++] = static_cast<char>('0' + value % 10);
    };
    for (const char* p = pattern; *p; ++p) {
        if (length + 4 > sizeof buffer) return false;
        if (*p != '%') {
            buffer[length++] = *p;
            continue;
        }
        switch (*++p) {
            case 'Y': two(year / 100); two(year % 100); break;
            case 'm': two(fields.tm_mon + 1); break;
            case 'd': two(fields.tm_mday); break;
            case 'H': two(fields.tm_hour); break;
            case 'M': two(fields.tm_min); break;
            case 'S': two(fields.tm_sec); break;
            default: return false;
        }
    }
    out.assign(buffer, length);
    return true;
}

std::string formatTime(int32_t timeStamp, bool utc, const char* pattern) {
    time_t seconds = timeStamp;
    struct tm fields {};
    if (!(utc ? gmtime_r(&seconds, &fields) : localtime_r(&seconds, &fields))) return "";
    std::string text;
    if (formatNumericFields(fields, pattern, text)) return text;
    char buffer[100];
    size_t length = std::strftime(buffer, sizeof(buffer), pattern, &fields);
    return std::string(buffer, length);
}

std::string formatList(const char* pattern, va_list arguments) {
    va_list measuring;
    va_copy(measuring, arguments);
    int length = std::vsnprintf(nullptr, 0, pattern, measuring);
    va_end(measuring);
    if (length < 0) return "";
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

// The decimal text of x toward zero, clamped to the 64-bit range.
std::string truncatedDecimal(double x) {
    if (std::isnan(x)) return "0";
    long long whole;
    if (x >= 9.2e18)
        whole = INT64_MAX;
    else if (x <= -9.2e18)
        whole = INT64_MIN;
    else
        whole = static_cast<long long>(x);
    return std::to_string(whole);
}

}  // namespace

std::string HVRCommonUtils::timeStampToUTCDate(const int32_t& t) { return formatTime(t, true, "%Y-%m-%d  %H:%M:%S"); }

std::string HVRCommonUtils::timeStampToUTCHSM(const int32_t& t) { return formatTime(t, true, "%H:%M:%S"); }

std::string HVRCommonUtils::timeStampToDate(const int32_t& t) { return formatTime(t, false, "%Y-%m-%d  %H:%M:%S"); }

std::string HVRCommonUtils::timeStampToHMS(const int32_t& t) { return formatTime(t, false, "%H:%M:%S"); }

std::string HVRCommonUtils::timeStampToDHM(const int32_t& t) { return formatTime(t, false, "%Y-%m-%d  %H:%M"); }

std::string HVRCommonUtils::timeStampToYMD(const int32_t& t) { return formatTime(t, false, "%Y-%m-%d"); }

std::string HVRCommonUtils::timeStampToHour(const int32_t& t) { return formatTime(t, false, "%H:%M"); }

std::string HVRCommonUtils::timeStampToMD(const int32_t& t) { return formatTime(t, false, "%m-%d"); }

int32_t HVRCommonUtils::UTCDataToTimeStamp(const std::string& text) {
    struct tm fields {};
    strptime(text.c_str(), "%Y-%m-%d-%H-%M-%S", &fields);
    // Let the zone rules decide whether summer time applies on that date.
    fields.tm_isdst = -1;
    return static_cast<int32_t>(std::mktime(&fields));
}

uint64_t HVRCommonUtils::getCurrTime() {
    struct timeval now {};
    gettimeofday(&now, nullptr);
    return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_usec) / 1000;
}

int HVRCommonUtils::localHour() {
    const std::time_t now = static_cast<std::time_t>(HVRClock::deviceSeconds());
    std::tm local{};
    if (!localtime_r(&now, &local)) return 12;
    return local.tm_hour;
}

std::string HVRCommonUtils::changeTimeAddUnit(int seconds) {
    const int days = seconds / 86400;
    if (days >= 1) return format("%d%s", days, HVRRecordHelpers::text("105592").c_str());
    const int hours = (seconds / 3600) % 24;
    int minutes = (seconds / 60) % 60;
    if (hours < 1) {
        if (minutes < 1) minutes = 1;
        return format("%d%s", minutes, HVRRecordHelpers::text("105590").c_str());
    }
    const std::string hourWord = HVRRecordHelpers::text("105591");
    if (minutes > 0)
        return format("%d%s:%d%s", hours, hourWord.c_str(), minutes, HVRRecordHelpers::text("105590").c_str());
    return format("%d%s", hours, hourWord.c_str());
}

std::string HVRCommonUtils::timeLeftToCountDown(int seconds, const std::string& separator) {
    if (seconds < 0) seconds = 0;
    const std::string& s = separator;
    return format("%02d%s%02d%s%02d", seconds / 3600, s.c_str(), (seconds / 60) % 60, s.c_str(), seconds % 60);
}

std::string HVRCommonUtils::getResourceStr(int64_t amount) {
    std::string digits = std::to_string(amount < 0 ? 0 : amount);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

const char* HVRCommonUtils::ITOA_K(int value) { return ITOA_K(static_cast<double>(value)); }

const char* HVRCommonUtils::ITOA_K(double value) {
    // The suffix tables end at index 6; larger values keep that suffix.
    const int last = static_cast<int>(HVRStaticTables::kMagnitudeSuffixCount) - 1;
    if (HVRGlobalData::shared()->publishRegion == "common") {
        if (value >= 10000) {
            int j = 0;
            while (value / 10000 >= 1 && j < last) {
                value /= 10000;
                ++j;
            }
            return String::createWithFormat("%.1f%s", value, HVRStaticTables::kMagnitudeSuffixesCommon[j])->getCString();
        }
    } else if (value >= 1000) {
        int i = 0;
        while (value / 1000 >= 1 && i < last) {
            value /= 1000;
            ++i;
        }
        return String::createWithFormat("%.1f%c", value, HVRStaticTables::kMagnitudeSuffixes[i])->getCString();
    }
    return String::create(truncatedDecimal(value))->getCString();
}

const char* HVRCommonUtils::itoa(int n) {
    // Map nodes never move, so each text stays where it was first put.
    static std::map<int, std::string> cache;
    auto it = cache.find(n);
    if (it == cache.end()) it = cache.emplace(n, std::to_string(n)).first;
    return it->second.c_str();
}

std::string HVRCommonUtils::format(const char* pattern, ...) {
    if (!pattern) return "";
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string& HVRCommonUtils::format(std::string& text, const char* pattern, ...) {
    if (!pattern) return text;
    va_list arguments;
    va_start(arguments, pattern);
    text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

bool HVRCommonUtils::formatFrameName(const std::string& pattern, const std::string& text, int number,
                                     std::string& name) {
    name.clear();
    if (pattern.size() > 127) return false;
    std::string out;
    int texts = 0;
    int integers = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (++i >= pattern.size()) return false;
        if (pattern[i] == '%') {
            out += '%';
            continue;
        }
        if (pattern[i] == 's') {
            if (++texts > 1) return false;
            out += text;
            continue;
        }
        std::string conversion = "%";
        while (i < pattern.size() && std::strchr("-+ 0#", pattern[i]) && conversion.size() < 6) conversion += pattern[i++];
        size_t digits = 0;
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
            if (++digits > 2) return false;
            conversion += pattern[i++];
        }
        if (i >= pattern.size() || (pattern[i] != 'd' && pattern[i] != 'i')) return false;
        if (++integers > 1) return false;
        conversion += 'd';
        char buffer[128];
        int length = std::snprintf(buffer, sizeof(buffer), conversion.c_str(), number);
        if (length < 0 || static_cast<size_t>(length) >= sizeof(buffer)) return false;
        out.append(buffer, static_cast<size_t>(length));
    }
    if (integers != 1) return false;
    name = std::move(out);
    return true;
}

std::string HVRCommonUtils::getRomannum(int n) {
    static const char* const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    if (n < 1 || n > 10) return "";
    return numerals[n - 1];
}
