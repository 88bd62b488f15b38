#include "editor/ContactRequiredFields.h"

#include "document/ContactInfo.h"
#include "product/Strings.h"

bool HasRequiredContactFields(const CContactInfo& contact)
{
    const bool bStateChosen =
        !contact.State.isEmpty() && contact.State != LoadText(EText::NoSelection);
    return !contact.FirstName.isEmpty() && !contact.LastName.isEmpty() &&
           !(contact.Email.isEmpty() && contact.City.isEmpty()) && bStateChosen &&
           !(contact.Zip.isEmpty() && contact.Phone1.isEmpty()) && !contact.Phone2.isEmpty() &&
           !contact.Phone3.isEmpty();
}
