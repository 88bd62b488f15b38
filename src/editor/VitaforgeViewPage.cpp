#include "editor/VitaforgeViewPage.h"

#include "editor/EditTextStart.h"
#include "product/Settings.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHash>
#include <QListWidget>
#include <algorithm>
#include <vector>

namespace
{
constexpr int kListFontPoints = 10;

// The suggestions that the chosen items leave over: each chosen string
// cancels one equal suggestion (exact comparison, case included). The result
// is in the order a sorted list shows it: alphabetical ignoring case, and
// texts that differ only in case in their exact order. Each text is folded
// once, so the sort compares plain code units instead of folding case at
// every comparison.
QStringList SuggestionsLeftOver(const QStringList& suggestions, const QStringList& chosen)
{
    QHash<QString, int> toCancel;
    for (const QString& strChosen : chosen)
        ++toCancel[strChosen];

    struct CSortKey
    {
        QString strFolded;
        qsizetype nIndex;
    };
    std::vector<CSortKey> keys;
    keys.reserve(suggestions.size());
    for (qsizetype i = 0; i < suggestions.size(); ++i)
    {
        const auto it = toCancel.find(suggestions[i]);
        if (it != toCancel.end() && it.value() > 0)
            --it.value();
        else
            keys.push_back({suggestions[i].toCaseFolded(), i});
    }
    std::sort(keys.begin(), keys.end(),
              [&suggestions](const CSortKey& left, const CSortKey& right)
              {
                  if (const int nOrder = left.strFolded.compare(right.strFolded))
                      return nOrder < 0;
                  return suggestions[left.nIndex] < suggestions[right.nIndex];
              });

    QStringList remaining;
    remaining.reserve(qsizetype(keys.size()));
    for (const CSortKey& key : keys)
        remaining.append(suggestions[key.nIndex]);
    return remaining;
}

// Keeps a widget from repainting while it is filled, and restores the state
// it had.
class CFrozenUpdates
{
public:
    explicit CFrozenUpdates(QWidget* pWidget)
        : m_pWidget(pWidget), m_bWasEnabled(pWidget->updatesEnabled())
    {
        m_pWidget->setUpdatesEnabled(false);
    }
    ~CFrozenUpdates()
    {
        if (m_bWasEnabled)
            m_pWidget->setUpdatesEnabled(true);
    }
    CFrozenUpdates(const CFrozenUpdates&) = delete;
    CFrozenUpdates& operator=(const CFrozenUpdates&) = delete;

private:
    QWidget* m_pWidget;
    bool m_bWasEnabled;
};
} // namespace

IVitaforgeViewPage::IVitaforgeViewPage(const QString& strSectionKey)
    : m_sectionKey(strSectionKey), m_font(QFontDatabase::systemFont(QFontDatabase::GeneralFont))
{
    m_font.setPointSize(kListFontPoints);
}

IVitaforgeViewPage::~IVitaforgeViewPage() = default;

void IVitaforgeViewPage::FillSectionTitles(QComboBox* pCombo, const QString& strTitle) const
{
    ClearComboBox(pCombo);
    pCombo->addItems(CSettings::Instance().GetSectionTitles().GetTitles(m_sectionKey));
    // The first title that begins with the stored one (without
    // Qt::MatchCaseSensitive the search ignores case); the first of all for
    // none.
    const int nFound =
        strTitle.trimmed().isEmpty() ? 0 : pCombo->findText(strTitle, Qt::MatchStartsWith);
    pCombo->setCurrentIndex(nFound);
    // A title of the user's own: no item is selected, so that choosing any
    // title from the list afterwards counts as a change of selection.
    if (nFound < 0)
        pCombo->setEditText(strTitle);
    ShowEditTextFromStart(pCombo);
}

void IVitaforgeViewPage::FillSuggestionLists(const QString& strTitle,
                                             const QStringList& suggestions,
                                             const QStringList& chosen, QComboBox* pCombo,
                                             QListWidget* pSuggestions, QListWidget* pChosen) const
{
    FillSectionTitles(pCombo, strTitle);
    FillListBox(pSuggestions, SuggestionsLeftOver(suggestions, chosen));
    FillListBox(pChosen, chosen);
}

QStringList IVitaforgeViewPage::UnchosenSuggestions(const QStringList& suggestions,
                                                    const QStringList& chosen)
{
    return SuggestionsLeftOver(suggestions, chosen);
}

void IVitaforgeViewPage::ClearListBox(QListWidget* pList)
{
    pList->clear();
}

void IVitaforgeViewPage::ClearComboBox(QComboBox* pCombo)
{
    pCombo->clear();
}

void IVitaforgeViewPage::FillListBox(QListWidget* pList, const QStringList& items)
{
    const CFrozenUpdates frozen(pList);
    ClearListBox(pList);
    pList->addItems(items);
}

QStringList IVitaforgeViewPage::ReadListBox(const QListWidget* pList)
{
    QStringList texts;
    texts.reserve(pList->count());
    for (int nRow = 0; nRow < pList->count(); ++nRow)
        texts.append(pList->item(nRow)->text());
    return texts;
}
