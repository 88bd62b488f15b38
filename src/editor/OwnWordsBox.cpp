#include "editor/OwnWordsBox.h"

#include "editor/spelling/SpellCheck.h"
#include "product/Strings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Room for two lines: an item of a sentence or two shows whole while typed.
constexpr int kVisibleLines = 2;
} // namespace

COwnWordsBox::COwnWordsBox(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(u"ownWordsBox"_s);
    m_pEdit = new QPlainTextEdit(this);
    m_pEdit->setObjectName(u"ownWordsEdit"_s);
    m_pEdit->setPlaceholderText(LoadText(EText::OwnWordsHint));
    m_pEdit->setAccessibleName(LoadText(EText::OwnWordsName));
    m_pEdit->setTabChangesFocus(true);
    const QFontMetrics metrics(m_pEdit->font());
    const QMargins margins = m_pEdit->contentsMargins();
    m_pEdit->setFixedHeight(metrics.lineSpacing() * kVisibleLines +
                            2 * static_cast<int>(m_pEdit->document()->documentMargin()) +
                            margins.top() + margins.bottom());
    m_pEdit->installEventFilter(this);
    AttachSpellCheck(m_pEdit);

    m_pAddButton = new QPushButton(LoadText(EText::OwnWordsAddButton), this);
    m_pAddButton->setObjectName(u"ownWordsAddButton"_s);
    m_pAddButton->setEnabled(false);
    m_pOfferCheck = new QCheckBox(LoadText(EText::OfferInLibraryCheck), this);
    m_pOfferCheck->setObjectName(u"offerInLibraryCheck"_s);

    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pEdit, 0, 0);
    pLayout->addWidget(m_pAddButton, 0, 1, Qt::AlignTop);
    pLayout->addWidget(m_pOfferCheck, 1, 0, 1, 2);
    pLayout->setColumnStretch(0, 1);

    connect(m_pAddButton, &QPushButton::clicked, this, &COwnWordsBox::RequestAdd);
    connect(m_pEdit, &QPlainTextEdit::textChanged, this,
            [this] { m_pAddButton->setEnabled(!Text().isEmpty()); });
    resize(sizeHint());
}

QString COwnWordsBox::Text() const
{
    return m_pEdit->toPlainText().trimmed();
}

void COwnWordsBox::Clear()
{
    m_pEdit->clear();
}

bool COwnWordsBox::OfferInLibrary() const
{
    return m_pOfferCheck->isChecked();
}

// The text takes the focus back, so that the next item can be typed at once:
// after a click the focus is on the button, which the cleared box disables,
// and Qt would pass the focus on to the check box below.
void COwnWordsBox::RequestAdd()
{
    if (Text().isEmpty())
        return;
    emit AddRequested();
    m_pEdit->setFocus();
}

bool COwnWordsBox::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pEdit && pEvent->type() == QEvent::KeyPress)
    {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const bool bEnter = pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter;
        if (bEnter && !(pKey->modifiers() & Qt::ShiftModifier))
        {
            RequestAdd();
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}
