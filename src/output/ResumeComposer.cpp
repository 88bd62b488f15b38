/*
 * Builds the résumé into the composer's single QTextDocument. It clears the text, drops the page
 * properties of the previous design, gathers the content, and lays it out with either the Classic
 * design or a styled design. Last, it marks the root frame with the design's name and the person's
 * simplified full name.
 */
#include "output/ResumeComposer.h"

#include "document/VitaforgeDoc.h"
#include "output/ResumeContent.h"
#include "output/ResumeStyle.h"
#include "output/StyledDesign.h"

#include <QTextFrame>

namespace
{
void MarkDocument(QTextDocument& document, EResumeDesign design, const CResumeContent& content)
{
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setProperty(ResumeProperty::Design, DesignName(design));
    root.setProperty(ResumeProperty::PersonName, FullName(content.contact).simplified());
    document.rootFrame()->setFrameFormat(root);
}
} // namespace

void CResumeComposer::Compose(const CVitaforgeDoc& doc)
{
    Compose(doc, doc.GetDesign());
}

void CResumeComposer::Compose(const CVitaforgeDoc& doc, EResumeDesign design)
{
    m_document.clear();
    // The page of an earlier design goes with it; the rest of the root frame
    // (the document's margin) stays.
    QTextFrameFormat root = m_document.rootFrame()->frameFormat();
    // This loop assumes the page properties are numbered one after another from PageWidth through
    // MarginBottom, and it clears every id in that range.
    for (int nProperty = ResumeProperty::PageWidth; nProperty <= ResumeProperty::MarginBottom;
         ++nProperty)
        root.clearProperty(nProperty);
    m_document.rootFrame()->setFrameFormat(root);
    const CResumeContent content = ResumeContentOf(doc);
    if (design == EResumeDesign::Classic)
        CClassicDesign(m_document).Compose(content);
    else
        CStyledDesign(m_document, DesignStyle(design)).Compose(content);
    MarkDocument(m_document, design, content);
}
