#include "editor/FormRows.h"

#include "editor/RequiredStar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

QLabel* NewRequiredStar(QWidget* pParent, const QString& strName)
{
    auto* pStar = new CRequiredStar(pParent);
    pStar->setObjectName(strName);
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
