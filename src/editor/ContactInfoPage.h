#pragma once

#include "document/ContactInfo.h"
#include "editor/UndoBaseline.h"
#include "editor/VitaforgePage.h"
#include "product/Strings.h"

enum class EContactField;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The first page of the résumé: name, city, state and ZIP code, a phone
// number and an alternative one in three parts with their types, and the
// e-mail address. Required fields carry red stars; the page cannot be left
// while they are incomplete or malformed. Filling a phone part moves on to the next part,
// emptying one moves back. The block of fields stays centred horizontally,
// 11 pixels below the top, however the page is sized.
//
// The view loads the page from the document at every new or open; from then
// on the controls are the résumé's contact record, read back by ReadContact.
class CContactInfoPage : public CVitaforgePage
{
    Q_OBJECT

public:
    explicit CContactInfoPage(QWidget* pParent = nullptr);

    // Document to controls: texts into the edits, each list's first item that
    // begins with the stored text (ignoring case), else its first item; the
    // focus goes to the first name. Marks the page loaded, not the document
    // modified.
    void LoadContact(const CContactInfo& contact);
    // Controls to record (a list gives its selected item, "--" for no state).
    // False, contact untouched, while the page is not loaded.
    bool ReadContact(CContactInfo& contact) const;

    bool OnSetActive() override;
    // False, after a warning and with the focus in the first field at fault,
    // while a required field is missing, the e-mail address lacks "@" and a
    // domain, or the alternative phone is partly typed.
    bool OnKillActive() override;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreateControls();
    void CreateNameRows(QGridLayout* pGrid);
    void CreatePlaceRow(QGridLayout* pGrid);
    void CreatePhoneRows(QGridLayout* pGrid);
    void LinkPhonePart(QLineEdit* pPart, QWidget* pPrevious, QWidget* pNext);
    void MarkModifiedOnEdits();
    void OnPhonePartEdited(QLineEdit* pPart, QWidget* pPrevious, QWidget* pNext);
    void PlaceBlock();
    CContactInfo RecordFromControls() const;
    void ShowContact(const CContactInfo& contact);
    void RestoreContact(const CContactInfo& contact);
    // Records the change since the last step; typing into one field is one
    // step until another change comes.
    void CommitChange(EText step, const void* pMergeKey = nullptr);
    QWidget* FieldControl(EContactField field) const;

    QLineEdit* NewEdit(const QString& strName, int nLimit, int nWidthUnits, bool bDigitsOnly);
    QComboBox* NewList(const QString& strName, int nWidthUnits);
    QComboBox* NewPhoneTypeList(const QString& strName);
    QLabel* NewLabel(const QString& strName, const QString& strText);
    QLabel* NewStar(const QString& strName);
    int UnitsToPixels(int nUnits) const;

    QWidget* m_pBlock = nullptr;
    QLineEdit* m_pFirstNameEdit = nullptr;
    QLineEdit* m_pLastNameEdit = nullptr;
    QLineEdit* m_pMiddleNameEdit = nullptr;
    QLineEdit* m_pCityEdit = nullptr;
    QComboBox* m_pStateCombo = nullptr;
    QLineEdit* m_pZipEdit = nullptr;
    QLineEdit* m_pPhone1Edit = nullptr;
    QLineEdit* m_pPhone2Edit = nullptr;
    QLineEdit* m_pPhone3Edit = nullptr;
    QComboBox* m_pPhoneTypeCombo = nullptr;
    QLineEdit* m_pAltPhone1Edit = nullptr;
    QLineEdit* m_pAltPhone2Edit = nullptr;
    QLineEdit* m_pAltPhone3Edit = nullptr;
    QComboBox* m_pAltPhoneTypeCombo = nullptr;
    QLineEdit* m_pEmailEdit = nullptr;
    CUndoBaseline<CContactInfo> m_baseline;
};
