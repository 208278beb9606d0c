#pragma once

#include <chrono>
#include <cstdint>
#include <map>

namespace Playtest {

/// Wall-clock durations in milliseconds, kept to within a percent in memory that does not grow with a run.
class Timings {
public:
    void Add(double milliseconds);
    int64_t Count() const { return _count; }
    /// `fraction` 0.5 is the median; 0 with nothing added.
    double Percentile(double fraction) const;

    template <class F>
    static double Measure(F work) {
        auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::map<int, int64_t> _buckets;
    int64_t _count = 0;
};

} // namespace Playtest
