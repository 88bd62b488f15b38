#include "editor/PreviewPage.h"

#include "document/NewResumeDesign.h"
#include "document/VitaforgeDoc.h"
#include "editor/DesignCombo.h"
#include "editor/DesignThumbnail.h"
#include "editor/PageChangeCommand.h"
#include "editor/PreviewPaper.h"
#include "editor/spelling/SpellCheck.h"
#include "output/ResumeComposer.h"
#include "output/ResumeStyle.h"
#include "product/Strings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

CPreviewPage::CPreviewPage(const QString& strSectionKey, QWidget* pParent)
    : CVitaforgePage(strSectionKey, pParent), m_pDesignCombo(new CDesignCombo(this)),
      m_pEdit(new CPreviewPaper(this))
{
    auto* pLabel = new QLabel(LoadText(EText::DesignLabel), this);
    pLabel->setObjectName(u"designLabel"_s);
    pLabel->setBuddy(m_pDesignCombo);
    m_pDesignCombo->setObjectName(u"designCombo"_s);
    m_pDesignCombo->setAccessibleName(LoadText(EText::DesignAccessibleName));
    m_pDesignCombo->setToolTip(LoadText(EText::DesignToolTip));
    m_pDesignCombo->setIconSize(kDesignThumbnailSize);
    for (const EResumeDesign design : AllResumeDesigns())
        m_pDesignCombo->addItem(DesignName(design), int(design));
    m_pEdit->setObjectName(u"previewEdit"_s);
    m_pEdit->setAccessibleName(LoadString(IDS_TAB_PREVIEW));

    auto* pDesignRow = new QHBoxLayout;
    pDesignRow->addWidget(pLabel);
    pDesignRow->addWidget(m_pDesignCombo);
    pDesignRow->addStretch();
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    pLayout->addLayout(pDesignRow);
    pLayout->addWidget(m_pEdit, 1);
    setTabOrder(m_pDesignCombo, m_pEdit);

    connect(m_pDesignCombo, &QComboBox::currentIndexChanged, this, &CPreviewPage::OnDesignChosen);
    connect(m_pDesignCombo, &CDesignCombo::PopupAboutToShow, this,
            &CPreviewPage::DrawDesignPictures);
}

bool CPreviewPage::OnSetActive()
{
    if (!CVitaforgePage::OnSetActive())
        return false;
    m_bLoaded = true;
    m_pictured.clear(); // the résumé may have changed since they were drawn
    if (m_pDoc)
        ShowDesign(m_pDoc->GetDesign());
    Compose();
    m_pEdit->setFocus();
    return true;
}

namespace
{
// The editor draws no rule of the résumé's own (the pages do); Qt's own rule
// below a paragraph shows it on the screen.
void ShowRules(QTextDocument& doc)
{
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (RuleBelow(block))
            QTextCursor(block).mergeBlockFormat(rule);
}
} // namespace

// The composed text goes into the editor as a copy, so that what the user
// types there never reaches the document.
void CPreviewPage::Compose()
{
    CResumeComposer composer;
    composer.Compose(*m_pDoc);
    // The editor deletes the first document, which it made itself, when it
    // is replaced; the composed copies belong to the page, which deletes each
    // when the next one replaces it.
    QTextDocument* pOld = m_pEdit->document();
    const bool bOldIsOurs = pOld->parent() == m_pEdit;
    QTextDocument* pShown = composer.Document().clone(m_pEdit);
    // The design's own font and bullet indent, whatever the copy kept.
    pShown->setDefaultFont(composer.Document().defaultFont());
    pShown->setIndentWidth(composer.Document().indentWidth());
    ShowRules(*pShown);
    m_pEdit->setDocument(pShown);
    if (bOldIsOurs)
        delete pOld;
    m_pEdit->FitToPage();
    // The underlines belong to the document, so each new one is attached.
    AttachSpellCheck(m_pEdit);
    m_pEdit->moveCursor(QTextCursor::Start);
    m_pEdit->ensureCursorVisible();
}

const QTextDocument& CPreviewPage::GetDocument() const
{
    return *m_pEdit->document();
}

EResumeDesign CPreviewPage::DesignAt(int nIndex) const
{
    return EResumeDesign(m_pDesignCombo->itemData(nIndex).toInt());
}

void CPreviewPage::ShowDesign(EResumeDesign design)
{
    const QSignalBlocker quiet(m_pDesignCombo);
    m_pDesignCombo->setCurrentIndex(m_pDesignCombo->findData(int(design)));
}

void CPreviewPage::OnDesignChosen(int nIndex)
{
    if (!m_pDoc || nIndex < 0)
        return;
    const EResumeDesign design = DesignAt(nIndex);
    const EResumeDesign previous = m_pDoc->GetDesign();
    if (design == previous)
        return;
    // The step goes onto the history before the document is marked
    // modified, as every page's does, so that the history knows where the
    // résumé was last saved.
    if (m_pUndoStack)
        m_pUndoStack->push(new CPageChangeCommand(
            LoadText(EText::StepChangeDesign), [this, previous] { RestoreDesign(previous); },
            [this, design] { RestoreDesign(design); }));
    m_pDoc->SetDesign(design);
    SetDesignForNewResumes(design);
    if (m_bLoaded)
        Compose();
}

void CPreviewPage::RestoreDesign(EResumeDesign design)
{
    m_pDoc->SetDesign(design, false);
    SetDesignForNewResumes(design);
    ShowDesign(design);
    if (m_bLoaded && isVisible())
        Compose();
}

void CPreviewPage::DrawDesignPictures()
{
    if (!m_pDoc || !m_bLoaded)
        return;
    for (int i = 0; i < m_pDesignCombo->count(); ++i)
    {
        const EResumeDesign design = DesignAt(i);
        if (m_pictured.contains(design))
            continue;
        m_pDesignCombo->setItemIcon(i, DesignThumbnail(*m_pDoc, design, kDesignThumbnailSize));
        m_pictured.append(design);
    }
}
