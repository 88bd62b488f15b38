#pragma once

#include <QString>
#include <QStringView>

// The states of the United States and the District of Columbia, the places
// the contact page and the dialogs give a state code for.

// The two-letter code of a state given by its code or its name, in any case
// and with blanks around it ("ca", "California", " new york "); empty when it
// names no state.
QString UsStateCode(QStringView strNameOrCode);
