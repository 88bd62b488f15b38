#pragma once

#include <QLabel>

// The red star that marks a required field. Its red follows the background
// of the current look so that it stays readable, in light and dark looks
// alike, and changes when the look does.
class CRequiredStar : public QLabel
{
    Q_OBJECT

public:
    explicit CRequiredStar(QWidget* pParent = nullptr);

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    void UpdateColour();
};
