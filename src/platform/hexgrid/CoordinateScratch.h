#pragma once
// A value per coordinate of a box for one search or walk, kept per thread and reused from search
// to search: a coordinate holds a value only under the search's stamp, so nothing is cleared in
// between and nothing is allocated per coordinate. Coordinates outside the box hold none.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/hexgrid/AxialCoordinates.h"
#include "platform/hexgrid/CoordinateBox.h"

namespace platform::hexgrid {

template <class T>
class CoordinateScratch {
public:
    explicit CoordinateScratch(const CoordinateBox& box) : m_box(box), m_s(FreeScratch()) {
        m_s.busy = true;
        if (m_s.stamps.size() < box.Area()) {
            m_s.stamps.assign(box.Area(), 0);
            m_s.values.resize(box.Area());
            m_s.stamp = 0;
        }
        if (++m_s.stamp == 0) {
            std::fill(m_s.stamps.begin(), m_s.stamps.end(), 0);
            m_s.stamp = 1;
        }
    }
    ~CoordinateScratch() { m_s.busy = false; }
    CoordinateScratch(const CoordinateScratch&) = delete;
    CoordinateScratch& operator=(const CoordinateScratch&) = delete;

    const CoordinateBox& Box() const { return m_box; }
    T* Find(AxialCoordinates c) {
        if (!m_box.Contains(c)) return nullptr;
        const size_t i = m_box.IndexOf(c);
        return m_s.stamps[i] == m_s.stamp ? &m_s.values[i] : nullptr;
    }
    // By the box's index of a coordinate inside it.
    T* FindAt(size_t i) { return m_s.stamps[i] == m_s.stamp ? &m_s.values[i] : nullptr; }
    void PutAt(size_t i, T value) {
        m_s.stamps[i] = m_s.stamp;
        m_s.values[i] = value;
    }
    // The value c holds and whether it was put there now; outside the box nothing is kept and the
    // answer is always fresh.
    std::pair<T*, bool> TryPut(AxialCoordinates c, T value) {
        if (!m_box.Contains(c)) {
            m_outside = value;
            return {&m_outside, true};
        }
        const size_t i = m_box.IndexOf(c);
        if (m_s.stamps[i] == m_s.stamp) return {&m_s.values[i], false};
        m_s.stamps[i] = m_s.stamp;
        m_s.values[i] = value;
        return {&m_s.values[i], true};
    }

private:
    struct Scratch {
        std::vector<uint32_t> stamps;
        std::vector<T> values;
        uint32_t stamp = 0;
        bool busy = false;
    };
    // A search started while another runs (from inside a step cost) gets a scratch of its own.
    // The pool is kept for the thread's life; a plain pointer in the initial-exec model is reached
    // without a call into the loader on every search.
    static Scratch& FreeScratch() {
        thread_local std::vector<std::unique_ptr<Scratch>>* pool __attribute__((tls_model("initial-exec"))) = nullptr;
        if (!pool) pool = new std::vector<std::unique_ptr<Scratch>>();
        for (auto& scratch : *pool)
            if (!scratch->busy) return *scratch;
        pool->push_back(std::make_unique<Scratch>());
        return *pool->back();
    }
    CoordinateBox m_box;
    Scratch& m_s;
    T m_outside{};
};

}  // namespace platform::hexgrid
