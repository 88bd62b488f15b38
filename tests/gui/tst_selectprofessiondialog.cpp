#include "app/SelectProfessionDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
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
};

void TestSelectProfessionDialog::texts()
{
    CSelectProfessionDialog dialog({u"Nurse"_s});
    QCOMPARE(dialog.windowTitle(), u"Select Resume Profession"_s);
    QVERIFY(dialog.findChild<QLabel*>()->text() == u"Profession:"_s);
    auto* pContinue = dialog.findChild<QPushButton*>(u"continueButton"_s);
    QCOMPARE(pContinue->text(), u"Continue"_s);
    QVERIFY(pContinue->isDefault());
    QCOMPARE(dialog.findChild<QPushButton*>(u"cancelButton"_s)->text(), u"Cancel"_s);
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
    QTest::newRow("repeats kept") << QStringList{u"Nurse"_s, u"Baker"_s, u"Nurse"_s}
                                  << QStringList{u"Baker"_s, u"Nurse"_s, u"Nurse"_s} << u"Baker"_s;
    QTest::newRow("one") << QStringList{u"Nurse"_s} << QStringList{u"Nurse"_s} << u"Nurse"_s;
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
    QCOMPARE(pCombo->currentIndex(), listed.isEmpty() ? -1 : 0);

    dialog.findChild<QPushButton*>(u"continueButton"_s)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetSelectedProfession(), selected);
}

void TestSelectProfessionDialog::continueTakesChosenEntry()
{
    CSelectProfessionDialog dialog({u"Nurse"_s, u"Baker"_s, u"Welder"_s});
    dialog.findChild<QComboBox*>(u"professionCombo"_s)->setCurrentIndex(2);
    dialog.accept();
    QCOMPARE(dialog.GetSelectedProfession(), u"Welder"_s);
}

void TestSelectProfessionDialog::cancelLeavesSelectionEmpty()
{
    CSelectProfessionDialog dialog({u"Nurse"_s, u"Baker"_s});
    dialog.findChild<QPushButton*>(u"cancelButton"_s)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.GetSelectedProfession(), QString());
}

QTEST_MAIN(TestSelectProfessionDialog)
#include "tst_selectprofessiondialog.moc"
