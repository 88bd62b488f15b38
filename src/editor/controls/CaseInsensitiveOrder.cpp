#include "editor/controls/CaseInsensitiveOrder.h"

#include <algorithm>
#include <iterator>

bool CCaseInsensitiveOrder::Less(const QString& strLeft, const QString& strRight)
{
    return QString::compare(strLeft, strRight, Qt::CaseInsensitive) < 0;
}

void CCaseInsensitiveOrder::Sort(QStringList& items)
{
    std::stable_sort(items.begin(), items.end(), &CCaseInsensitiveOrder::Less);
}

QStringList CCaseInsensitiveOrder::Merge(const QStringList& sortedFirst,
                                         const QStringList& sortedSecond)
{
    QStringList merged;
    merged.reserve(sortedFirst.size() + sortedSecond.size());
    // std::merge takes from the first range while the second is not less,
    // which is what keeps the earlier items ahead of equal newcomers.
    std::merge(sortedFirst.cbegin(), sortedFirst.cend(), sortedSecond.cbegin(), sortedSecond.cend(),
               std::back_inserter(merged), &CCaseInsensitiveOrder::Less);
    return merged;
}
