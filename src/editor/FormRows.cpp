#include "editor/FormRows.h"

#include "product/Strings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

QLabel* NewRequiredStar(QWidget* pParent, const QString& strName)
{
    auto* pStar = new QLabel(LoadText(EText::RequiredStar), pParent);
    pStar->setObjectName(strName);
    QPalette palette = pStar->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    pStar->setPalette(palette);
    return pStar;
}

void AddFormRow(QGridLayout* pGrid, int nRow, QLabel* pStar, QLabel* pLabel,
                const QList<QWidget*>& fields)
{
    auto* pCaption = new QHBoxLayout;
    pCaption->addStretch();
    if (pStar)
        pCaption->addWidget(pStar);
    pCaption->addWidget(pLabel);
    auto* pFields = new QHBoxLayout;
    for (QWidget* pField : fields)
        pFields->addWidget(pField);
    pFields->addStretch();
    pGrid->addLayout(pCaption, nRow, 0);
    pGrid->addLayout(pFields, nRow, 1);
    pLabel->setBuddy(fields.first());
}
