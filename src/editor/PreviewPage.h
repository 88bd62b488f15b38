#pragma once

#include "editor/VitaforgePage.h"

class QTextDocument;
class QTextEdit;

// The last page of the sheet: the finished résumé, composed afresh each time
// the page comes to the front. The text can be edited; edits last until the
// next activation, and saving or printing from this page takes them along.
class CPreviewPage : public CVitaforgePage
{
    Q_OBJECT

public:
    static constexpr int kMargin = 11;

    explicit CPreviewPage(const QString& strSectionKey, QWidget* pParent = nullptr);

    // Composes the résumé into the page, with the caret and the view at the top.
    bool OnSetActive() override;

    // The résumé as the page shows it, edits included.
    const QTextDocument& GetDocument() const;

private:
    QTextEdit* m_pEdit = nullptr;
};
