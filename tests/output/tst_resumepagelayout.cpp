/*
 * Checks the page geometry used to print a résumé. ResumePageRect turns a device's printable
 * pixels and dots per inch into a page in twips, truncated to whole inches. ResumePrintRect insets
 * that page by the margins, and ResumeTextArea gives the text area in device pixels, falling back
 * to the whole printable area when the margins leave no room.
 */
#include "output/ResumePageLayout.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
// A short name, so that the rows below read in inches.
constexpr int kInch = kTwipsPerInch;

// A rectangle from its edges, as the page rules state them.
QRectF Edges(qreal rLeft, qreal rTop, qreal rRight, qreal rBottom)
{
    // Built from two corners rather than a size, so a right edge left of the left one gives a
    // negative width, as the rows for small pages need.
    return QRectF(QPointF(rLeft, rTop), QPointF(rRight, rBottom));
}
} // namespace

class TestResumePageLayout : public QObject
{
    Q_OBJECT

private slots:
    void rectangles_data();
    void rectangles();
};

// Each row: a device (printable area in pixels, pixels per inch), its page and
// print rectangles in twips, and the text area in its pixels.
void TestResumePageLayout::rectangles_data()
{
    QTest::addColumn<int>("horzRes");
    QTest::addColumn<int>("vertRes");
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<QRectF>("page");
    QTest::addColumn<QRectF>("print");
    QTest::addColumn<QRectF>("textArea");

    // 8.3 in wide: the page counts 8 in, the text's right edge is 7.5 in in.
    QTest::newRow("8.3 x 11 in at 600 dpi")
        << 4980 << 6600 << 600 << 600 << Edges(0, 0, 8 * kInch, 11 * kInch)
        << Edges(kInch, kInch, 7.5 * kInch, 10 * kInch) << Edges(600, 600, 4500, 6000);
    // 9924/1200 and 14028/1200 are about 8.27 and 11.69 in, which truncate to 8 by 11, the same
    // page as the row before.
    QTest::newRow("A4 printable area at 1200 dpi")
        << 9924 << 14028 << 1200 << 1200 << Edges(0, 0, 8 * kInch, 11 * kInch)
        << Edges(kInch, kInch, 7.5 * kInch, 10 * kInch) << Edges(1200, 1200, 9000, 12000);
    // The page truncates to 2 x 3 in, but the text area uses these pixels: 1 in at 100 dpi is 100,
    // and the 1.5 in and 2 in edges map to 150 and 200.
    QTest::newRow("a pixel short of 3 x 4 in truncates to 2 x 3")
        << 299 << 399 << 100 << 100 << Edges(0, 0, 2 * kInch, 3 * kInch)
        << Edges(kInch, kInch, 1.5 * kInch, 2 * kInch) << Edges(100, 100, 150, 200);
    // Across uses dpiX and down uses dpiY: 2550/300 = 8.5 truncates to 8 in, and 6600/600 = 11;
    // the text edges 1 and 7.5 in give 300 and 2250, and 1 and 10 in give 600 and 6000.
    QTest::newRow("different resolutions across and down")
        << 2550 << 6600 << 300 << 600 << Edges(0, 0, 8 * kInch, 11 * kInch)
        << Edges(kInch, kInch, 7.5 * kInch, 10 * kInch) << Edges(300, 600, 2250, 6000);
    // 1008/72 = 14 in and 612/72 = 8.5, which truncates to 8 in; the 13.5 in and 7 in edges become
    // 972 and 504 at 72 dpi.
    QTest::newRow("legal, landscape at 72 dpi")
        << 1008 << 612 << 72 << 72 << Edges(0, 0, 14 * kInch, 8 * kInch)
        << Edges(kInch, kInch, 13.5 * kInch, 7 * kInch) << Edges(72, 72, 972, 504);

    // Pages too small for the margins: the text takes the whole printable area.
    QTest::newRow("1.5 in square: print rectangle inverted")
        << 150 << 150 << 100 << 100 << Edges(0, 0, kInch, kInch)
        << Edges(kInch, kInch, 0.5 * kInch, 0) << Edges(0, 0, 150, 150);
    // 200/100 gives a 2 in page, so the bottom edge meets the 1 in top: with no height, the text
    // takes all 850 x 200.
    QTest::newRow("2 in tall: print rectangle of no height")
        << 850 << 200 << 100 << 100 << Edges(0, 0, 8 * kInch, 2 * kInch)
        << Edges(kInch, kInch, 7.5 * kInch, kInch) << Edges(0, 0, 850, 200);
    // 150/100 = 1.5 truncates to 1 in, so the 0.5 in right edge lies left of the 1 in left margin.
    QTest::newRow("1.5 in wide: print rectangle of no width")
        << 150 << 1100 << 100 << 100 << Edges(0, 0, kInch, 11 * kInch)
        << Edges(kInch, kInch, 0.5 * kInch, 10 * kInch) << Edges(0, 0, 150, 1100);
    // Zero dpi gives an empty page, and insetting it gives negative edges, yet the text area still
    // falls back to the 850 x 1100 pixels.
    QTest::newRow("no resolution reported")
        << 850 << 1100 << 0 << 0 << Edges(0, 0, 0, 0) << Edges(kInch, kInch, -0.5 * kInch, -kInch)
        << Edges(0, 0, 850, 1100);
    // With no pixels, the fallback text area is empty too.
    QTest::newRow("no printable area")
        << 0 << 0 << 600 << 600 << Edges(0, 0, 0, 0) << Edges(kInch, kInch, -0.5 * kInch, -kInch)
        << Edges(0, 0, 0, 0);
}

void TestResumePageLayout::rectangles()
{
    QFETCH(int, horzRes);
    QFETCH(int, vertRes);
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(QRectF, page);
    QFETCH(QRectF, print);
    QFETCH(QRectF, textArea);

    const QRectF pageRect = ResumePageRect(horzRes, vertRes, dpiX, dpiY);
    QCOMPARE(pageRect, page);
    // The print rectangle is taken from the page just computed, so each step is checked as the
    // code chains them.
    QCOMPARE(ResumePrintRect(pageRect), print);
    QCOMPARE(ResumeTextArea(horzRes, vertRes, dpiX, dpiY), textArea);
}

QTEST_APPLESS_MAIN(TestResumePageLayout)
#include "tst_resumepagelayout.moc"
