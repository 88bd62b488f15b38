#include "editor/PreviewPage.h"

#include "editor/spelling/SpellCheck.h"
#include "output/ResumeComposer.h"

#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

CPreviewPage::CPreviewPage(const QString& strSectionKey, QWidget* pParent)
    : CVitaforgePage(strSectionKey, pParent), m_pEdit(new QTextEdit(this))
{
    m_pEdit->setObjectName(u"previewEdit"_s);
    m_pEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    pLayout->addWidget(m_pEdit);
}

bool CPreviewPage::OnSetActive()
{
    if (!CVitaforgePage::OnSetActive())
        return false;
    m_bLoaded = true;
    CResumeComposer composer;
    composer.Compose(*m_pDoc);
    // The editor deletes the first document, which it made itself, when it
    // is replaced; the composed copies belong to the page, which deletes each
    // when the next one replaces it.
    QTextDocument* pOld = m_pEdit->document();
    const bool bOldIsOurs = pOld->parent() == m_pEdit;
    QTextDocument* pShown = composer.Document().clone(m_pEdit);
    CResumeComposer::SetDefaultFormat(*pShown);
    m_pEdit->setDocument(pShown);
    if (bOldIsOurs)
        delete pOld;
    // The underlines belong to the document, so each new one is attached.
    AttachSpellCheck(m_pEdit);
    m_pEdit->setFocus();
    m_pEdit->moveCursor(QTextCursor::Start);
    m_pEdit->ensureCursorVisible();
    return true;
}

const QTextDocument& CPreviewPage::GetDocument() const
{
    return *m_pEdit->document();
}
