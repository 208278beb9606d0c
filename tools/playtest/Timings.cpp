/*
 * Counts durations in buckets that grow by a fixed ratio, so that Percentile only has to add up
 * counts from the shortest upwards.
 */
#include "playtest/Timings.h"

#include <cmath>

namespace Playtest {
namespace {

constexpr double BucketRatio = 1.01;

} // namespace

void Timings::Add(double milliseconds) {
    // The lower bound keeps the logarithm finite at zero. 2 ms goes to bucket 70 and reads back as
    // 2.007.
    ++_buckets[static_cast<int>(std::lround(std::log(std::max(milliseconds, 1e-6)) / std::log(BucketRatio)))];
    ++_count;
}

double Timings::Percentile(double fraction) const {
    int64_t seen = 0;
    for (auto [bucket, count] : _buckets) {
        seen += count;
        if (static_cast<double>(seen) >= fraction * static_cast<double>(_count))
            return std::round(std::pow(BucketRatio, bucket) * 1000) / 1000;
    }
    return 0;
}

} // namespace Playtest
