/*
 * Loads one XML file into m_root for editing and writes it back. Only a missing file gives a fresh
 * tree; any other read or parse fault fails Open. Save writes through the shared
 * g_xmlWriteDefaults, and a failed write leaves m_bModified set so that a later Save tries again.
 */
#include "xml/XmlWriterImpl.h"

using namespace Qt::Literals::StringLiterals;

bool CXmlWriterImpl::Open(const QString& strPath)
{
    QString strText;
    if (ReadXmlText(strPath, strText, m_fault))
    {
        if (!ParseXmlText(strText, m_root, m_fault))
            return false;
    }
    else if (m_fault.kind == CXmlFileFault::EKind::Missing)
    {
        m_root.Clear();
        m_root.SetName(u"database"_s);
        m_root.SetText(QString());
    }
    else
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
    m_strSaveError.clear();
    if (!WriteUnicodeTextFile(m_root.GetXml(g_xmlWriteDefaults), m_strPath, &m_strSaveError))
        return false;
    m_bModified = false;
    return true;
}
