#include "professions/import/DocProfessionsReader.h"

#include <utility>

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
        word.QuitApplication();
        return false;
    }
    // A line that ends with a carriage return ends its paragraph; a line
    // without one is continued by the next. Every line is read, the last too.
    QStringList paragraphs;
    QString strParagraph;
    for (int nLine = 1; nLine <= word.GetLineCount(); ++nLine)
    {
        const QString strLine = m_word.GetLine(nLine);
        if (strLine.endsWith(u'\r'))
        {
            strParagraph += QStringView(strLine).chopped(1);
            paragraphs.append(std::exchange(strParagraph, QString()));
        }
        else
            strParagraph += strLine;
    }
    // A document that ends inside a paragraph still has that paragraph.
    if (!strParagraph.isEmpty())
        paragraphs.append(strParagraph);
    word.CloseActiveDocument();
    word.QuitApplication();
    SetLines(paragraphs);
    return true;
}
