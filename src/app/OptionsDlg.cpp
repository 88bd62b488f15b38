/*
 * Builds the Options dialog around one read-only folder edit that only its two buttons can change,
 * and keeps the dialog's folder apart from the edit's text. SetFolder fills both. Change and Use
 * Default alter only the edit. accept copies the edit into the folder unless the edit is empty; an
 * empty edit is refused with a message and the dialog stays open.
 */
#include "app/OptionsDlg.h"

#include "app/FolderDialog.h"
#include "editor/EditTextStart.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

COptionsDlg::COptionsDlg(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(u"optionsDialog"_s);
    setWindowTitle(LoadCaption(IDD_OPTIONS));
    CreateControls();
}

// Call this before exec: the folder set here is what GetFolder returns after Cancel.
void COptionsDlg::SetFolder(const QString& strFolder)
{
    m_strFolder = strFolder;
    SetTextFromStart(m_pFolderEdit, strFolder);
}

void COptionsDlg::accept()
{
    // Returning without calling QDialog::accept keeps the dialog open, so another folder can be
    // chosen.
    if (m_pFolderEdit->text().isEmpty())
    {
        UserInterface().ShowText(LoadText(EText::RequiredFieldsHeading) +
                                     LoadText(EText::EnterResumeFolder),
                                 EMessageIcon::Error);
        return;
    }
    m_strFolder = m_pFolderEdit->text();
    QDialog::accept();
}

void COptionsDlg::OnChange()
{
    // The browser starts at the edit's text; a browser closed without OK leaves the edit
    // unchanged.
    CFolderDialog folderDialog(m_pFolderEdit->text());
    if (folderDialog.DoModal() == QDialog::Accepted)
        SetTextFromStart(m_pFolderEdit, folderDialog.GetFolderPath());
}

void COptionsDlg::OnUseDefault()
{
    SetTextFromStart(m_pFolderEdit, CSettings::Instance().GetDefaultResumeFolder());
}

void COptionsDlg::CreateControls()
{
    auto* pLabel = new QLabel(u"Resume Folder"_s, this);
    m_pFolderEdit = new QLineEdit(this);
    m_pFolderEdit->setObjectName(u"folderEdit"_s);
    m_pFolderEdit->setReadOnly(true);
    // Fifty average characters wide, e.g. 350 pixels at 7 pixels per character, so a long path
    // fits.
    m_pFolderEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    pLabel->setBuddy(m_pFolderEdit);

    auto* pChange = new QPushButton(u"Change..."_s, this);
    pChange->setObjectName(u"changeButton"_s);
    auto* pUseDefault = new QPushButton(u"Use Default"_s, this);
    pUseDefault->setObjectName(u"useDefaultButton"_s);
    auto* pOk = new QPushButton(u"OK"_s, this);
    pOk->setObjectName(u"okButton"_s);
    pOk->setDefault(true);
    auto* pCancel = new QPushButton(u"Cancel"_s, this);
    pCancel->setObjectName(u"cancelButton"_s);

    connect(pChange, &QPushButton::clicked, this, &COptionsDlg::OnChange);
    connect(pUseDefault, &QPushButton::clicked, this, &COptionsDlg::OnUseDefault);
    connect(pOk, &QPushButton::clicked, this, &COptionsDlg::accept);
    connect(pCancel, &QPushButton::clicked, this, &COptionsDlg::reject);

    // OK ends under the edit's right edge, Cancel stands under "Change...".
    auto* pOkRow = new QHBoxLayout;
    pOkRow->addStretch();
    pOkRow->addWidget(pOk);

    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(pLabel, 0, 0);
    pLayout->addWidget(m_pFolderEdit, 1, 0);
    pLayout->addWidget(pChange, 1, 1);
    pLayout->addWidget(pUseDefault, 2, 0, Qt::AlignLeft);
    // Row 3 is left empty: one text line of space between Use Default and the OK row.
    pLayout->setRowMinimumHeight(3, fontMetrics().height());
    pLayout->addLayout(pOkRow, 4, 0);
    pLayout->addWidget(pCancel, 4, 1);
    // SetFixedSize holds the dialog at the layout's size hint, so the user cannot resize it.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
}
