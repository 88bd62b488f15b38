/*
 * Reads and writes the résumé properties a design stores on a document. The page size, margins,
 * person's name and design name live on the root frame format; keeps and rules live on block
 * formats, and the bullet hang lives on list formats. A document with no page properties gets the
 * local paper, with margins taken from the classic text area, so every reader gets a page either
 * way.
 */
#include "output/ResumeStyle.h"

#include "output/ResumePageLayout.h"
#include "product/Strings.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>

namespace
{
// Multiplying a length in twips by this gives points.
constexpr qreal kPointsPerTwip = 72.0 / kTwipsPerInch;

QTextFrameFormat RootFormat(const QTextDocument& doc)
{
    return doc.rootFrame()->frameFormat();
}

// The classic printout's margins on paper: its text area (ResumeTextArea)
// measured on the whole sheet, in points.
QMarginsF ClassicMargins(const QPageSize& paper)
{
    const QSizeF points = paper.size(QPageSize::Point);
    // The sheet is measured in whole twips, at 20 per point, and ResumeTextArea gets kTwipsPerInch
    // for its last two arguments.
    const int nWidth = qRound(points.width() * 20);
    const int nHeight = qRound(points.height() * 20);
    const QRectF text = ResumeTextArea(nWidth, nHeight, kTwipsPerInch, kTwipsPerInch);
    // The right and bottom margins are the distances from the text area's far edges to the sheet's
    // edges. All four are then scaled back to points.
    return QMarginsF(text.left(), text.top(), nWidth - text.right(), nHeight - text.bottom()) *
           kPointsPerTwip;
}
} // namespace

bool HasResumePage(const QTextDocument& doc)
{
    // Only PageWidth is checked, because SetResumePage always writes the six page properties
    // together.
    return RootFormat(doc).hasProperty(ResumeProperty::PageWidth);
}

CResumePage ResumePageOf(const QTextDocument& doc)
{
    if (!HasResumePage(doc))
    {
        const QPageSize paper = LocalResumePaper();
        return {paper, ClassicMargins(paper)};
    }
    const QTextFrameFormat root = RootFormat(doc);
    const QSizeF size(root.doubleProperty(ResumeProperty::PageWidth),
                      root.doubleProperty(ResumeProperty::PageHeight));
    // FuzzyMatch lets a size stored in points be recognised as the named paper it came from,
    // rather than becoming a custom size.
    return {QPageSize(size, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
            QMarginsF(root.doubleProperty(ResumeProperty::MarginLeft),
                      root.doubleProperty(ResumeProperty::MarginTop),
                      root.doubleProperty(ResumeProperty::MarginRight),
                      root.doubleProperty(ResumeProperty::MarginBottom))};
}

void SetResumePage(QTextDocument& doc, const CResumePage& page)
{
    // The format is a copy; the properties are stored only when it is set back on the root frame.
    QTextFrameFormat root = RootFormat(doc);
    const QSizeF size = page.paper.size(QPageSize::Point);
    root.setProperty(ResumeProperty::PageWidth, size.width());
    root.setProperty(ResumeProperty::PageHeight, size.height());
    root.setProperty(ResumeProperty::MarginLeft, page.margins.left());
    root.setProperty(ResumeProperty::MarginTop, page.margins.top());
    root.setProperty(ResumeProperty::MarginRight, page.margins.right());
    root.setProperty(ResumeProperty::MarginBottom, page.margins.bottom());
    doc.rootFrame()->setFrameFormat(root);
}

QString ResumePersonName(const QTextDocument& doc)
{
    return RootFormat(doc).stringProperty(ResumeProperty::PersonName);
}

QString ResumeFileTitle(const QTextDocument& doc)
{
    const QString strName = ResumePersonName(doc).trimmed();
    // A name that is empty after trimming selects the no-name title; otherwise the name fills the
    // title's placeholder.
    return strName.isEmpty() ? LoadText(EText::ResumeFileTitleNoName)
                             : LoadText(EText::ResumeFileTitle).arg(strName);
}

QString ResumeDesignName(const QTextDocument& doc)
{
    return RootFormat(doc).stringProperty(ResumeProperty::Design);
}

bool KeepsWithNext(const QTextBlock& block)
{
    return block.blockFormat().boolProperty(ResumeProperty::KeepWithNext);
}

bool KeepsTogether(const QTextBlock& block)
{
    return block.blockFormat().boolProperty(ResumeProperty::KeepTogether);
}

std::optional<QColor> RuleBelow(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    // An absent property gives nullopt, not a default colour, so only marked blocks get a rule.
    if (!format.hasProperty(ResumeProperty::RuleBelow))
        return std::nullopt;
    return format.colorProperty(ResumeProperty::RuleBelow);
}

qreal BulletHangOf(const QTextBlock& block)
{
    const QTextList* pList = block.textList();
    // A block outside any list, or a list with no hang of its own, gets the classic 260 twips,
    // which is about 17.3 layout units.
    if (!pList || !pList->format().hasProperty(ResumeProperty::BulletHang))
        return kDefaultBulletHang;
    return pList->format().doubleProperty(ResumeProperty::BulletHang);
}
