/*
 * Tests CSelectProfessionDialog by finding its child widgets by object name and class, then
 * driving them directly or with simulated keys. The dialog is built from a list of names. The
 * combo lists them sorted without regard to case, keeps repeats and preselects the first. A filter
 * field narrows the combo by substring, ignoring case and accents, and Continue is enabled only
 * while something is listed. GetSelectedProfession gives the chosen entry after accepting and an
 * empty string after cancelling.
 */
#include "app/SelectProfessionDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Reads the combo's item texts in display order, so they can be compared with an expected list.
QStringList Entries(const QComboBox& combo)
{
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries.append(combo.itemText(i));
    return entries;
}
} // namespace

class TestSelectProfessionDialog : public QObject
{
    Q_OBJECT

private slots:
    void texts();
    void listsSortedWithFirstPreselected_data();
    void listsSortedWithFirstPreselected();
    void continueTakesChosenEntry();
    void cancelLeavesSelectionEmpty();
    void filterNarrowsList_data();
    void filterNarrowsList();
    void enterInFilterTakesFirstMatch();
    void listFitsTheWidestName();
};

void TestSelectProfessionDialog::texts()
{
    CSelectProfessionDialog dialog({u"Nurse"_s});
    QCOMPARE(dialog.windowTitle(), u"Select Resume Profession"_s);
    QVERIFY(dialog.findChild<QLabel*>()->text() == u"Profession:"_s);
    auto* pContinue = dialog.findChild<QPushButton*>(u"continueButton"_s);
    QCOMPARE(pContinue->text(), u"Continue"_s);
    // As the default button, Continue is what Return presses in the dialog.
    QVERIFY(pContinue->isDefault());
    QCOMPARE(dialog.findChild<QPushButton*>(u"cancelButton"_s)->text(), u"Cancel"_s);
    // A non-editable combo means only listed names can be chosen.
    QVERIFY(!dialog.findChild<QComboBox*>(u"professionCombo"_s)->isEditable());
}

void TestSelectProfessionDialog::listsSortedWithFirstPreselected_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");

    QTest::newRow("unordered, mixed case")
        << QStringList{u"Nurse"_s, u"welder"_s, u"accountant"_s, u"Baker"_s}
        << QStringList{u"accountant"_s, u"Baker"_s, u"Nurse"_s, u"welder"_s} << u"accountant"_s;
    // Duplicates are kept, not merged.
    QTest::newRow("repeats kept") << QStringList{u"Nurse"_s, u"Baker"_s, u"Nurse"_s}
                                  << QStringList{u"Baker"_s, u"Nurse"_s, u"Nurse"_s} << u"Baker"_s;
    QTest::newRow("one") << QStringList{u"Nurse"_s} << QStringList{u"Nurse"_s} << u"Nurse"_s;
    // With no names, nothing is selected and the profession comes back empty.
    QTest::newRow("empty") << QStringList() << QStringList() << QString();
}

void TestSelectProfessionDialog::listsSortedWithFirstPreselected()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, listed);
    QFETCH(QString, selected);

    CSelectProfessionDialog dialog(given);
    const auto* pCombo = dialog.findChild<QComboBox*>(u"professionCombo"_s);
    QCOMPARE(Entries(*pCombo), listed);
    // -1 is the index QComboBox reports when no item is current.
    QCOMPARE(pCombo->currentIndex(), listed.isEmpty() ? -1 : 0);

    dialog.findChild<QPushButton*>(u"continueButton"_s)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetSelectedProfession(), selected);
}

void TestSelectProfessionDialog::continueTakesChosenEntry()
{
    CSelectProfessionDialog dialog({u"Nurse"_s, u"Baker"_s, u"Welder"_s});
    // Index 2 of the sorted list Baker, Nurse, Welder is Welder, so the choice follows display
    // order, not the given order.
    dialog.findChild<QComboBox*>(u"professionCombo"_s)->setCurrentIndex(2);
    dialog.accept();
    QCOMPARE(dialog.GetSelectedProfession(), u"Welder"_s);
}

void TestSelectProfessionDialog::cancelLeavesSelectionEmpty()
{
    CSelectProfessionDialog dialog({u"Nurse"_s, u"Baker"_s});
    dialog.findChild<QPushButton*>(u"cancelButton"_s)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancelling never yields a profession, even though the combo had a current entry.
    QCOMPARE(dialog.GetSelectedProfession(), QString());
}

void TestSelectProfessionDialog::filterNarrowsList_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");

    // nurse matches both names that contain Nurse, whether at the start or the end.
    QTest::newRow("anywhere, any case")
        << u"nurse"_s << QStringList{u"Nurse Aide"_s, u"Registered Nurse"_s};
    // CAFE matches Café: accents and case are both ignored.
    QTest::newRow("accents ignored") << u"CAFE"_s << QStringList{u"Café Manager"_s};
    QTest::newRow("accent typed") << u"café"_s << QStringList{u"Café Manager"_s};
    // A filter of only spaces counts as no filter, so all four sorted names stay.
    QTest::newRow("blank shows all")
        << u"  "_s
        << QStringList{u"Baker"_s, u"Café Manager"_s, u"Nurse Aide"_s, u"Registered Nurse"_s};
    QTest::newRow("nothing matches") << u"pilot"_s << QStringList();
}

void TestSelectProfessionDialog::filterNarrowsList()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    CSelectProfessionDialog dialog(
        {u"Registered Nurse"_s, u"Baker"_s, u"Café Manager"_s, u"Nurse Aide"_s});
    auto* pFilter = dialog.findChild<QLineEdit*>(u"filterEdit"_s);
    QVERIFY(pFilter);
    // Setting the text, with no keys typed, is enough to refilter the combo.
    pFilter->setText(filter);
    const auto* pCombo = dialog.findChild<QComboBox*>(u"professionCombo"_s);
    QCOMPARE(Entries(*pCombo), listed);
    QCOMPARE(pCombo->currentIndex(), listed.isEmpty() ? -1 : 0);
    // With nothing listed there is nothing to continue with.
    auto* pContinue = dialog.findChild<QPushButton*>(u"continueButton"_s);
    QCOMPARE(pContinue->isEnabled(), !listed.isEmpty());
    dialog.accept();
    // listed.value(0) is an empty string when nothing matches, so accepting then yields no
    // profession.
    QCOMPARE(dialog.GetSelectedProfession(), listed.value(0));
}

void TestSelectProfessionDialog::enterInFilterTakesFirstMatch()
{
    CSelectProfessionDialog dialog({u"Welder"_s, u"Registered Nurse"_s, u"Nurse Aide"_s});
    dialog.show();
    // The dialog must be active so that keyboard focus is real; the filter field must hold it as
    // soon as the dialog opens.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* pFilter = dialog.findChild<QLineEdit*>(u"filterEdit"_s);
    QCOMPARE(dialog.focusWidget(), pFilter);
    QTest::keyClicks(pFilter, u"nur"_s);
    // nur leaves Nurse Aide and Registered Nurse in sorted order, and Return accepts the first of
    // them.
    QTest::keyClick(pFilter, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetSelectedProfession(), u"Nurse Aide"_s);
}

// The list is sized from the longest names only; the widest of many still
// shows whole, and a short list keeps its minimum width.
void TestSelectProfessionDialog::listFitsTheWidestName()
{
    QStringList names;
    // There are 500 short names, with the long one inserted at index 250, so it is neither the
    // first nor the last given.
    for (int i = 0; i < 500; ++i)
        names << u"Clerk %1"_s.arg(i);
    const QString strWidest = u"Wholesale and Warehouse Machinery Maintenance Manager"_s;
    names.insert(250, strWidest);
    CSelectProfessionDialog dialog(names);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* pCombo = dialog.findChild<QComboBox*>(u"professionCombo"_s);
    // The combo must be wider than the widest name's advance in the combo's own font.
    QVERIFY(pCombo->width() > pCombo->fontMetrics().horizontalAdvance(strWidest));

    CSelectProfessionDialog shortList({u"Nurse"_s});
    shortList.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shortList));
    auto* pShort = shortList.findChild<QComboBox*>(u"professionCombo"_s);
    // A single short name leaves the combo at exactly its minimum width.
    QCOMPARE(pShort->width(), pShort->minimumWidth());
    QVERIFY(pShort->width() < pCombo->width());
}

QTEST_MAIN(TestSelectProfessionDialog)
#include "tst_selectprofessiondialog.moc"
