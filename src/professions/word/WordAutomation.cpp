/*
 * Reads Word documents into paragraph lists and answers line queries on the active one through
 * calls shaped like a word processor's. Adding, hiding, opening, closing and reading lines all
 * need CreateApplication to have succeeded first, and QuitApplication undoes it. OpenDocument
 * resets the fault, then ReadDocument picks the reader from the file's leading bytes and records
 * in m_openFault where it stopped.
 */
#include "professions/word/WordAutomation.h"

#include "platform/ReadFile.h"
#include "professions/word/DocxText.h"

CWordAutomation::CWordAutomation(bool bLegacyFormat) : m_bLegacyFormat(bLegacyFormat)
{
}

bool CWordAutomation::CreateApplication()
{
    if (m_bRunning)
        return true;
    // .docx is read in process; .doc needs a converter on this system.
    if (m_bLegacyFormat)
        m_converter = FindDocConverter();
    // For .doc only a found converter lets it run; otherwise m_bRunning stays false and the next
    // call searches again.
    m_bRunning = !m_bLegacyFormat || m_converter.has_value();
    return m_bRunning;
}

bool CWordAutomation::AddDocument()
{
    if (!m_bRunning)
        return false;
    // GetLineCount then gives 1.
    m_activeDocument = QStringList{QString()};
    return true;
}

bool CWordAutomation::HideApplication()
{
    return m_bRunning;
}

bool CWordAutomation::QuitApplication()
{
    m_activeDocument.reset();
    m_converter.reset();
    m_bRunning = false;
    return true;
}

bool CWordAutomation::OpenDocument(const QString& strPath)
{
    QStringList paragraphs;
    m_openFault = {};
    // On failure the earlier active document stays, and LastOpenFault describes only this attempt.
    if (!m_bRunning || !ReadDocument(strPath, paragraphs))
        return false;
    m_activeDocument = std::move(paragraphs);
    return true;
}

bool CWordAutomation::CloseActiveDocument()
{
    if (!m_bRunning || !m_activeDocument)
        return false;
    m_activeDocument.reset();
    return true;
}

int CWordAutomation::GetLineCount() const
{
    return m_bRunning && m_activeDocument ? static_cast<int>(m_activeDocument->size()) : -1;
}

QString CWordAutomation::GetLineText(int nLine) const
{
    if (nLine < 1 || nLine > GetLineCount())
        return QString();
    return m_activeDocument->at(nLine - 1) + u'\r';
}

bool CWordAutomation::ReadDocument(const QString& strPath, QStringList& paragraphs)
{
    using EKind = COpenFault::EKind;
    QByteArray bytes;
    m_openFault.read = ReadRegularFile(strPath, bytes);
    if (m_openFault.read != EReadFileResult::Read)
    {
        m_openFault.kind = EKind::Unread;
        return false;
    }
    // The content decides, as a word processor's does: a .doc may be a renamed .docx.
    if (LooksLikeZip(bytes))
    {
        const bool bRead = ReadDocxParagraphs(bytes, paragraphs, &m_openFault.docx);
        if (!bRead)
            m_openFault.kind = EKind::Docx;
        return bRead;
    }
    // Anything else a converter would take for plain text and read as professions.
    if (!LooksLikeCompoundFile(bytes))
    {
        m_openFault.kind = EKind::NotWord;
        return false;
    }
    // Searched here too, so a compound file still converts when the object was built for .docx and
    // CreateApplication never searched.
    if (!m_converter)
        m_converter = FindDocConverter();
    if (!m_converter)
    {
        m_openFault.kind = EKind::NoConverter;
        return false;
    }
    if (!ConvertDocToParagraphs(*m_converter, bytes, paragraphs))
    {
        m_openFault.kind = EKind::NotConverted;
        return false;
    }
    return true;
}

bool CEzWordAutomation::Open(const QString& strPath)
{
    m_automation.CloseActiveDocument();
    return m_automation.OpenDocument(strPath);
}
