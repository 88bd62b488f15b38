#include "xml/XmlWriterImpl.h"

#include "xml/XmlTextFiles.h"

using namespace Qt::Literals::StringLiterals;

bool CXmlWriterImpl::Open(const QString& strPath)
{
    bool bIsUnicode = false;
    bool bIsBigEndian = false;
    QString strText;
    const bool bRead = DetectTextEncoding(strPath, bIsUnicode, bIsBigEndian) &&
                       (bIsUnicode ? ReadUnicodeTextFile(strText, strPath, bIsBigEndian)
                                   : ReadAnsiTextFile(strText, strPath));
    if (!bRead)
        m_root.SetName(u"database"_s);
    else if (!m_root.Load(strText, g_xmlParseDefaults))
        return false;

    m_bOpen = true;
    m_strPath = strPath;
    m_bModified = false;
    return true;
}

bool CXmlWriterImpl::Save()
{
    if (!m_bOpen)
        return false;
    if (!m_bModified)
        return true;
    if (!WriteUnicodeTextFile(m_root.GetXml(g_xmlWriteDefaults), m_strPath))
        return false;
    m_bModified = false;
    return true;
}
