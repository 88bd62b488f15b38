#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// The box under a chosen list where the user writes an item of their own:
// the text, the "Add" button beside it and "Also offer it in my library"
// below. Enter or the button asks to add the text; Shift+Enter breaks the
// line, and pasted text keeps its tabs and line breaks. The owner takes the
// text, adds it where it belongs and clears the box; the focus is then back
// in the text, ready for the next item.
class COwnWordsBox : public QWidget
{
    Q_OBJECT

public:
    explicit COwnWordsBox(QWidget* pParent = nullptr);

    // The text without the blanks around it.
    QString Text() const;
    void Clear();
    bool OfferInLibrary() const;
    QPlainTextEdit* Editor() const { return m_pEdit; }

signals:
    // Enter or the button, while the box holds more than blanks.
    void AddRequested();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void RequestAdd();

    QPlainTextEdit* m_pEdit = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QCheckBox* m_pOfferCheck = nullptr;
};
