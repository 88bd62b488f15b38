#include "app/SelectProfessionDialog.h"

#include "product/Strings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

CSelectProfessionDialog::CSelectProfessionDialog(const QStringList& professions, QWidget* pParent)
    : QDialog(pParent)
{
    setObjectName(u"selectProfessionDialog"_s);
    setWindowTitle(LoadCaption(IDD_SELECT_PROFESSION));
    CreateControls();
    m_pProfessionCombo->addItems(SortedProfessions(professions));
    if (m_pProfessionCombo->count() > 0)
        m_pProfessionCombo->setCurrentIndex(0);
}

QStringList CSelectProfessionDialog::SortedProfessions(QStringList professions)
{
    std::stable_sort(professions.begin(), professions.end(),
                     [](const QString& strLeft, const QString& strRight)
                     { return QString::compare(strLeft, strRight, Qt::CaseInsensitive) < 0; });
    return professions;
}

void CSelectProfessionDialog::accept()
{
    m_strSelectedProfession = m_pProfessionCombo->currentText();
    QDialog::accept();
}

void CSelectProfessionDialog::CreateControls()
{
    auto* pLabel = new QLabel(u"Profession:"_s, this);
    m_pProfessionCombo = new QComboBox(this);
    m_pProfessionCombo->setObjectName(u"professionCombo"_s);
    m_pProfessionCombo->setEditable(false);
    m_pProfessionCombo->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    pLabel->setBuddy(m_pProfessionCombo);

    auto* pContinue = new QPushButton(u"Continue"_s, this);
    pContinue->setObjectName(u"continueButton"_s);
    pContinue->setDefault(true);
    auto* pCancel = new QPushButton(u"Cancel"_s, this);
    pCancel->setObjectName(u"cancelButton"_s);
    connect(pContinue, &QPushButton::clicked, this, &CSelectProfessionDialog::accept);
    connect(pCancel, &QPushButton::clicked, this, &CSelectProfessionDialog::reject);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    pButtons->addWidget(pContinue);
    pButtons->addWidget(pCancel);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(m_pProfessionCombo);
    pLayout->addStretch();
    pLayout->addLayout(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
}
