#pragma once

#include <QString>
#include <QStringView>

// Text every output format can carry. A lone half of a surrogate pair (and
// the non-characters U+FFFE and U+FFFF) is no character at all: it becomes
// U+FFFD, the replacement character, so that readers see where something was.
// Control characters other than tab, line feed and carriage return (ESC, BEL,
// NUL, DEL and the C1 range) are dropped: XML cannot hold most of them, and
// in a text file they would reach the reader's terminal or printer.
QString WellFormedText(const QString& strText);

// Whether WellFormedText would leave strText as it is.
bool IsWellFormedText(QStringView text);
