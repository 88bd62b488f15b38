#pragma once

#include <QStringView>

// The credit the professions data asks for, shown in the about box and
// repeated in the help and the README.
inline constexpr QStringView kDataAttribution =
    u"This product includes information from the O*NET 26.3 Database by the U.S. Department of "
    u"Labor, Employment and Training Administration (USDOL/ETA). Used under the CC BY 4.0 "
    u"license. O*NET\u00AE is a trademark of USDOL/ETA. Vitaforge has modified all or some of this "
    u"information. USDOL/ETA has not approved, endorsed, or tested these modifications.";
