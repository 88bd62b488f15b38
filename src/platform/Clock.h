#pragma once

#include <QDateTime>

// The program's clock: the local date and time now. Whatever depends on the
// date (the years a list offers, the time stamp of a file name) asks here, so
// that a test can fix the time.
QDateTime CurrentDateTime();

// Fixes the time CurrentDateTime gives; an invalid time goes back to the real
// clock. For tests.
void SetFixedDateTime(const QDateTime& time);
