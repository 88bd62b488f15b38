#pragma once

#include <csignal>
#include <sys/resource.h>

// Limits the size of files this process may write while the object lives, so
// that a test can make a write fail half way, even as root. Writing past the
// limit fails with an error instead of ending the process.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t nBytes)
    {
        m_bSet = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        m_pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = nBytes;
        m_bSet = m_bSet && setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~CFileSizeLimit()
    {
        if (m_bSet) // m_saved holds the old limit only when reading it worked
            setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_pOldHandler);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

    bool IsSet() const { return m_bSet; }

private:
    rlimit m_saved{};
    void (*m_pOldHandler)(int) = nullptr;
    bool m_bSet = false;
};
