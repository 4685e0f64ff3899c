#pragma once

#include <QTimer>

#include <chrono>

// Fails the running test and closes every open box if the test is still going
// after `limit`, so that a box nobody closes ends the test instead of hanging it.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    QTimer timer_;
};
