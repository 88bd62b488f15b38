#pragma once

#include <QList>
#include <QStringView>

// Where a word lies in a text, in UTF-16 units.
struct CWordSpan
{
    qsizetype nStart = 0;
    qsizetype nLength = 0;

    bool operator==(const CWordSpan&) const = default;
};

// The words of a text that spell checking judges: runs of letters, with
// apostrophes inside ("don't"). Whole blank-separated stretches that hold a
// digit, an e-mail address or a web address are left alone, since no
// dictionary knows part numbers, user names or host names.
QList<CWordSpan> CheckableWords(QStringView text);
