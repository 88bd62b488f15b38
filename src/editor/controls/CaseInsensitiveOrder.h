#pragma once

#include <QString>
#include <QStringList>

// The order of a sorted item list: alphabetical, ignoring case; items that
// compare equal keep the order in which they were added.
class CCaseInsensitiveOrder
{
public:
    static bool Less(const QString& strLeft, const QString& strRight);
    // Sorts in place, keeping equal items in their given order.
    static void Sort(QStringList& items);
    // Merges two sorted lists in one pass; of equal items, those of
    // sortedFirst come first.
    static QStringList Merge(const QStringList& sortedFirst, const QStringList& sortedSecond);
};
