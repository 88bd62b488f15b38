/*
 * Checks a contact record against the page's rules and collects what is wrong in a CContactFaults:
 * the first field at fault, the required fields left empty, a malformed e-mail address and a
 * partial alternative phone. ContactFaultsMessage then turns those faults into the warning text,
 * naming fields by the page's own label texts.
 */
#include "editor/ContactRequiredFields.h"

#include "document/ContactInfo.h"
#include "product/Strings.h"

#include <QStringList>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace
{
// A label as the page shows it, without its colon.
QString LabelText(EText label)
{
    // Every colon is removed, not only a trailing one.
    QString strLabel = LoadText(label);
    strLabel.remove(u':');
    return strLabel.trimmed();
}

// The name of a field by the page's labels; the city, state and ZIP share
// one label that names each, and a phone's three parts share theirs.
QString FieldLabel(EContactField field)
{
    // With fewer than three comma-separated parts, value() gives an empty text for the parts
    // missing.
    const QStringList place = LabelText(EText::ContactCityStateZip).split(u", "_s);
    switch (field)
    {
    case EContactField::FirstName:
        return LabelText(EText::ContactFirstName);
    case EContactField::LastName:
        return LabelText(EText::ContactLastName);
    case EContactField::City:
        return place.value(0);
    case EContactField::State:
        return place.value(1);
    case EContactField::Zip:
        return place.value(2);
    case EContactField::Phone1:
    case EContactField::Phone2:
    case EContactField::Phone3:
        return LabelText(EText::ContactPhone);
    case EContactField::AltPhone1:
    case EContactField::AltPhone2:
    case EContactField::AltPhone3:
        return LabelText(EText::ContactAltPhone);
    case EContactField::Email:
        break;
    }
    // Reached for the e-mail address and for any value outside the listed cases.
    return LabelText(EText::ContactEmail);
}

bool IsStateChosen(const QString& strState)
{
    // An empty state and the placeholder item both count as no state chosen.
    return !strState.isEmpty() && strState != LoadText(EText::NoSelection);
}
} // namespace

bool IsWellFormedEmail(const QString& strEmail)
{
    const qsizetype nAt = strEmail.lastIndexOf(u'@');
    // Covers both no "@" at all (-1) and an "@" with nothing before it (0).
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
    // Partial means at least one alternative part is typed and at least one is left empty.
    faults.bAltPhonePartial = bAltStarted && altParts.contains(QString());

    using F = EContactField;
    // Listed in the enum's page order, so the first fault found is the first one on the page.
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
    {
        if (!bFaulty)
            continue;
        if (!faults.firstField)
            faults.firstField = field;
        // A malformed address is a fault and can be firstField, but is left out of missing; its
        // own line in the message names it instead.
        if (field != F::Email || contact.Email.isEmpty())
            faults.missing.append(field);
    }
    return faults;
}

QString ContactFaultsMessage(const CContactFaults& faults)
{
    // The required-fields sentence always opens the message, whichever faults there are.
    QStringList lines = {LoadText(EText::ContactFieldsRequired)};
    QStringList labels;
    for (const EContactField field : faults.missing)
        if (!labels.contains(FieldLabel(field)))
            labels.append(FieldLabel(field));
    if (!labels.isEmpty())
        lines.append(LoadText(EText::ContactMissingFields).arg(labels.join(u", "_s)));
    if (faults.bEmailMalformed)
        lines.append(LoadText(EText::ContactEmailMalformed));
    if (faults.bAltPhonePartial)
        lines.append(LoadText(EText::ContactAltPhonePartial));
    return lines.join(u'\n');
}
