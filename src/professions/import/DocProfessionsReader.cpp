#include "professions/import/DocProfessionsReader.h"

#include "professions/import/ImportLimits.h"

#include <utility>

// A document's paragraphs become the text reader's lines, bounded alike.
static_assert(kMaxDocxParagraphs == ImportLimits::kMaxLines);

namespace
{
CSourceFault FaultOf(const CWordAutomation::COpenFault& fault)
{
    using EKind = CWordAutomation::COpenFault::EKind;
    using ELimit = CSourceFault::ELimit;
    switch (fault.kind)
    {
    case EKind::Unread:
        return SourceFaultOfRead(fault.read);
    case EKind::NoConverter:
        return CSourceFault::Of(CSourceFault::EKind::NoConverter);
    case EKind::Docx:
        switch (fault.docx.kind)
        {
        case CDocxFault::EKind::Nesting:
            return CSourceFault::Over(ELimit::Nesting, fault.docx.nLimit);
        case CDocxFault::EKind::Paragraphs:
            return CSourceFault::Over(ELimit::Lines, fault.docx.nLimit);
        case CDocxFault::EKind::Characters:
            return CSourceFault::Over(ELimit::TotalCharacters, fault.docx.nLimit);
        case CDocxFault::EKind::None:
        case CDocxFault::EKind::Damaged:
            break;
        }
        break;
    case EKind::None:
    case EKind::NotWord:
    case EKind::NotConverted:
        break;
    }
    return CSourceFault::Of(CSourceFault::EKind::Damaged);
}
} // namespace

bool CDocProfessionsReader::StartWord()
{
    CWordAutomation& word = m_word.Automation();
    if (!word.CreateApplication())
        return false;
    if (!word.AddDocument() || !word.HideApplication())
    {
        word.QuitApplication();
        return false;
    }
    return true;
}

bool CDocProfessionsReader::Open(const QString& strPath)
{
    CWordAutomation& word = m_word.Automation();
    if (!m_word.Open(strPath))
    {
        SetSourceFault(FaultOf(word.LastOpenFault()));
        word.QuitApplication();
        return false;
    }
    // A line that ends with a carriage return ends its paragraph; a line
    // without one is continued by the next. Every line is read, the last too.
    // Each paragraph goes to the lines as it is complete, so that no list of
    // them is held beside the document's.
    ClearLines();
    QString strParagraph;
    bool bWithin = true;
    for (int nLine = 1; bWithin && nLine <= word.GetLineCount(); ++nLine)
    {
        const QString strLine = m_word.GetLine(nLine);
        if (strLine.endsWith(u'\r'))
        {
            strParagraph += QStringView(strLine).chopped(1);
            bWithin = AddLine(std::exchange(strParagraph, QString()));
        }
        else
            strParagraph += strLine;
    }
    // A document that ends inside a paragraph still has that paragraph.
    if (bWithin && !strParagraph.isEmpty())
        bWithin = AddLine(strParagraph);
    word.CloseActiveDocument();
    word.QuitApplication();
    return bWithin && Finish();
}
