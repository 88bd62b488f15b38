/*
 * Answers the fixed time while one is valid, otherwise the real local clock.
 */
#include "platform/Clock.h"

namespace
{
QDateTime g_fixedTime;
} // namespace

QDateTime CurrentDateTime()
{
    return g_fixedTime.isValid() ? g_fixedTime : QDateTime::currentDateTime();
}

void SetFixedDateTime(const QDateTime& time)
{
    g_fixedTime = time;
}
