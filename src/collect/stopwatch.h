// Notes when something began.
#pragma once

#include <chrono>

class Stopwatch {
public:
    // Both are times since the system started.
    std::chrono::milliseconds Start() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return startTime_ = std::chrono::duration_cast<std::chrono::milliseconds>(now);
    }
    std::chrono::milliseconds StartTime() const { return startTime_; }

private:
    std::chrono::milliseconds startTime_{};
};
