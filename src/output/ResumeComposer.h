#pragma once

#include "output/ClassicDesign.h"
#include "output/ResumeDesign.h"

#include <QFont>
#include <QTextDocument>

class CVitaforgeDoc;

// Composes the résumé as styled rich text in a design: the résumé's parts are
// gathered from the document and its loaded pages (ResumeContentOf), and the
// design lays them out. The preview shows the result; the résumé file, the
// exports and the printout are made from it. Every design marks its document
// with its name and the person's name, and every design but Classic with its
// page (see ResumeStyle.h).
class CResumeComposer
{
public:
    static constexpr qreal kBulletTextIndent = CClassicDesign::kBulletTextIndent;
    static constexpr int kBlocksPerList = CClassicDesign::kBlocksPerList;

    // Replaces the text with the résumé of doc, in doc's design.
    void Compose(const CVitaforgeDoc& doc);
    // Replaces the text with the résumé of doc, in the design given.
    void Compose(const CVitaforgeDoc& doc, EResumeDesign design);
    QTextDocument& Document() { return m_document; }
    const QTextDocument& Document() const { return m_document; }

    // The font of the classic design: Arial, 11 points.
    static QFont ResumeFont() { return CClassicDesign::ResumeFont(); }
    // Sets the classic design's look as the default of document.
    static void SetDefaultFormat(QTextDocument& document)
    {
        CClassicDesign::SetDefaultFormat(document);
    }

private:
    QTextDocument m_document;
};
