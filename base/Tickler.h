// How a long operation reports its progress and learns that it should stop.
#pragma once

#include <cstdint>
#include <vector>

class DrevanText;

/// Receives the reports, on the thread of the operation. A caller that wants them derives from it.
class TickleImplBase {
public:
    virtual ~TickleImplBase() = default;

    virtual bool IsCancelled() const { return m_isCancelled; }
    virtual void SetMessage(const DrevanText& text) = 0;
    virtual void SetProgress(double progress) = 0;
    virtual void Tickle() = 0;
    virtual int GetStepCount() const { return m_stepCount; }
    virtual int GetStep() const { return m_step; }
    virtual void SetStepCount(int count) { m_stepCount = count; }
    virtual void SetStep(int step) { m_step = step; }

protected:
    bool m_isCancelled = false;

private:
    int m_stepCount = 1;
    int m_step = 1;
};

/// Maps an operation's progress, 0 to 1, onto its share of the whole, and forwards to a sink. The sink is not owned,
/// and must outlive every tickler that is used with it. Without one, nothing is reported and nothing is cancelled.
class Tickler {
public:
    Tickler() = default;
    explicit Tickler(TickleImplBase* sink, double offset = 0.0, double scale = 1.0)
        : m_sink(sink), m_offset(offset), m_scale(scale) {}
    Tickler(const Tickler&) = default;
    Tickler& operator=(const Tickler&) = default;
    virtual ~Tickler() = default;

    TickleImplBase* GetSink() const { return m_sink; }
    double GetOffset() const { return m_offset; }
    double GetScale() const { return m_scale; }
    void SetOffset(double offset) { m_offset = offset; }
    void SetScale(double scale) { m_scale = scale; }

    bool IsCancelled() const;
    void SetMessage(const DrevanText& text) const;
    void SetProgress(double progress) const;
    void Tickle() const;
    void NextStep() const;
    void SetStep(int step) const;

    /// Also goes back to step 1.
    void SetStepCount(int count) const;

    /// 0 without a sink.
    int GetStepCount() const;

    /// Each gives ticklers that cover the parent's share one after another: none, if the weights add up to 0 or less.
    static std::vector<Tickler> Split(const Tickler& parent, unsigned count);
    static std::vector<Tickler> Split(const Tickler& parent, const std::vector<double>& weights);

private:
    TickleImplBase* m_sink = nullptr;
    double m_offset = 0.0;
    double m_scale = 1.0;
};

/// Reports the progress at every `interval`-th of `total` steps, and at none beyond them.
class CountingTickler : public Tickler {
public:
    /// An interval of 0 counts as 1.
    CountingTickler(const Tickler& tickler, std::uint32_t total, std::uint32_t interval);

    void Step();

private:
    std::uint32_t m_count = 0;
    std::uint32_t m_total;
    std::uint32_t m_interval;
};
