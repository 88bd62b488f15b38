#include "richtext/RtfDocumentBuilder.h"

namespace
{
bool KeepsCharacter(char16_t ch)
{
    if (ch < 0x20)
        return ch == u'\t';
    // QTextCursor would turn these into block or frame boundaries.
    return ch != QChar::ParagraphSeparator && ch != QChar::ObjectReplacementCharacter &&
           ch != 0xFDD0 && ch != 0xFDD1;
}
} // namespace

CRtfDocumentBuilder::CRtfDocumentBuilder(QTextDocument& doc)
    : m_doc(doc), m_bUndoWas(doc.isUndoRedoEnabled())
{
    m_doc.clear();
    m_doc.setUndoRedoEnabled(false);
    m_cursor = QTextCursor(&m_doc);
    m_cursor.beginEditBlock();
    m_blockFormat = m_cursor.blockFormat();
    m_blockCharFormat = m_cursor.blockCharFormat();
}

CRtfDocumentBuilder::~CRtfDocumentBuilder()
{
    FlushRun();
    m_cursor.endEditBlock();
    m_doc.setUndoRedoEnabled(m_bUndoWas);
}

void CRtfDocumentBuilder::SetCharFormat(const QTextCharFormat& format)
{
    FlushRun();
    m_format = format;
}

void CRtfDocumentBuilder::AppendText(QStringView text)
{
    StartParagraph();
    m_strRun.reserve(m_strRun.size() + text.size());
    for (const QChar ch : text)
    {
        if (KeepsCharacter(ch.unicode()))
            m_strRun += ch;
    }
}

void CRtfDocumentBuilder::EndParagraph(const QTextBlockFormat& format, bool bBullet)
{
    StartParagraph();
    FlushRun();
    if (format != m_blockFormat)
    {
        m_cursor.setBlockFormat(format);
        m_blockFormat = format;
    }
    if (m_format != m_blockCharFormat)
    {
        m_cursor.setBlockCharFormat(m_format);
        m_blockCharFormat = m_format;
    }
    if (!bBullet)
        m_pList = nullptr;
    else if (m_pList && m_nListItems < kMaxListItems)
    {
        m_pList->add(m_cursor.block());
        ++m_nListItems;
    }
    else
    {
        QTextListFormat listFormat;
        listFormat.setStyle(QTextListFormat::ListDisc);
        listFormat.setIndent(1);
        m_pList = m_cursor.createList(listFormat);
        m_nListItems = 1;
    }
    m_bNeedBlock = true;
    m_bOpenParagraph = false;
}

void CRtfDocumentBuilder::FlushRun()
{
    if (m_strRun.isEmpty())
        return;
    m_cursor.insertText(m_strRun, m_format);
    m_strRun.clear();
}

// The document's first block takes the first paragraph; each later one gets
// a block of its own once something is in it, so that no empty block trails
// the last \par.
void CRtfDocumentBuilder::StartParagraph()
{
    if (m_bNeedBlock)
    {
        // Without the list's object index: list membership is set apart.
        m_cursor.insertBlock(m_blockFormat, m_format);
        m_blockCharFormat = m_format;
        m_bNeedBlock = false;
    }
    m_bOpenParagraph = true;
}
