#pragma once

#include "editor/VitaforgePage.h"
#include "output/ResumeDesign.h"

#include <QList>

class CDesignCombo;
class CPreviewPaper;
class QTextDocument;

// The last page of the sheet: the finished résumé, composed afresh each time
// the page comes to the front, on a page as wide as the paper, and above it
// the list of designs. The text can be edited; edits last until the next
// activation (or the next design chosen), and saving or printing from this
// page takes them along.
//
// Choosing a design sets the résumé's design (one undo step), makes it the
// one new résumés start in, and composes the page again at once. The list's
// pictures of the designs show page 1 of this résumé; they are drawn when the
// list first opens after an activation, each design's once.
class CPreviewPage : public CVitaforgePage
{
    Q_OBJECT

public:
    static constexpr int kMargin = 11;

    explicit CPreviewPage(const QString& strSectionKey, QWidget* pParent = nullptr);

    // Composes the résumé into the page, with the caret and the view at the top.
    bool OnSetActive() override;

    // The résumé as the page shows it, edits included.
    const QTextDocument& GetDocument() const;

private:
    void Compose();
    void OnDesignChosen(int nIndex);
    // Puts design back, from the undo history: the résumé, the list, the
    // design of new résumés and, when the page is shown, the preview.
    void RestoreDesign(EResumeDesign design);
    void ShowDesign(EResumeDesign design);
    void DrawDesignPictures();
    EResumeDesign DesignAt(int nIndex) const;

    CDesignCombo* m_pDesignCombo = nullptr;
    CPreviewPaper* m_pEdit = nullptr;
    // The designs whose pictures show the résumé as it was at this activation.
    QList<EResumeDesign> m_pictured;
};
