/*
 * Lets the user pick one profession from a case-insensitively sorted list, narrowed as they type
 * by a substring match that ignores case and accents. The constructor creates the controls before
 * it sorts, sizes and filters, because those steps use the list and the Continue button. Each
 * filter change rebuilds the list from m_professions and enables Continue only when a name is
 * listed or the library is empty. accept stores the current name only while Continue is enabled.
 */
#include "app/SelectProfessionDialog.h"

#include "product/Strings.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
    m_professions = SortedProfessions(professions);
    FitListToNames();
    // An empty filter lists every name and selects the first one.
    ApplyFilter(QString());
}

namespace
{
// Lower case without accents: "Café" and "CAFE" both give "cafe".
QString Folded(const QString& strText)
{
    QString strFolded;
    strFolded.reserve(strText.size());
    // Form D splits an accented letter into its base letter and a non-spacing mark, and the loop
    // drops the mark before case folding.
    for (const QChar c : strText.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            strFolded.append(c.toCaseFolded());
    return strFolded;
}
} // namespace

bool CSelectProfessionDialog::MatchesFilter(const QString& strName, const QString& strFilter)
{
    // Only the filter is trimmed, not the name, and an empty folded filter is contained in every
    // name.
    return Folded(strName).contains(Folded(strFilter.trimmed()));
}

void CSelectProfessionDialog::ApplyFilter(const QString& strFilter)
{
    QStringList shown = m_professions;
    if (!strFilter.trimmed().isEmpty())
        shown.removeIf([&strFilter](const QString& strName)
                       { return !MatchesFilter(strName, strFilter); });
    m_pProfessionCombo->clear();
    m_pProfessionCombo->addItems(shown);
    if (m_pProfessionCombo->count() > 0)
        m_pProfessionCombo->setCurrentIndex(0);
    // A filter that matches nothing leaves nothing to continue with.
    m_pContinueButton->setEnabled(m_pProfessionCombo->count() > 0 || m_professions.isEmpty());
}

QStringList CSelectProfessionDialog::SortedProfessions(QStringList professions)
{
    // A stable sort keeps names that differ only in case in the order they were given.
    std::stable_sort(professions.begin(), professions.end(),
                     [](const QString& strLeft, const QString& strRight)
                     { return QString::compare(strLeft, strRight, Qt::CaseInsensitive) < 0; });
    return professions;
}

// The list is as wide as the widest name. Left to itself, the list measures
// every name, twice, as the dialog is laid out, which for a library of a
// thousand professions took longer than the rest of the dialog; the widest
// name is among the longest ones, so only those are measured.
void CSelectProfessionDialog::FitListToNames()
{
    constexpr qsizetype kMeasured = 64;
    QStringList longest = m_professions;
    const auto byLength = [](const QString& strLeft, const QString& strRight)
    { return strLeft.size() > strRight.size(); };
    // A list shorter than 64 names is measured whole.
    const qsizetype nMeasured = std::min(kMeasured, longest.size());
    // Only the first nMeasured names are put in order of falling length; the rest stay unordered
    // and are never measured.
    std::partial_sort(longest.begin(), longest.begin() + nMeasured, longest.end(), byLength);
    const QFontMetrics metrics = m_pProfessionCombo->fontMetrics();
    int nWidest = 0;
    for (qsizetype i = 0; i < nMeasured; ++i)
        nWidest = std::max(nWidest, metrics.horizontalAdvance(longest[i]));
    // The list counts its width in letters X.
    const int nLetter = std::max(1, metrics.horizontalAdvance(u'X'));
    m_pProfessionCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width rounds up to whole letters: a widest name of 250 pixels with an X of 9 pixels
    // gives (250 + 8) / 9 = 28 letters.
    m_pProfessionCombo->setMinimumContentsLength((nWidest + nLetter - 1) / nLetter);
}

void CSelectProfessionDialog::accept()
{
    // The check holds for every caller of accept, not just the Continue button.
    if (!m_pContinueButton->isEnabled())
        return;
    m_strSelectedProfession = m_pProfessionCombo->currentText();
    QDialog::accept();
}

void CSelectProfessionDialog::CreateControls()
{
    auto* pLabel = new QLabel(u"Profession:"_s, this);
    m_pFilterEdit = new QLineEdit(this);
    m_pFilterEdit->setObjectName(u"filterEdit"_s);
    m_pFilterEdit->setPlaceholderText(LoadText(EText::ProfessionFilterHint));
    m_pFilterEdit->setAccessibleName(LoadText(EText::ProfessionFilterHint));
    m_pFilterEdit->setClearButtonEnabled(true);
    connect(m_pFilterEdit, &QLineEdit::textChanged, this, &CSelectProfessionDialog::ApplyFilter);
    m_pProfessionCombo = new QComboBox(this);
    m_pProfessionCombo->setObjectName(u"professionCombo"_s);
    m_pProfessionCombo->setEditable(false);
    // This gives a floor of 40 average characters, whatever width the names ask for.
    m_pProfessionCombo->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    pLabel->setBuddy(m_pProfessionCombo);

    auto* pContinue = new QPushButton(u"Continue"_s, this);
    pContinue->setObjectName(u"continueButton"_s);
    pContinue->setDefault(true);
    m_pContinueButton = pContinue;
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
    pLayout->addWidget(m_pFilterEdit);
    pLayout->addWidget(m_pProfessionCombo);
    pLayout->addStretch();
    pLayout->addLayout(pButtons);
    // The dialog keeps its size hint and cannot be resized, so a wider list widens the whole
    // dialog.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
}
