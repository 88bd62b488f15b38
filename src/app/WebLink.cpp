/*
 * Splits a stored link entry into label and address, and opens an address only after checking its
 * scheme and then its host or path.
 */
#include "app/WebLink.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

CWebLink ParseWebLink(const QString& strText)
{
    const qsizetype nBreak = strText.indexOf(u'\n');
    if (strText.isEmpty() || nBreak < 0)
        return {strText, QString()};
    return {strText.left(nBreak), strText.mid(nBreak + 1)};
}

bool IsOpenableWebAddress(const QString& strAddress)
{
    // Blanks around the stored address are trimmed before strict parsing, and the scheme is
    // compared in lower case.
    const QUrl url(strAddress.trimmed(), QUrl::StrictMode);
    const QString strScheme = url.scheme().toLower();
    if (!url.isValid())
        return false;
    if (strScheme == u"http" || strScheme == u"https")
        return !url.host().isEmpty();
    // A mailto address also needs a non-empty path.
    return strScheme == u"mailto" && !url.path().isEmpty();
}

void OpenWebAddress(const QString& strAddress)
{
    if (IsOpenableWebAddress(strAddress))
        QDesktopServices::openUrl(QUrl(strAddress.trimmed(), QUrl::StrictMode));
}
