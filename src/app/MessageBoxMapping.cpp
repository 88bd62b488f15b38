/*
 * Translates the program's message icons and button sets into QMessageBox values, and the code of
 * the button that closed a box back into the program's answer. Each function is a stateless
 * switch, so they can be called in any order.
 */
#include "app/MessageBoxMapping.h"

namespace MessageBoxMapping
{
QMessageBox::Icon Icon(EMessageIcon icon)
{
    switch (icon)
    {
    case EMessageIcon::Error:
        return QMessageBox::Critical;
    case EMessageIcon::Warning:
        return QMessageBox::Warning;
    case EMessageIcon::Information:
        return QMessageBox::Information;
    case EMessageIcon::Question:
        return QMessageBox::Question;
    }
    // Any icon value the switch does not name lands here, and the box then shows no picture.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons Buttons(EMessageButtons buttons)
{
    switch (buttons)
    {
    case EMessageButtons::Ok:
        return QMessageBox::Ok;
    case EMessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case EMessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case EMessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Any other button set falls back to a lone OK button, so the box still has a button that
    // closes it.
    return QMessageBox::Ok;
}

EMessageAnswer Answer(int nButton)
{
    switch (nButton)
    {
    case QMessageBox::Ok:
        return EMessageAnswer::Ok;
    case QMessageBox::Yes:
        return EMessageAnswer::Yes;
    case QMessageBox::No:
        return EMessageAnswer::No;
    // Cancel and every button code not listed above end up as Cancel.
    default:
        return EMessageAnswer::Cancel;
    }
}
} // namespace MessageBoxMapping
