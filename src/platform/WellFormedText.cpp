/*
 * Sorts each UTF-16 unit into kept, replaced by U+FFFD, or dropped. The same rule both tests text
 * and rebuilds it, so IsWellFormedText is true exactly when WellFormedText would return its input
 * unchanged. A surrogate is judged by its neighbour: a high half needs a low one after it, and a
 * low half needs a high one before it.
 */
#include "platform/WellFormedText.h"

namespace
{
constexpr char16_t kReplacement = 0xFFFD;

enum class EUnit
{
    Keep,
    Replace,
    Drop,
};

// What becomes of the UTF-16 unit at nPos.
EUnit Classify(QStringView text, qsizetype nPos)
{
    const char16_t ch = text.at(nPos).unicode();
    if (QChar::isHighSurrogate(ch))
        return nPos + 1 < text.size() && text.at(nPos + 1).isLowSurrogate() ? EUnit::Keep
                                                                            : EUnit::Replace;
    if (QChar::isLowSurrogate(ch))
        return nPos > 0 && text.at(nPos - 1).isHighSurrogate() ? EUnit::Keep : EUnit::Replace;
    if (ch == 0xFFFE || ch == 0xFFFF)
        return EUnit::Replace;
    if (ch == u'\t' || ch == u'\n' || ch == u'\r')
        return EUnit::Keep;
    if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F))
        return EUnit::Drop;
    return EUnit::Keep;
}
} // namespace

bool IsWellFormedText(QStringView text)
{
    for (qsizetype nPos = 0; nPos < text.size(); ++nPos)
        if (Classify(text, nPos) != EUnit::Keep)
            return false;
    return true;
}

QString WellFormedText(const QString& strText)
{
    if (IsWellFormedText(strText))
        return strText; // the common case: no copy
    QString strClean;
    strClean.reserve(strText.size());
    for (qsizetype nPos = 0; nPos < strText.size(); ++nPos)
    {
        switch (Classify(strText, nPos))
        {
        case EUnit::Keep:
            strClean += strText.at(nPos);
            break;
        case EUnit::Replace:
            strClean += QChar(kReplacement);
            break;
        case EUnit::Drop:
            break;
        }
    }
    return strClean;
}
