#include "output/SectionHeading.h"

#include "product/Settings.h"

QString DefaultSectionTitle(const QString& strKey)
{
    const QStringList titles = CSettings::Instance().GetSectionTitles().GetTitles(strKey);
    return titles.isEmpty() ? strKey : titles.first();
}

// Unicode's full case mapping: "José" becomes "JOSÉ" and "Straße" "STRASSE".
QString ToHeadingCase(const QString& strText)
{
    return strText.toUpper();
}
