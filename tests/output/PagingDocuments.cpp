/*
 * Builds the QTextDocuments the paging tests lay out: numbered lines whose text tells which line a
 * page holds, and a short formatted résumé, all with Arial as the default font.
 */
#include "PagingDocuments.h"

#include <QTextCursor>

using namespace Qt::Literals::StringLiterals;

namespace
{
std::unique_ptr<QTextDocument> MakeDocument(int nPointSize)
{
    auto pDoc = std::make_unique<QTextDocument>();
    pDoc->setDefaultFont(QFont(u"Arial"_s, nPointSize));
    return pDoc;
}
} // namespace

QString NumberedLine(int nLine)
{
    return u"Line %1"_s.arg(nLine, 3, 10, QChar(u'0'));
}

QStringList NumberedLines(int nLines)
{
    QStringList lines;
    for (int i = 1; i <= nLines; ++i)
        lines.append(NumberedLine(i));
    return lines;
}

std::unique_ptr<QTextDocument> MakeNumberedLines(int nLines, int nPointSize)
{
    auto pDoc = MakeDocument(nPointSize);
    // Joining with newlines makes setPlainText create one block per line. With zero lines the
    // document holds one empty block.
    pDoc->setPlainText(NumberedLines(nLines).join(u'\n'));
    return pDoc;
}

std::unique_ptr<QTextDocument> MakeFormattedResume()
{
    auto pDoc = MakeDocument(11);
    QTextCursor cursor(pDoc.get());
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);

    cursor.setBlockFormat(centred);
    cursor.insertText(u"Ann Example"_s, bold);
    // A fresh block format drops the centring for the blocks that follow.
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(u"Objective"_s, bold);
    cursor.insertBlock();
    cursor.insertText(u"A registered nurse with ten years on busy surgical wards, looking for a "
                      u"senior post where careful planning, calm teamwork and patient education "
                      u"make a difference every single day of the week."_s,
                      plain);
    cursor.insertBlock();
    cursor.insertText(u"Skills"_s, bold);
    cursor.insertBlock();
    cursor.createList(QTextListFormat::ListDisc);
    cursor.insertText(u"Wound care and dressing changes"_s, plain);
    for (const QString& strItem : {u"Medication administration"_s, u"Patient education"_s})
    {
        // insertBlock() carries the current block's format on, so each item continues the disc
        // list.
        cursor.insertBlock();
        cursor.insertText(strItem, plain);
    }
    // Passing centred, which belongs to no list, takes the last line out of the list.
    cursor.insertBlock(centred);
    cursor.insertText(u"References available upon request"_s, plain);
    return pDoc;
}
