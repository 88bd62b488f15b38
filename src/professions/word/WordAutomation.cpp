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
    m_bRunning = !m_bLegacyFormat || m_converter.has_value();
    return m_bRunning;
}

bool CWordAutomation::AddDocument()
{
    if (!m_bRunning)
        return false;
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
    QByteArray bytes;
    if (ReadRegularFile(strPath, bytes) != EReadFileResult::Read)
        return false;
    // The content decides, as a word processor's does: a .doc may be a renamed .docx.
    if (LooksLikeZip(bytes))
        return ReadDocxParagraphs(bytes, paragraphs);
    // Anything else a converter would take for plain text and read as professions.
    if (!LooksLikeCompoundFile(bytes))
        return false;
    if (!m_converter)
        m_converter = FindDocConverter();
    return m_converter && ConvertDocToParagraphs(*m_converter, bytes, paragraphs);
}

bool CEzWordAutomation::Open(const QString& strPath)
{
    m_automation.CloseActiveDocument();
    return m_automation.OpenDocument(strPath);
}
