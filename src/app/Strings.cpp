/*
 * Serves the string table from a single hash built on first use; LoadString looks a number up in
 * it.
 */
#include "app/Strings.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QHash<int, QString>& StringTable()
{
    // A function-local static is built once, on the first call, with initialisation the language
    // makes thread-safe, and every later lookup shares it.
    static const QHash<int, QString> table = {
        {IDS_SETTINGS_CORRUPTED, u"The application settings are corrupted"_s},
        {IDS_DATABASE_NOT_FOUND, u"Professions database file is not found."_s},
        {IDS_DATABASE_CORRUPTED,
         u"Professions database file is corrupted or has invalid format."_s},
        {IDS_TEMPLATE_READ_ERROR, u"An error occurred while reading the resume template file. The "
                                  u"file could not be read or has invalid format."_s},
    };
    return table;
}
} // namespace

QString LoadString(int nId)
{
    // QHash::value gives an empty QString for a number the table lacks.
    return StringTable().value(nId);
}
