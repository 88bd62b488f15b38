#pragma once

#include <QComboBox>

// The list of designs on the Preview page. Its entries carry pictures of the
// designs, which the open list shows; closed, it shows only the name, at the
// height of a combo box without pictures (the preview below shows the design
// at full size). It says when its list is about to open, so that the
// pictures can be drawn only when someone looks at them.
class CDesignCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit CDesignCombo(QWidget* pParent = nullptr);

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void PopupAboutToShow();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // hint without the room QComboBox keeps for the pictures.
    QSize WithoutPictures(QSize hint) const;
};
