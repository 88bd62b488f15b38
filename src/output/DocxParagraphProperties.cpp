#include "output/DocxParagraphProperties.h"

#include "output/DocxRunProperties.h"
#include "output/DocxXmlWriter.h"
#include "output/ResumeStyle.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Word's line spacing for single lines, in 240ths of a line.
constexpr int kSingleLine = 240;
// The gap between a paragraph's text and its rule, in points.
constexpr int kRuleSpacePt = 1;
constexpr int kEighthsPerPoint = 8;

int Twips(qreal rUnits)
{
    return qRound(rUnits * kDocxTwipsPerLayoutUnit);
}

QString Number(int nValue)
{
    return QString::number(nValue);
}

// Where Qt starts the block's lines, in layout units from the text area's
// left edge: its margin and its own and its list's indent.
qreal LeftIndent(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    qreal rIndent = format.indent();
    if (const QTextList* pList = block.textList())
        rIndent += pList->format().indent();
    return format.leftMargin() + rIndent * block.document()->indentWidth();
}

// Word's name for a block's alignment; empty for the default, left.
QString Justification(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        return u"center"_s;
    if (horizontal & Qt::AlignJustify)
        return u"both"_s;
    if (horizontal & Qt::AlignRight)
        return u"right"_s;
    return QString();
}

QString TabKind(QTextOption::TabType type)
{
    switch (type)
    {
    case QTextOption::RightTab:
        return u"right"_s;
    case QTextOption::CenterTab:
        return u"center"_s;
    case QTextOption::DelimiterTab:
        return u"decimal"_s;
    case QTextOption::LeftTab:
        break;
    }
    return u"left"_s;
}

// The space Word must put above the block for Qt's collapsed margins.
int SpaceBefore(const QTextBlock& block)
{
    const QTextBlock previous = block.previous();
    if (!previous.isValid())
        return 0;
    const qreal rAdded = block.blockFormat().topMargin() - previous.blockFormat().bottomMargin();
    return rAdded > 0 ? Twips(rAdded) : 0;
}

// 240ths of a line; 0 for single lines.
int LineSpacing(const QTextBlockFormat& format)
{
    if (format.lineHeightType() != QTextBlockFormat::ProportionalHeight)
        return 0;
    const int nLine = qRound(format.lineHeight() * kSingleLine / 100);
    return nLine == kSingleLine ? 0 : nLine;
}

// The block's paragraph properties as Word names them.
class CParagraph
{
public:
    CParagraph(const QTextBlock& block, int nNumId, const CDocxRunProperties& runs)
        : m_block(block), m_format(block.blockFormat()), m_nNumId(nNumId),
          m_ruleBelow(RuleBelow(block)), m_nLeft(Twips(LeftIndent(block))),
          m_nRight(Twips(m_format.rightMargin())), m_nBefore(SpaceBefore(block)),
          m_nAfter(Twips(m_format.bottomMargin())), m_nLine(LineSpacing(m_format)),
          m_strJustification(Justification(m_format.alignment())),
          m_bMark(nNumId > 0 && runs.Differs(block.charFormat()))
    {
        if (nNumId == 0)
            m_nFirstLine = Twips(m_format.textIndent());
    }

    bool IsPlain() const
    {
        return !KeepsWithNext(m_block) && !KeepsTogether(m_block) && m_nNumId == 0 &&
               !m_ruleBelow && m_format.tabPositions().isEmpty() && !HasSpacing() && !HasIndent() &&
               m_strJustification.isEmpty() && !m_bMark;
    }

    // In the order the schema gives them.
    void Write(CDocxXmlWriter& xml, CDocxRunProperties& runs) const
    {
        xml.Start(u"pPr");
        if (KeepsWithNext(m_block))
            xml.Empty(u"keepNext");
        if (KeepsTogether(m_block))
            xml.Empty(u"keepLines");
        if (m_nNumId > 0)
        {
            xml.Start(u"numPr");
            xml.Value(u"ilvl", u"0"_s);
            xml.Value(u"numId", Number(m_nNumId));
            xml.End();
        }
        Rule(xml);
        Tabs(xml);
        Spacing(xml);
        Indent(xml);
        if (!m_strJustification.isEmpty())
            xml.Value(u"jc", m_strJustification);
        if (m_bMark)
            runs.Write(xml, m_block.charFormat());
        xml.End();
    }

private:
    bool HasSpacing() const { return m_nBefore > 0 || m_nAfter > 0 || m_nLine > 0; }
    // A list item's left indent is its numbering's.
    bool HasIndent() const
    {
        return m_nRight != 0 || (m_nNumId == 0 && (m_nLeft != 0 || m_nFirstLine != 0));
    }

    void Rule(CDocxXmlWriter& xml) const
    {
        if (!m_ruleBelow)
            return;
        xml.Start(u"pBdr");
        xml.Empty(u"bottom", {{u"val", u"single"_s},
                              {u"sz", Number(qRound(kRuleWidthPt * kEighthsPerPoint))},
                              {u"space", Number(kRuleSpacePt)},
                              {u"color", m_ruleBelow->name(QColor::HexRgb).mid(1).toUpper()}});
        xml.End();
    }

    void Tabs(CDocxXmlWriter& xml) const
    {
        const QList<QTextOption::Tab> tabs = m_format.tabPositions();
        if (tabs.isEmpty())
            return;
        // Qt measures from where the line starts, Word from the text area's
        // edge; the first line, which starts with the first-line indent,
        // holds the tabs of a résumé's lines.
        const qreal rFirstLine = LeftIndent(m_block) + m_format.textIndent();
        xml.Start(u"tabs");
        for (const QTextOption::Tab& tab : tabs)
            xml.Empty(u"tab", {{u"val", TabKind(tab.type)},
                               {u"pos", Number(Twips(rFirstLine + tab.position))}});
        xml.End();
    }

    void Spacing(CDocxXmlWriter& xml) const
    {
        if (!HasSpacing())
            return;
        if (m_nLine > 0)
            xml.Empty(u"spacing", {{u"before", Number(m_nBefore)},
                                   {u"after", Number(m_nAfter)},
                                   {u"line", Number(m_nLine)},
                                   {u"lineRule", u"auto"_s}});
        else
            xml.Empty(u"spacing", {{u"before", Number(m_nBefore)}, {u"after", Number(m_nAfter)}});
    }

    void Indent(CDocxXmlWriter& xml) const
    {
        if (!HasIndent())
            return;
        if (m_nNumId > 0)
        {
            // Word takes the whole indent from here once it is set.
            const CDocxBulletIndent bullet = DocxBulletIndentOf(m_block);
            xml.Empty(u"ind", {{u"left", Number(bullet.nLeft)},
                               {u"right", Number(m_nRight)},
                               {u"hanging", Number(bullet.nHanging)}});
            return;
        }
        const bool bHanging = m_nFirstLine < 0;
        xml.Empty(u"ind", {{u"left", Number(m_nLeft)},
                           {u"right", Number(m_nRight)},
                           {bHanging ? u"hanging" : u"firstLine", Number(qAbs(m_nFirstLine))}});
    }

    const QTextBlock m_block;
    const QTextBlockFormat m_format;
    const int m_nNumId;
    const std::optional<QColor> m_ruleBelow;
    const int m_nLeft;
    const int m_nRight;
    const int m_nBefore;
    const int m_nAfter;
    const int m_nLine;
    const QString m_strJustification;
    const bool m_bMark;
    int m_nFirstLine = 0;
};
} // namespace

bool IsDocxBulleted(const QTextBlock& block)
{
    const QTextList* pList = block.textList();
    return pList && pList->format().style() == QTextListFormat::ListDisc;
}

CDocxBulletIndent DocxBulletIndentOf(const QTextBlock& block)
{
    return {Twips(LeftIndent(block)), Twips(BulletHangOf(block))};
}

void WriteDocxParagraphProperties(CDocxXmlWriter& xml, const QTextBlock& block, int nNumId,
                                  CDocxRunProperties& runs)
{
    const CParagraph paragraph(block, nNumId, runs);
    if (!paragraph.IsPlain())
        paragraph.Write(xml, runs);
}
