#include "output/ResumePrintCopy.h"

#include "output/ResumeStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

namespace
{
void ClearRootMargins(QTextDocument& doc)
{
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setMargin(0);
    root.setLeftMargin(0);
    root.setTopMargin(0);
    root.setRightMargin(0);
    root.setBottomMargin(0);
    root.setPadding(0);
    doc.rootFrame()->setFrameFormat(root);
}

bool IsBulleted(const QTextBlock& block)
{
    const QTextList* pList = block.textList();
    return pList && pList->format().style() == QTextListFormat::ListDisc;
}

// The bullet stands BulletHangOf(block) before the text, which starts where
// the list put it; a tab stop (measured from the first line's start) brings
// the text there, and the following lines start there too.
void BulletAsText(const QTextBlock& block, qreal rIndentWidth)
{
    QTextList* pList = block.textList();
    const qreal rTextStart = pList->format().indent() * rIndentWidth;
    const qreal rHang = BulletHangOf(block);
    QTextBlockFormat format = block.blockFormat();
    pList->remove(block);
    format.setObjectIndex(-1);
    format.setLeftMargin(format.leftMargin() + rTextStart);
    format.setTextIndent(-rHang);
    format.setTabPositions({QTextOption::Tab(rHang, QTextOption::LeftTab)});
    QTextCursor cursor(block);
    cursor.setBlockFormat(format);
    QTextCharFormat bullet =
        block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
    bullet.setAnchor(false);
    bullet.setAnchorHref(QString());
    bullet.setFontWeight(QFont::Normal);
    bullet.setFontItalic(false);
    cursor.insertText(u"\u2022\t"_s, bullet);
}

void BulletsAsText(QTextDocument& doc)
{
    QList<QTextBlock> bulleted;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (IsBulleted(block))
            bulleted.append(block);
    for (const QTextBlock& block : bulleted)
        BulletAsText(block, doc.indentWidth());
}

// The layout measures a block's side margins and first-line indent in the
// device's pixels, unlike its top and bottom margins, tab stops and list
// indents, which it scales from layout units itself; the résumé gives them
// all in layout units (1/96 inch), so the side ones are scaled here.
void BlockLengthsForDevice(QTextDocument& doc, const QPaintDevice& device)
{
    constexpr qreal kLayoutUnitsPerInch = 96;
    const qreal rScaleX = device.logicalDpiX() / kLayoutUnitsPerInch;
    if (qFuzzyCompare(rScaleX, 1))
        return;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * rScaleX);
        format.setRightMargin(format.rightMargin() * rScaleX);
        format.setTextIndent(format.textIndent() * rScaleX);
        QTextCursor(block).setBlockFormat(format);
    }
}

// The preview's stand-in for a heading's rule (Qt's own rule below a
// paragraph) goes: the pages draw the rule themselves, once.
void NoScreenRules(QTextDocument& doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        QTextBlockFormat format = block.blockFormat();
        if (!format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            continue;
        format.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        QTextCursor(block).setBlockFormat(format);
    }
}

void NoLigatures(QTextDocument& doc)
{
    QFont font = doc.defaultFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(font);
    QTextCharFormat plain;
    plain.setFontStyleStrategy(QFont::PreferNoShaping);
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(plain);
}
} // namespace

std::unique_ptr<QTextDocument> ResumePrintCopy(const QTextDocument& doc, QPaintDevice& device)
{
    std::unique_ptr<QTextDocument> pCopy(doc.clone());
    ClearRootMargins(*pCopy);
    BulletsAsText(*pCopy);
    BlockLengthsForDevice(*pCopy, device);
    NoScreenRules(*pCopy);
    NoLigatures(*pCopy);
    pCopy->documentLayout()->setPaintDevice(&device);
    return pCopy;
}
