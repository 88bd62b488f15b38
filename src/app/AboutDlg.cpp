/*
 * Builds the about box as one fixed-size grid: the program's icon spans the first three rows of
 * the left column, three wrapped plain-text labels sit beside it, and an OK button row runs across
 * both columns below. The constructor does all the work; the two helpers only make child widgets
 * owned by the dialog.
 */
#include "app/AboutDlg.h"

#include "app/DataAttribution.h"
#include "product/Strings.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(u"aboutDialog"_s);
    setWindowTitle(LoadCaption(IDD_ABOUTBOX));

    auto* pOk = new QPushButton(u"OK"_s, this);
    pOk->setObjectName(u"okButton"_s);
    // As the default button, OK is what Enter presses, closing the dialog through accept.
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &CAboutDlg::accept);
    auto* pOkRow = new QHBoxLayout;
    pOkRow->addStretch();
    pOkRow->addWidget(pOk);

    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(CreateIcon(), 0, 0, 3, 1, Qt::AlignTop);
    pLayout->addWidget(CreateText(u"Vitaforge, Version 1.0"_s, u"versionLabel"_s), 0, 1);
    pLayout->addWidget(CreateText(u"Copyright (C) 2026 Kavello"_s, u"copyrightLabel"_s), 1, 1);
    pLayout->addWidget(CreateText(kDataAttribution.toString(), u"attributionLabel"_s), 2, 1);
    pLayout->addLayout(pOkRow, 3, 0, 1, 2);
    // Keeps the text column about sixty average characters wide so the wrapped labels stay wide;
    // the fixed size constraint then holds the dialog at its layout's size.
    pLayout->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 60);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* CAboutDlg::CreateIcon()
{
    auto* pIcon = new QLabel(this);
    pIcon->setObjectName(u"iconLabel"_s);
    const int nSize = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        pIcon->setPixmap(icon.pixmap(nSize, nSize));
    // The label keeps the large-icon size even when the application has no window icon, so the
    // text column starts in the same place.
    pIcon->setFixedSize(nSize, nSize);
    return pIcon;
}

QWidget* CAboutDlg::CreateText(const QString& strText, const QString& strObjectName)
{
    auto* pLabel = new QLabel(strText, this);
    pLabel->setObjectName(strObjectName);
    pLabel->setWordWrap(true);
    // Plain text, so no label is read as rich text.
    pLabel->setTextFormat(Qt::PlainText);
    return pLabel;
}
