#include "IsolatedEnvironment.h"
#include "ReadableRed.h"
#include "app/ApplicationLook.h"
#include "editor/ColourContrast.h"
#include "editor/RequiredStar.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Each look as a data row named by its number.
void AddLookRows()
{
    QTest::addColumn<int>("look");
    for (int nLook = ApplicationLook::kFirst; nLook <= ApplicationLook::kLast; ++nLook)
        QTest::newRow(qPrintable(QString::number(nLook))) << nLook;
}

QString Describe(const QColor& colour, const QColor& background)
{
    return u"%1 on %2: %3"_s.arg(colour.name(), background.name())
        .arg(ContrastRatio(colour, background));
}
} // namespace

class TestApplicationLook : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void contrastRatio_data();
    void contrastRatio();
    void disabledTextLooksDisabled_data();
    void disabledTextLooksDisabled();
    void starReadsOnWindowAndTabPage();
    void appliedLookIsStored();
};

void TestApplicationLook::cleanup()
{
    QApplication::setStyle(ApplicationLook::StyleName(ApplicationLook::kDefault));
    QApplication::setPalette(ApplicationLook::Palette(ApplicationLook::kDefault));
}

// Reference values of the WCAG 2 formula.
void TestApplicationLook::contrastRatio_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("expected");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("equal colours") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 3.998;
    QTest::newRow("grey 119 on white") << QColor(119, 119, 119) << QColor(Qt::white) << 4.478;
    QTest::newRow("pure red on dark grey") << QColor(255, 0, 0) << QColor(45, 45, 48) << 3.434;
}

void TestApplicationLook::contrastRatio()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, expected);
    const double dRatio = ContrastRatio(first, second);
    QVERIFY2(qAbs(dRatio - expected) < 0.005, qPrintable(QString::number(dRatio)));
}

void TestApplicationLook::disabledTextLooksDisabled_data()
{
    AddLookRows();
}

// Disabled text (menu items, buttons, labels) must stand apart from enabled
// text and fade toward the window, not away from it.
void TestApplicationLook::disabledTextLooksDisabled()
{
    QFETCH(int, look);
    const QPalette palette = ApplicationLook::Palette(look);
    const QColor window = palette.color(QPalette::Window);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    {
        const QColor active = palette.color(QPalette::Active, role);
        const QColor disabled = palette.color(QPalette::Disabled, role);
        const QString strWhat = Describe(active, window) + u" | "_s + Describe(disabled, window);
        QVERIFY2(ContrastRatio(active, disabled) >= 2.0, qPrintable(strWhat));
        QVERIFY2(ContrastRatio(disabled, window) < ContrastRatio(active, window),
                 qPrintable(strWhat));
    }
    // Etched disabled text is drawn twice, once in the light shade; that
    // copy must not outshine the text itself.
    const QColor light = palette.color(QPalette::Disabled, QPalette::Light);
    const QColor disabledText = palette.color(QPalette::Disabled, QPalette::WindowText);
    if (RelativeLuminance(window) < 0.5)
        QVERIFY2(RelativeLuminance(light) <= RelativeLuminance(disabledText),
                 qPrintable(Describe(light, window)));
}

// One star, made in the default look, on a tab page as the contact page's
// stars are: in each look its red must read on the window colour and on the
// tab page's background as the style really paints it.
void TestApplicationLook::starReadsOnWindowAndTabPage()
{
    QTabWidget tabs;
    auto* pPage = new QWidget;
    auto* pStar = new CRequiredStar(pPage);
    pStar->move(4, 4);
    tabs.addTab(pPage, u"Contact Info"_s);
    tabs.resize(300, 200);
    tabs.show();
    QCOMPARE(pStar->text(), u"*"_s);
    const QPoint pageSpot = pPage->mapTo(&tabs, pPage->rect().bottomRight() - QPoint(10, 10));

    for (int nLook = ApplicationLook::kFirst; nLook <= ApplicationLook::kLast; ++nLook)
    {
        QApplication::setStyle(ApplicationLook::StyleName(nLook));
        QApplication::setPalette(ApplicationLook::Palette(nLook));
        QCoreApplication::sendPostedEvents(); // widgets learn of the change by posted events
        const QColor star = pStar->palette().color(QPalette::WindowText);
        const QColor window = ApplicationLook::Palette(nLook).color(QPalette::Window);
        const QColor tabPage = tabs.grab().toImage().pixelColor(pageSpot);
        const QString strLook = QString::number(nLook) + u": "_s;
        QVERIFY2(IsReadableRed(star, window), qPrintable(strLook + Describe(star, window)));
        QVERIFY2(IsReadableRed(star, tabPage), qPrintable(strLook + Describe(star, tabPage)));
    }
}

// Applying the dark look really gives the application the dark palette.
void TestApplicationLook::appliedLookIsStored()
{
    CIsolatedEnvironment environment;
    QVERIFY(environment.IsValid());
    QCOMPARE(ApplicationLook::Apply(216), 216);
    QCOMPARE(ApplicationLook::StoredLook(), 216);
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             ApplicationLook::Palette(216).color(QPalette::Window));
    QCOMPARE(ApplicationLook::Apply(ApplicationLook::kDefault), ApplicationLook::kDefault);
}

QTEST_MAIN(TestApplicationLook)
#include "tst_applicationlook.moc"
