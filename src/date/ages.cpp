// Ages and differences: whole units between two timestamps with their NULL and
// threshold variants, working days, and the real-valued difference.
#include "date/ages.h"

#include "date/calendar.h"

namespace talvo {

long double intern_zeitdifferenz(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q, const char* unit)
{
    if (unit[0] == '\0' || unit[1] != '\0') return 0;
    const std::tm tp = decode(p);
    const std::tm tq = decode(q);
    const long double days = static_cast<long double>(intern_dtime(tp)) - intern_dtime(tq);
    const long double secs = static_cast<long double>(seconds_of_day(tp)) - seconds_of_day(tq);
    switch (unit[0]) {
    case 'h': return days * 24 + secs / 3600;
    case 'm': return days * 1440 + secs / 60;
    case 's': return days * 86400 + secs;
    case 't': return days + secs / 86400;
    default: return 0;
    }
}

}  // namespace talvo
