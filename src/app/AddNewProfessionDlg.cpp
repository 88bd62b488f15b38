/*
 * Asks for a profession name in a fixed-size dialog: a label, the line edit and OK/Cancel buttons.
 * m_strName carries the name both ways: the caller may set it before showing, showEvent puts it in
 * the edit, and accept copies the edit back before closing. Cancel leaves m_strName as it was.
 */
#include "app/AddNewProfessionDlg.h"

#include "product/Strings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

CAddNewProfessionDlg::CAddNewProfessionDlg(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(u"addNewProfessionDialog"_s);
    setWindowTitle(LoadCaption(IDD_ADD_NEW_PROFESSION));

    auto* pLabel = new QLabel(LoadText(EText::ProfessionNameLabel), this);
    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setObjectName(u"nameEdit"_s);
    m_pNameEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    // With the edit as its buddy, a mnemonic in the label moves the focus to the edit.
    pLabel->setBuddy(m_pNameEdit);

    auto* pButtons = new QDialogButtonBox(this);
    QPushButton* pOk = pButtons->addButton(LoadText(EText::OkButton), QDialogButtonBox::AcceptRole);
    pOk->setObjectName(u"okButton"_s);
    pOk->setDefault(true);
    QPushButton* pCancel =
        pButtons->addButton(LoadText(EText::CancelButton), QDialogButtonBox::RejectRole);
    pCancel->setObjectName(u"cancelButton"_s);
    // The accepted signal reaches the overridden accept, which stores the name; rejected closes
    // without storing it.
    connect(pButtons, &QDialogButtonBox::accepted, this, &CAddNewProfessionDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CAddNewProfessionDlg::reject);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(m_pNameEdit);
    pLayout->addWidget(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
}

// The name given before the dialog shows is the one the box starts with.
void CAddNewProfessionDlg::showEvent(QShowEvent* pEvent)
{
    m_pNameEdit->setText(m_strName);
    // The given name starts selected, so typing replaces it.
    m_pNameEdit->selectAll();
    QDialog::showEvent(pEvent);
}

void CAddNewProfessionDlg::accept()
{
    // Stored before the dialog closes, so a caller reading m_strName after exec returns sees the
    // typed text.
    m_strName = m_pNameEdit->text();
    QDialog::accept();
}
