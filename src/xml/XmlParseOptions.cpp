/*
 * Holds the shared default parse options, which decode through the predefined entity table, and
 * keeps the first parse error until it is cleared.
 */
#include "xml/XmlParseOptions.h"

#include "xml/XmlEntityTable.h"

CXmlParseOptions g_xmlParseDefaults;

CXmlParseOptions::CXmlParseOptions() : pEntities(&g_xmlEntities)
{
}

void CXmlParseOptions::SetError(int nCode, qsizetype nPos, const QString& strMessage)
{
    if (bError)
        return;
    bError = true;
    nErrorCode = nCode;
    nErrorPos = nPos;
    strErrorMessage = strMessage;
}

void CXmlParseOptions::ClearError()
{
    bError = false;
    nErrorCode = 0;
    nErrorPos = -1;
    strErrorMessage.clear();
}
