#include "Conversions.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace modUsefulFunctions {

int toInteger(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

int cInt(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // A number too large for a Double comes back as infinity, marked failed.
    return ok || std::isinf(value) ? toInteger(value) : 0;
}
} // namespace modUsefulFunctions
