/*
 * Converts names and phone numbers between whole texts and their parts. Name splitting recurses
 * once on the text after a comma. Phone splitting keeps only the digits and accepts a fixed set of
 * punctuation around them.
 */
#include "interchange/ContactParts.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

CPersonName SplitPersonName(const QString& strName)
{
    CPersonName name;
    const qsizetype nComma = strName.indexOf(u',');
    if (nComma >= 0)
    {
        name.Last = strName.first(nComma).simplified();
        QString strGiven = strName.sliced(nComma + 1);
        strGiven.replace(u',', u' '); // "Doe, John, Jr."
        const CPersonName given = SplitPersonName(strGiven);
        // After the comma come the given names: the first, then the middle.
        name.First = given.First;
        // The given part has no comma left, so the recursion stops there, and its middle and last
        // words both become the middle name: "Doe, John Q Public" gives First John, Middle "Q
        // Public", Last Doe.
        name.Middle = QStringList({given.Middle, given.Last}).join(u' ').simplified();
        return name;
    }
    const QStringList words = strName.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return name;
    name.First = words.first();
    if (words.size() > 1)
        name.Last = words.last();
    if (words.size() > 2)
        name.Middle = words.mid(1, words.size() - 2).join(u' ');
    return name;
}

QString JoinPersonName(const CPersonName& name)
{
    return QStringList({name.First, name.Middle, name.Last}).join(u' ').simplified();
}

bool SplitUsPhone(const QString& strPhone, CPhoneParts& parts)
{
    QString strDigits;
    for (const QChar ch : strPhone)
    {
        if (ch >= u'0' && ch <= u'9')
            strDigits += ch;
        else if (!(ch.isSpace() || ch == u'(' || ch == u')' || ch == u'-' || ch == u'.' ||
                   ch == u'+' || ch == u'/'))
            return false; // letters (an extension, a word) mean more than a number
    }
    // The country code is dropped only when exactly eleven digits remain: "+1 555 555 0100" gives
    // 15555550100, then 5555550100.
    if (strDigits.size() == 11 && strDigits.front() == u'1')
        strDigits.remove(0, 1);
    if (strDigits.size() != 10)
        return false;
    // Three, three and four digits: 5555550100 gives 555, 555 and 0100.
    parts = {strDigits.first(3), strDigits.sliced(3, 3), strDigits.sliced(6)};
    return true;
}

QString FormatUsPhone(const CPhoneParts& parts)
{
    if (!parts.Area.isEmpty() && !parts.Exchange.isEmpty() && !parts.Line.isEmpty())
        return u"(%1) %2-%3"_s.arg(parts.Area, parts.Exchange, parts.Line);
    QStringList present;
    for (const QString& strPart : {parts.Area, parts.Exchange, parts.Line})
        if (!strPart.trimmed().isEmpty())
            present << strPart.trimmed();
    return present.join(u'-');
}
