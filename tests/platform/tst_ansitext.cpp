/*
 * Checks AnsiToUnicode, which reads bytes as UTF-8 when they form valid UTF-8 and otherwise as
 * Windows-1252. A leading UTF-8 byte-order mark is dropped. Overlong forms, encoded surrogates and
 * a sequence cut off at the end are not accepted as UTF-8, so their bytes are read as Windows-1252
 * instead. The codes that Windows-1252 leaves undefined come out as the control characters with
 * the same values.
 */
#include "platform/AnsiText.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestAnsiText : public QObject
{
    Q_OBJECT

private slots:
    void convertsBytes_data();
    void convertsBytes();
};

void TestAnsiText::convertsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << "<a>x</a>"_ba << u"<a>x</a>"_s;
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("utf-8") << "r\xc3\xa9sum\xc3\xa9 \xe2\x82\xac"_ba << u"résumé €"_s;
    QTest::newRow("utf-8 with byte-order mark") << "\xef\xbb\xbf<a/>"_ba << u"<a/>"_s;
    QTest::newRow("utf-8 outside the basic plane") << "\xf0\x9f\x98\x80"_ba << u"\U0001F600"_s;
    QTest::newRow("windows-1252 letters") << "r\xe9sum\xe9"_ba << u"résumé"_s;
    QTest::newRow("windows-1252 high range")
        << "\x80\x85\x91\x92\x93\x94\x96\x97\x99\x9c\x9f"_ba << u"€…‘’“”–—™œŸ"_s;
    QTest::newRow("windows-1252 undefined codes")
        << "\x81\x8d\x8f\x90\x9d"_ba << u"\u0081\u008d\u008f\u0090\u009d"_s;
    // Each byte becomes one character here, as the Windows-1252 reading gives.
    QTest::newRow("overlong utf-8 is not utf-8") << "\xc0\xaf"_ba << u"À¯"_s;
    QTest::newRow("encoded surrogate is not utf-8") << "\xed\xa0\x80"_ba << u"í\u00a0€"_s;
    QTest::newRow("truncated utf-8 is not utf-8") << "caf\xc3"_ba << u"cafÃ"_s;
}

void TestAnsiText::convertsBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(AnsiToUnicode(bytes), text);
}

QTEST_GUILESS_MAIN(TestAnsiText)
#include "tst_ansitext.moc"
