#include "editor/ContactRequiredFields.h"

#include "document/ContactInfo.h"
#include "product/Strings.h"

#include <QStringList>
#include <utility>

namespace
{
bool IsStateChosen(const QString& strState)
{
    return !strState.isEmpty() && strState != LoadText(EText::NoSelection);
}
} // namespace

bool IsWellFormedEmail(const QString& strEmail)
{
    const qsizetype nAt = strEmail.lastIndexOf(u'@');
    if (nAt <= 0)
        return false;
    const QString strDomain = strEmail.mid(nAt + 1);
    return strDomain.contains(u'.') && !strDomain.startsWith(u'.') && !strDomain.endsWith(u'.');
}

CContactFaults FindContactFaults(const CContactInfo& contact)
{
    const QStringList altParts = {contact.AltPhone1, contact.AltPhone2, contact.AltPhone3};
    // An alternative phone with any part typed needs the others too.
    const bool bAltStarted = !altParts.join(QString()).isEmpty();
    const bool bEmailMalformed = !contact.Email.isEmpty() && !IsWellFormedEmail(contact.Email);

    CContactFaults faults;
    faults.bEmailMalformed = bEmailMalformed;
    faults.bAltPhonePartial = bAltStarted && altParts.contains(QString());

    using F = EContactField;
    const std::pair<EContactField, bool> checks[] = {
        {F::FirstName, contact.FirstName.isEmpty()},
        {F::LastName, contact.LastName.isEmpty()},
        {F::City, contact.City.isEmpty()},
        {F::State, !IsStateChosen(contact.State)},
        {F::Zip, contact.Zip.isEmpty()},
        {F::Phone1, contact.Phone1.isEmpty()},
        {F::Phone2, contact.Phone2.isEmpty()},
        {F::Phone3, contact.Phone3.isEmpty()},
        {F::AltPhone1, bAltStarted && contact.AltPhone1.isEmpty()},
        {F::AltPhone2, bAltStarted && contact.AltPhone2.isEmpty()},
        {F::AltPhone3, bAltStarted && contact.AltPhone3.isEmpty()},
        {F::Email, contact.Email.isEmpty() || bEmailMalformed},
    };
    for (const auto& [field, bFaulty] : checks)
        if (bFaulty)
        {
            faults.firstField = field;
            break;
        }
    return faults;
}

QString ContactFaultsMessage(const CContactFaults& faults)
{
    QStringList lines = {LoadText(EText::ContactFieldsRequired)};
    if (faults.bEmailMalformed)
        lines.append(LoadText(EText::ContactEmailMalformed));
    if (faults.bAltPhonePartial)
        lines.append(LoadText(EText::ContactAltPhonePartial));
    return lines.join(u'\n');
}
