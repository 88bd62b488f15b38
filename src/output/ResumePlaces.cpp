/*
 * Formats the short text pieces of a résumé: places, job date ranges, phone numbers and the
 * contact header's lines. Places and the contact header drop blank parts through JoinedParts, so
 * missing fields leave no stray commas.
 */
#include "output/ResumePlaces.h"

#include "document/ContactInfo.h"
#include "document/ExperienceSection.h"
#include "product/Strings.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace
{
QString StateOf(const QString& strState)
{
    const QString strTrimmed = strState.trimmed();
    // The no-selection text counts as no state.
    return strTrimmed == LoadText(EText::NoSelection) ? QString() : strTrimmed;
}

bool IsOwnCountry(const QString& strCountry)
{
    static const QStringList unitedStates = {u"United States"_s, u"United States of America"_s,
                                             u"USA"_s,           u"US"_s,
                                             u"U.S."_s,          u"U.S.A."_s};
    for (const QString& strName : unitedStates)
        if (strCountry.compare(strName, Qt::CaseInsensitive) == 0)
            return true;
    // Besides the fixed United States spellings, the name of the system locale's territory counts
    // as the person's own country. AnyTerritory matches nothing.
    const QLocale::Territory territory = QLocale::system().territory();
    return territory != QLocale::AnyTerritory &&
           strCountry.compare(QLocale::territoryToString(territory), Qt::CaseInsensitive) == 0;
}

QString MonthAndYear(const QString& strMonth, const QString& strYear)
{
    // The outer trim drops the space when one side is empty: month "" and year "2019" give "2019".
    return (strMonth.trimmed() + u' ' + strYear.trimmed()).trimmed();
}

QString Phone(const QString& strType, const QString& str1, const QString& str2, const QString& str3)
{
    // Only when all three parts are blank is there no line. Otherwise the parts fill the pattern,
    // so "614", "555" and "0134" give "(614) 555-0134".
    if (str1.trimmed().isEmpty() && str2.trimmed().isEmpty() && str3.trimmed().isEmpty())
        return QString();
    const QString strNumber = u"(%1) %2-%3"_s.arg(str1.trimmed(), str2.trimmed(), str3.trimmed());
    return strType.trimmed().isEmpty() ? strNumber : strType.trimmed() + u": "_s + strNumber;
}
} // namespace

QString JoinedParts(const QStringList& parts)
{
    QStringList kept;
    for (const QString& strPart : parts)
        if (!strPart.trimmed().isEmpty())
            kept.append(strPart.trimmed());
    return kept.join(u", "_s);
}

QString PlaceOf(const QString& strCity, const QString& strState, const QString& strCountry)
{
    // The country is checked trimmed but passed on as given, and JoinedParts trims it afterwards.
    const QString strCountryShown = IsOwnCountry(strCountry.trimmed()) ? QString() : strCountry;
    return JoinedParts({strCity, StateOf(strState), strCountryShown});
}

QString JobDates(const CExperienceItem& job)
{
    const QString strStart = MonthAndYear(job.StartDateMonth, job.StartDateYear);
    const QString strEnd =
        job.Current ? u"Present"_s : MonthAndYear(job.EndDateMonth, job.EndDateYear);
    // When one side is empty, no dash is added; when both are empty, the result is empty.
    if (strStart.isEmpty() || strEnd.isEmpty())
        return strStart + strEnd;
    return strStart + u" – "_s + strEnd;
}

QStringList ContactDetailLines(const CContactInfo& contact)
{
    QStringList lines;
    const QString strCityState = JoinedParts({contact.City, StateOf(contact.State)});
    // The ZIP follows the city and state after a space rather than a comma, and the trim removes
    // that space when either side is empty.
    const QString strAddress = (strCityState + u' ' + contact.Zip.trimmed()).trimmed();
    for (const QString& strLine :
         {strAddress, Phone(contact.PhoneType, contact.Phone1, contact.Phone2, contact.Phone3),
          Phone(contact.AltPhoneType, contact.AltPhone1, contact.AltPhone2, contact.AltPhone3)})
        if (!strLine.isEmpty())
            lines.append(strLine);
    return lines;
}
