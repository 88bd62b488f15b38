#pragma once

#include <QObject>
#include <QtGlobal>

// The named child a test works through. A missing one stops the test program
// with its name (a control was renamed or never made), in every build type,
// instead of a null pointer being used further on.
template <typename T> T* RequireChild(const QObject* pParent, const QString& strName)
{
    T* pChild = pParent->findChild<T*>(strName);
    if (!pChild)
        qFatal("%s has no child named %s", qPrintable(pParent->objectName()), qPrintable(strName));
    return pChild;
}
