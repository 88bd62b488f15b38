/*
 * Checks that in every application look the installed style is a CFocusFrameStyle and that it
 * marks keyboard focus on controls that styles leave faint when focused, by painting their outline
 * in the palette's highlight colour. Each data row pairs a look with a kind of control. The test
 * builds a window holding a line edit and that control, gives focus to the line edit first, then
 * moves focus to the control, and grabs the control's image each time. cleanup puts back the
 * default style and palette so that a failing row does not leave its look behind.
 */
#include "IsolatedEnvironment.h"
#include "app/ApplicationLook.h"
#include "app/FocusFrameStyle.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace
{
enum class EKind
{
    List,
    ImageButton,
    PushButton
};

// Builds the control of the given kind as a child of pParent; the window's layout then places it.
QWidget* NewControl(EKind kind, QWidget* pParent)
{
    switch (kind)
    {
    case EKind::List:
        // Empty: a current item would show focus of its own.
        return new QListWidget(pParent);
    case EKind::ImageButton:
    {
        auto* pButton = new QToolButton(pParent);
        pButton->setIcon(pParent->style()->standardIcon(QStyle::SP_ArrowUp));
        pButton->setAutoRaise(true);
        // An icon, auto-raise and a small fixed size make this tool button look like an image
        // button.
        pButton->setFixedSize(24, 22);
        pButton->setFocusPolicy(Qt::TabFocus);
        return pButton;
    }
    case EKind::PushButton:
        return new QPushButton(u"Add..."_s, pParent);
    }
    // Not reached for the three kinds listed.
    return nullptr;
}

// The points of the outline where the focus frame lies: the middle of each
// edge, on the control's outermost pixels (a list's viewport covers the
// frame's inner ones).
QList<QPoint> OutlinePoints(const QSize& size)
{
    // For a 24 by 22 button the points are (12,0), (12,21), (0,11) and (23,11).
    const int nX = size.width() / 2;
    const int nY = size.height() / 2;
    return {{nX, 0}, {nX, size.height() - 1}, {0, nY}, {size.width() - 1, nY}};
}

bool OutlineIs(const QImage& image, const QColor& colour)
{
    // All four points must match the colour exactly, so a single differing pixel gives false.
    for (const QPoint& point : OutlinePoints(image.size()))
        if (image.pixelColor(point) != colour)
            return false;
    return true;
}
} // namespace

class TestFocusFrame : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void focusedControlIsFramed_data();
    void focusedControlIsFramed();
};

void TestFocusFrame::cleanup()
{
    QApplication::setStyle(ApplicationLook::StyleName(ApplicationLook::kDefault));
    QApplication::setPalette(ApplicationLook::Palette(ApplicationLook::kDefault));
}

// Each look with each kind of control that styles leave faint when focused.
void TestFocusFrame::focusedControlIsFramed_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<EKind>("kind");
    const QList<std::pair<const char*, EKind>> kinds = {{"list", EKind::List},
                                                        {"image button", EKind::ImageButton},
                                                        {"push button", EKind::PushButton}};
    // Rows are named by the look number and then the kind, so a failure shows which pair broke.
    for (int nLook = ApplicationLook::kFirst; nLook <= ApplicationLook::kLast; ++nLook)
        for (const auto& [pszKind, kind] : kinds)
            QTest::addRow("%d %s", nLook, pszKind) << nLook << kind;
}

void TestFocusFrame::focusedControlIsFramed()
{
    QFETCH(int, look);
    QFETCH(EKind, kind);
    // The environment is made before Apply, because Apply stores the chosen look.
    CIsolatedEnvironment environment;
    QVERIFY(environment.IsValid());
    ApplicationLook::Apply(look);
    QVERIFY(dynamic_cast<CFocusFrameStyle*>(QApplication::style()));

    QWidget window;
    auto* pLayout = new QVBoxLayout(&window);
    auto* pOther = new QLineEdit(&window);
    QWidget* pControl = NewControl(kind, &window);
    pLayout->addWidget(pOther);
    pLayout->addWidget(pControl);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The colour is read after the look is applied, so it comes from that look's palette.
    const QColor highlight = pControl->palette().color(QPalette::Highlight);

    // Focusing the line edit first gives an unfocused baseline, so a control whose outline already
    // has the highlight colour cannot pass.
    pOther->setFocus();
    // Focus changes arrive through events, so the check is retried until they have been delivered.
    QTRY_VERIFY(pOther->hasFocus());
    QVERIFY(!OutlineIs(pControl->grab().toImage(), highlight));
    // Focus is given as if by the Tab key.
    pControl->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(pControl->hasFocus());
    QVERIFY(OutlineIs(pControl->grab().toImage(), highlight));
}

QTEST_MAIN(TestFocusFrame)
#include "tst_focusframe.moc"
