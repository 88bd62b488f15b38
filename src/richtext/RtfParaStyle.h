#pragma once

#include "richtext/RtfOutput.h"
#include "richtext/RtfParaProps.h"
#include "richtext/RtfWriteOptions.h"
#include "richtext/RtfWriterTables.h"

#include <QList>
#include <QTextBlock>
#include <QTextOption>
#include <optional>

struct CRtfTabStop
{
    // From the left margin of the page's text, as word processors measure.
    int m_nTwips = 0;
    QTextOption::TabType m_eType = QTextOption::LeftTab;

    bool operator==(const CRtfTabStop&) const = default;
};

// A paragraph's formatting as the writer states it after \pard: what the
// reader reads back too (m_props), and what only word processors use.
struct CRtfParaStyle
{
    CRtfParaProps m_props;
    QList<CRtfTabStop> m_lstTabs;
    // \sl: with m_bLineMultiple in 240ths of a single line, without it in
    // twips (negative: exactly that). 0 is single spacing.
    int m_nLineSpacing = 0;
    bool m_bLineMultiple = false;
    bool m_bKeepWithNext = false;
    bool m_bKeepTogether = false;
    std::optional<CRtfRuleBelow> m_ruleBelow;

    bool operator==(const CRtfParaStyle&) const = default;
};

CRtfParaStyle ParaStyleOfBlock(const QTextBlock& block, const CRtfParagraphExtras& extras);

// \pard and every word of the style. A bulleted paragraph gets its bullet's
// definition, the bullet drawn in font nBulletFont.
void WriteParaStyle(CRtfOutput& out, const CRtfParaStyle& style, CRtfWriterTables& tables,
                    int nBulletFont);
