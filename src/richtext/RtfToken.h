#pragma once

#include <QByteArrayView>

enum class ERtfToken
{
    End,
    GroupOpen,
    GroupClose,
    // A control word: m_bytes is its name, m_nParam its value when
    // m_bHasParam.
    Word,
    // A control symbol other than the escapes: m_nParam is the character.
    Symbol,
    // \'hh: m_nParam is the byte.
    HexByte,
    // Literal bytes, escaped specials included: m_bytes.
    Text,
    // The data of \binN, already stepped over.
    Binary,
};

struct CRtfToken
{
    ERtfToken m_eType = ERtfToken::End;
    QByteArrayView m_bytes;
    int m_nParam = 0;
    bool m_bHasParam = false;
};
