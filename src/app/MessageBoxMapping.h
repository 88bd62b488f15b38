#pragma once

#include "product/UserInterface.h"

#include <QMessageBox>

// How the program's message icons, button sets and answers map onto
// QMessageBox. Kept apart from the services so they can be checked without
// showing a box.
namespace MessageBoxMapping
{
QMessageBox::Icon Icon(EMessageIcon icon);
QMessageBox::StandardButtons Buttons(EMessageButtons buttons);
// The answer for the button that closed the box; a box closed without one of
// its buttons counts as cancelled.
EMessageAnswer Answer(int nButton);
} // namespace MessageBoxMapping
