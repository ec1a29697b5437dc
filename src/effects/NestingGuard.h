#pragma once
// Rows that name each other (sub-filters, sub-checkers) may nest without end on modded data: each
// nested check enters its id into the chain of its kind, and one entered beyond the limit is refused.
#include <string>
#include <vector>

class NestingGuard {
public:
    NestingGuard(std::vector<std::string>& chain, const std::string& id, int limit)
        : m_chain(chain), m_isRefused(static_cast<int>(chain.size()) >= limit) {
        if (m_isRefused) {
            for (const auto& entered : chain) m_path += entered + " > ";
            m_path += id;
        } else {
            m_chain.push_back(id);
        }
    }
    ~NestingGuard() {
        if (!m_isRefused) m_chain.pop_back();
    }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

    bool IsRefused() const { return m_isRefused; }
    // The ids from the outermost to the refused one, "a > b > a".
    const std::string& Path() const { return m_path; }

private:
    std::vector<std::string>& m_chain;
    bool m_isRefused;
    std::string m_path;
};
