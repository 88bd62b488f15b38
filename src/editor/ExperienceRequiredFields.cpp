/*
 * Lists a message for each required experience field left unset, in a fixed order. A text counts
 * as unset when it is empty or equals the no-selection text.
 */
#include "editor/ExperienceRequiredFields.h"

#include "product/Strings.h"

#include <QStringList>

namespace
{
bool IsUnset(const QString& strText)
{
    return strText.isEmpty() || strText == LoadText(EText::NoSelection);
}
} // namespace

QString MissingExperienceFields(const CExperienceEntries& entries)
{
    QStringList parts;
    const auto require = [&parts](bool bMissing, EText text)
    {
        if (bMissing)
            parts.append(LoadText(text));
    };
    require(entries.nStartMonth == 0 || entries.nStartYear == 0, EText::EnterStartDate);
    require(!entries.bCurrent && (entries.nEndMonth == 0 || entries.nEndYear == 0),
            EText::EnterEndDate);
    require(entries.strPosition.isEmpty(), EText::EnterPosition);
    require(entries.strCompany.isEmpty(), EText::EnterCompany);
    require(entries.strCity.isEmpty(), EText::EnterCity);
    // The state is required only when the country is the United States text. The zip only has to
    // be non-empty.
    require(entries.strCountry == LoadString(IDS_UNITED_STATES) && IsUnset(entries.strState),
            EText::EnterState);
    require(entries.strZip.isEmpty(), EText::EnterZip);
    // A country set to the no-selection text is unset, so it also makes the state check above
    // fail.
    require(IsUnset(entries.strCountry), EText::EnterCountry);
    return parts.join(u'\n');
}
