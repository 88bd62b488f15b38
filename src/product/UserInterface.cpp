/*
 * Sends every user-interface call to the services installed by SetUserInterface, or to a built-in
 * console implementation while none is installed. It also builds message texts by putting
 * arguments, in order, in place of the "%s" and "%d" markers of string-table texts.
 */
#include "product/UserInterface.h"

#include "product/ConsoleUserInterface.h"
#include "product/Strings.h"

namespace
{
IUserInterfaceServices* g_pUserInterface = nullptr;
} // namespace

IUserInterfaceServices& UserInterface()
{
    static CConsoleUserInterface console;
    // Installing nullptr brings back the console services.
    return g_pUserInterface ? *g_pUserInterface : console;
}

void SetUserInterface(IUserInterfaceServices* pServices)
{
    g_pUserInterface = pServices;
}

QString FormatMessage(int nId, const QStringList& args)
{
    const QString strTemplate = LoadString(nId);
    QString strText;
    strText.reserve(strTemplate.size());
    qsizetype nArg = 0;
    for (qsizetype i = 0; i < strTemplate.size(); ++i)
    {
        const bool bMarker = strTemplate.at(i) == u'%' && i + 1 < strTemplate.size() &&
                             (strTemplate.at(i + 1) == u's' || strTemplate.at(i + 1) == u'd');
        // Markers beyond the arguments stay as written, and extra arguments are dropped. For
        // example, "%s of %d" with {"A"} gives "A of %d".
        if (bMarker && nArg < args.size())
        {
            strText += args.at(nArg++);
            // Skips the marker's letter so it is not copied.
            ++i;
        }
        else
            strText += strTemplate.at(i);
    }
    return strText;
}
