/*
 * Finds the words to spell-check: CheckableWords cuts the text at whitespace into stretches,
 * AddWords drops a stretch that IsCheckable rejects, and takes the word matches from the rest,
 * with offsets into the whole text.
 */
#include "product/SpellingWords.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace
{
bool IsCheckable(QStringView stretch)
{
    if (stretch.contains(u'@') || stretch.contains(u"://") ||
        stretch.startsWith(u"www.", Qt::CaseInsensitive))
        return false;
    for (QChar ch : stretch)
        if (ch.isDigit())
            return false;
    return true;
}

void AddWords(QStringView text, qsizetype nFrom, qsizetype nTo, QList<CWordSpan>& words)
{
    const QStringView stretch = text.mid(nFrom, nTo - nFrom);
    if (!IsCheckable(stretch))
        return;
    // Letters with their combining marks; an apostrophe only between letters.
    static const QRegularExpression word(u"[\\p{L}\\p{M}]+(?:['\u2019][\\p{L}\\p{M}]+)*"_s);
    for (auto it = word.globalMatch(stretch); it.hasNext();)
    {
        const QRegularExpressionMatch match = it.next();
        // capturedStart counts from the start of the stretch, so nFrom moves it back into the
        // whole text.
        words.append({nFrom + match.capturedStart(), match.capturedLength()});
    }
}
} // namespace

QList<CWordSpan> CheckableWords(QStringView text)
{
    QList<CWordSpan> words;
    qsizetype nStart = -1;
    // The loop runs one past the end so that a stretch reaching the end is closed too; "a b" gives
    // stretches from 0 to 1 and from 2 to 3.
    for (qsizetype i = 0; i <= text.size(); ++i)
    {
        const bool bBlank = i == text.size() || text[i].isSpace();
        if (bBlank && nStart >= 0)
        {
            AddWords(text, nStart, i, words);
            nStart = -1;
        }
        else if (!bBlank && nStart < 0)
            nStart = i;
    }
    return words;
}
