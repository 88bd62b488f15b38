#include "editor/FormRows.h"

#include "editor/RequiredStar.h"
#include "product/Strings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

QLabel* NewRequiredStar(QWidget* pParent, const QString& strName)
{
    auto* pStar = new CRequiredStar(pParent);
    pStar->setObjectName(strName);
    return pStar;
}

QString AccessibleLabelText(const QString& strLabel)
{
    QString strText = strLabel;
    strText.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    strText.remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    strText = strText.trimmed();
    while (strText.endsWith(QLatin1Char(':')))
        strText.chop(1);
    return strText.trimmed();
}

namespace
{
// On Linux, Qt's bridge gives a combo box its current text as its name and
// tells its label through the label's buddy; a field that the row's visible
// label does not name (a second field, or a month box under "Start date")
// gets a label of its own, which only screen readers find. It sits hidden in
// the fields' layout, so that it moves with them when the layout's widget
// takes them over.
void AddHiddenLabel(QHBoxLayout* pFields, QWidget* pField)
{
    auto* pLabel = new QLabel(pField->accessibleName(), pField->parentWidget());
    pLabel->setObjectName(pField->objectName() + QStringLiteral("AccessibleLabel"));
    pLabel->setBuddy(pField);
    pLabel->hide();
    pFields->addWidget(pLabel);
}
} // namespace

void AddFormRow(QGridLayout* pGrid, int nRow, QLabel* pStar, QLabel* pLabel,
                const QList<QWidget*>& fields)
{
    auto* pCaption = new QHBoxLayout;
    pCaption->addStretch();
    if (pStar)
        pCaption->addWidget(pStar);
    pCaption->addWidget(pLabel);
    auto* pFields = new QHBoxLayout;
    const QString strCaption = AccessibleLabelText(pLabel->text());
    for (QWidget* pField : fields)
    {
        pFields->addWidget(pField);
        // A dash between a phone number's parts is a label, not a field.
        if (pField->focusPolicy() == Qt::NoFocus)
            continue;
        if (pField->accessibleName().isEmpty())
            pField->setAccessibleName(strCaption);
        if (pField != fields.first() || pField->accessibleName() != strCaption)
            AddHiddenLabel(pFields, pField);
        if (pStar)
            pField->setAccessibleDescription(LoadText(EText::RequiredDescription));
    }
    pFields->addStretch();
    pGrid->addLayout(pCaption, nRow, 0);
    pGrid->addLayout(pFields, nRow, 1);
    pLabel->setBuddy(fields.first());
}
