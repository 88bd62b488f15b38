#pragma once

#include <QString>

// The string table: every text the program shows, by its number. Texts are
// kept exactly as the program shows them.

enum EStringId : int
{
    IDS_SETTINGS_CORRUPTED = 137,
    IDS_DATABASE_NOT_FOUND = 138,
    IDS_DATABASE_CORRUPTED = 139,
    IDS_TEMPLATE_READ_ERROR = 141,
};

// The text with that number; an empty text for a number the table lacks.
QString LoadString(int nId);
