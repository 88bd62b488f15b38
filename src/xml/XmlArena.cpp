#include "xml/XmlArena.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{
// The first block suits a small template; later ones grow with what the
// arena holds, so that a small tree wastes little, up to a size that keeps
// them in the ordinary heap instead of a mapping of their own each.
constexpr std::size_t kFirstBlockBytes = 4 * 1024;
constexpr std::size_t kLargestBlockBytes = 64 * 1024;

constexpr std::size_t RoundUp(std::size_t n)
{
    return (n + CXmlArena::kAlignment - 1) / CXmlArena::kAlignment * CXmlArena::kAlignment;
}
} // namespace

struct CXmlArena::Block
{
    Block* pNext;
};

CXmlArena::~CXmlArena()
{
    while (m_pBlocks)
    {
        Block* pNext = m_pBlocks->pNext;
        std::free(m_pBlocks);
        m_pBlocks = pNext;
    }
}

void* CXmlArena::Allocate(std::size_t nBytes)
{
    nBytes = RoundUp(nBytes);
    if (std::size_t(m_pEnd - m_pNext) < nBytes)
    {
        const std::size_t nHeader = RoundUp(sizeof(Block));
        const std::size_t nBlock = std::max(
            nHeader + nBytes, std::clamp(m_nAllocated, kFirstBlockBytes, kLargestBlockBytes));
        auto* pBlock = static_cast<Block*>(std::malloc(nBlock));
        if (!pBlock)
            throw std::bad_alloc();
        pBlock->pNext = m_pBlocks;
        m_pBlocks = pBlock;
        m_pNext = reinterpret_cast<char*>(pBlock) + nHeader;
        m_pEnd = reinterpret_cast<char*>(pBlock) + nBlock;
        m_nAllocated += nBlock;
    }
    void* pPiece = m_pNext;
    m_pNext += nBytes;
    return pPiece;
}
