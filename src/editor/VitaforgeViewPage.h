#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class CVitaforgeDoc;
class QComboBox;
class QListWidget;

// The second base of every page of the résumé: the document the page edits,
// whether the page has taken its section over from the document, the page's
// section key and the font of its item lists, with the operations the pages
// share on section titles and lists.
class IVitaforgeViewPage
{
public:
    explicit IVitaforgeViewPage(const QString& strSectionKey = QString());
    virtual ~IVitaforgeViewPage();

    QString GetSectionKey() const { return m_sectionKey; }

    // Fills a section-title combo box with the titles of the page's section
    // and shows strTitle in it (the first title when it is empty): the first
    // title that begins with it, ignoring case, is selected; a title that no
    // title begins with is shown as typed text in the combo's edit field.
    void FillSectionTitles(QComboBox* pCombo, const QString& strTitle) const;
    // FillSectionTitles, then the suggestions that are not chosen yet into
    // the suggestion list (sorted) and the chosen items, in their order, into
    // the chosen list. Each chosen item cancels one suggestion that equals it
    // exactly, case included; the suggestion list shows the rest in
    // alphabetical order, ignoring case.
    void FillSuggestionLists(const QString& strTitle, const QStringList& suggestions,
                             const QStringList& chosen, QComboBox* pCombo,
                             QListWidget* pSuggestions, QListWidget* pChosen) const;
    // The suggestions that the chosen items leave over, as FillSuggestionLists
    // shows them: each chosen item cancels one equal suggestion, the rest in
    // the order of a sorted list.
    static QStringList UnchosenSuggestions(const QStringList& suggestions,
                                           const QStringList& chosen);
    static void ClearListBox(QListWidget* pList);
    static void ClearComboBox(QComboBox* pCombo);
    // Empties the list, then appends the items in their order, in one step.
    static void FillListBox(QListWidget* pList, const QStringList& items);
    // The texts of all items, in list order.
    static QStringList ReadListBox(const QListWidget* pList);

    CVitaforgeDoc* m_pDoc = nullptr;
    bool m_bLoaded = false;
    QString m_sectionKey;
    QFont m_font; // the item lists' font: the platform's dialog font at 10 points
};
