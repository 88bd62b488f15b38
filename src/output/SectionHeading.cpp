#include "output/SectionHeading.h"

#include "product/Settings.h"

QString DefaultSectionTitle(const QString& strKey)
{
    const QStringList titles = CSettings::Instance().GetSectionTitles().GetTitles(strKey);
    return titles.isEmpty() ? strKey : titles.first();
}

QString ToHeadingCase(const QString& strText)
{
    QString strHeading = strText;
    for (QChar& ch : strHeading)
    {
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - u'a' + u'A');
    }
    return strHeading;
}
