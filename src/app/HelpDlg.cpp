#include "app/HelpDlg.h"

#include "platform/ReadFile.h"
#include "product/Strings.h"
#include "richtext/RtfReader.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr QSize kPictureSize(60, 61);
constexpr QSize kInitialSize(600, 450);

// 13 points of Calibri, or of its metric twin Carlito where Calibri is not
// installed.
QFont TitleFont()
{
    return QFont(QStringList{u"Calibri"_s, u"Carlito"_s}, 13);
}

// The file's RTF into doc; nothing when the file cannot be read (a pipe or a
// huge file included: the path comes from the settings) or is not RTF.
void ReadRtfFile(const QString& strPath, QTextDocument& doc)
{
    QByteArray bytes;
    if (ReadRegularFile(strPath, bytes) == EReadFileResult::Read)
        ReadRtf(bytes, doc);
}
} // namespace

CHelpDlg::CHelpDlg(const QString& strTitle, const QString& strPath, QWidget* pParent)
    : QDialog(pParent)
{
    setObjectName(u"helpDialog"_s);
    setWindowTitle(strTitle);
    setSizeGripEnabled(true);

    QTextEdit* pText = CreateText(strPath);
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(CreatePicture(), 0, 0);
    pLayout->addWidget(CreateTitle(strTitle), 0, 1);
    pLayout->addWidget(pText, 1, 0, 1, 2);
    pLayout->addLayout(CreateButtons(), 2, 0, 1, 2);
    pLayout->setColumnStretch(1, 1);
    pLayout->setRowStretch(1, 1);
    resize(kInitialSize);

    // The reader starts at the top, and the keys scroll the text at once.
    pText->moveCursor(QTextCursor::Start);
    pText->setFocus();
}

QWidget* CHelpDlg::CreatePicture()
{
    auto* pPicture = new QLabel(this);
    pPicture->setObjectName(u"pictureLabel"_s);
    pPicture->setFixedSize(kPictureSize);
    pPicture->setAlignment(Qt::AlignCenter);
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
    pPicture->setPixmap(icon.pixmap(kPictureSize));
    return pPicture;
}

QWidget* CHelpDlg::CreateTitle(const QString& strTitle)
{
    auto* pTitle = new QLabel(strTitle, this);
    pTitle->setObjectName(u"titleLabel"_s);
    pTitle->setTextFormat(Qt::PlainText);
    pTitle->setFont(TitleFont());
    return pTitle;
}

QTextEdit* CHelpDlg::CreateText(const QString& strPath)
{
    auto* pText = new QTextEdit(this);
    pText->setObjectName(u"helpText"_s);
    pText->setReadOnly(true);
    // Read-only, yet with a caret, so the keys move through the text.
    pText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette palette = pText->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    pText->setPalette(palette);
    ReadRtfFile(strPath, *pText->document());
    return pText;
}

QLayout* CHelpDlg::CreateButtons()
{
    auto* pOk = new QPushButton(LoadText(EText::OkButton), this);
    pOk->setObjectName(u"okButton"_s);
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &CHelpDlg::accept);
    auto* pRow = new QHBoxLayout;
    pRow->addStretch();
    pRow->addWidget(pOk);
    return pRow;
}
