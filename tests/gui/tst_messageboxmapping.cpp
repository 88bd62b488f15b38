/*
 * Checks that MessageBoxMapping turns the program's message icons and button sets into their
 * QMessageBox counterparts, and each shown button back into the answer it stands for. Each data
 * slot lists one row per value with its expected Qt value, and the matching test slot fetches and
 * compares one row at a time.
 */
#include "app/MessageBoxMapping.h"

#include <QTest>

// Each _data slot feeds its rows to the test slot of the same name.
class TestMessageBoxMapping : public QObject
{
    Q_OBJECT

private slots:
    void icons_data();
    void icons();
    void buttonsAndAnswers_data();
    void buttonsAndAnswers();
};

void TestMessageBoxMapping::icons_data()
{
    QTest::addColumn<EMessageIcon>("icon");
    QTest::addColumn<QMessageBox::Icon>("expected");

    QTest::newRow("error") << EMessageIcon::Error << QMessageBox::Critical;
    QTest::newRow("warning") << EMessageIcon::Warning << QMessageBox::Warning;
    QTest::newRow("information") << EMessageIcon::Information << QMessageBox::Information;
    QTest::newRow("question") << EMessageIcon::Question << QMessageBox::Question;
}

void TestMessageBoxMapping::icons()
{
    QFETCH(EMessageIcon, icon);
    QFETCH(QMessageBox::Icon, expected);
    QCOMPARE(MessageBoxMapping::Icon(icon), expected);
}

// Each button set, and what each of its buttons answers.
void TestMessageBoxMapping::buttonsAndAnswers_data()
{
    QTest::addColumn<EMessageButtons>("buttons");
    // The shown buttons in order, matched index by index with the answers column.
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<EMessageAnswer>>("answers");

    QTest::newRow("ok") << EMessageButtons::Ok << QList<int>{QMessageBox::Ok}
                        << QList<EMessageAnswer>{EMessageAnswer::Ok};
    QTest::newRow("ok cancel") << EMessageButtons::OkCancel
                               << QList<int>{QMessageBox::Ok, QMessageBox::Cancel}
                               << QList<EMessageAnswer>{EMessageAnswer::Ok, EMessageAnswer::Cancel};
    QTest::newRow("yes no") << EMessageButtons::YesNo
                            << QList<int>{QMessageBox::Yes, QMessageBox::No}
                            << QList<EMessageAnswer>{EMessageAnswer::Yes, EMessageAnswer::No};
    QTest::newRow("yes no cancel")
        << EMessageButtons::YesNoCancel
        << QList<int>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}
        << QList<EMessageAnswer>{EMessageAnswer::Yes, EMessageAnswer::No, EMessageAnswer::Cancel};
}

void TestMessageBoxMapping::buttonsAndAnswers()
{
    QFETCH(EMessageButtons, buttons);
    QFETCH(QList<int>, shown);
    QFETCH(QList<EMessageAnswer>, answers);

    // Starts as an empty flag set and ORs in each shown button, e.g. Yes | No for "yes no".
    QMessageBox::StandardButtons expected;
    for (int nButton : shown)
        expected |= QMessageBox::StandardButton(nButton);
    QCOMPARE(MessageBoxMapping::Buttons(buttons), expected);
    // Each shown button maps back to the answer at the same index: in "yes no cancel",
    // QMessageBox::No at index 1 gives EMessageAnswer::No.
    for (qsizetype i = 0; i < shown.size(); ++i)
        QCOMPARE(MessageBoxMapping::Answer(shown.at(i)), answers.at(i));
}

QTEST_MAIN(TestMessageBoxMapping)
#include "tst_messageboxmapping.moc"
