#pragma once

#include "platform/ProfileNames.h"

#include <QSettings>
#include <memory>

// The per-user settings store. Only the user's own values count, as under
// HKEY_CURRENT_USER: a system-wide file must not make a missing value appear.
inline std::unique_ptr<QSettings> OpenProfileStore()
{
    auto pStore = std::make_unique<QSettings>(Profile::kOrganization.toString(),
                                              Profile::kApplication.toString());
    pStore->setFallbacksEnabled(false);
    return pStore;
}
