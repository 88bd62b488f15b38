#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

// Fills a QTextDocument paragraph by paragraph, the way an RTF file states
// them: text in runs of one format, then the paragraph's formatting when it
// ends. Runs are inserted whole and the document is built in one edit block
// without undo, so building takes time in proportion to the text.
// Consecutive bullet paragraphs share one QTextList with the disc style, up
// to kMaxListItems of them: adding a block to a QTextList costs time in
// proportion to the list's length, so a longer run goes on in a new list that
// looks the same.
class CRtfDocumentBuilder
{
public:
    static constexpr int kMaxListItems = 250;

    // Empties the document.
    explicit CRtfDocumentBuilder(QTextDocument& doc);
    ~CRtfDocumentBuilder();
    CRtfDocumentBuilder(const CRtfDocumentBuilder&) = delete;
    CRtfDocumentBuilder& operator=(const CRtfDocumentBuilder&) = delete;

    // The format of the text that follows.
    void SetCharFormat(const QTextCharFormat& format);
    // Characters that would split the block (paragraph and frame marks, line
    // feeds) and other control characters are dropped; a tab and the line
    // separator stay.
    void AppendText(QStringView text);
    void EndParagraph(const QTextBlockFormat& format, bool bBullet);
    // True when text came after the last paragraph end: a last paragraph
    // without \par, which the caller ends.
    bool HasOpenParagraph() const { return m_bOpenParagraph; }

private:
    void FlushRun();
    void StartParagraph();

    QTextDocument& m_doc;
    bool m_bUndoWas;
    QTextCursor m_cursor;
    QTextCharFormat m_format;
    // What the open block has, so that a paragraph formatted as the one
    // before costs no format change: a new block starts with the last
    // paragraph's formats.
    QTextBlockFormat m_blockFormat;
    QTextCharFormat m_blockCharFormat;
    QString m_strRun;
    QTextList* m_pList = nullptr;
    int m_nListItems = 0;
    bool m_bNeedBlock = false;
    bool m_bOpenParagraph = false;
};
