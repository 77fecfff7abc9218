#include "base/Tickler.h"

#include <algorithm>
#include <numeric>

bool Tickler::IsCancelled() const {
    return m_sink != nullptr && m_sink->IsCancelled();
}

void Tickler::SetMessage(const DrevanText& text) const {
    if (m_sink != nullptr) {
        m_sink->SetMessage(text);
    }
}

void Tickler::SetProgress(double progress) const {
    if (m_sink != nullptr) {
        m_sink->SetProgress(m_scale * progress + m_offset);
    }
}

void Tickler::Tickle() const {
    if (m_sink != nullptr) {
        m_sink->Tickle();
    }
}

void Tickler::NextStep() const {
    if (m_sink != nullptr) {
        m_sink->SetStep(m_sink->GetStep() + 1);
    }
}

void Tickler::SetStep(int step) const {
    if (m_sink != nullptr) {
        m_sink->SetStep(step);
    }
}

void Tickler::SetStepCount(int count) const {
    if (m_sink != nullptr) {
        m_sink->SetStepCount(count);
        m_sink->SetStep(1);
    }
}

int Tickler::GetStepCount() const {
    return m_sink != nullptr ? m_sink->GetStepCount() : 0;
}

std::vector<Tickler> Tickler::Split(const Tickler& parent, unsigned count) {
    return Split(parent, std::vector(count, 1.0));
}

std::vector<Tickler> Tickler::Split(const Tickler& parent, const std::vector<double>& weights) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (total <= 0) {
        return {};
    }
    std::vector<Tickler> children;
    double start = parent.m_offset;
    for (const double weight : weights) {
        start += children.emplace_back(parent.m_sink, start, parent.m_scale * weight / total).m_scale;
    }
    return children;
}

CountingTickler::CountingTickler(const Tickler& tickler, std::uint32_t total, std::uint32_t interval)
    : Tickler(tickler), m_total(total), m_interval(std::max(interval, 1U)) {}

void CountingTickler::Step() {
    ++m_count;
    if (m_count % m_interval == 0 && m_count <= m_total) {
        SetProgress(static_cast<double>(m_count) / m_total);
    }
}
