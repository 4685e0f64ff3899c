#pragma once

// GoogleTest's own configuration hook, found before the empty one it ships.
//
// The win32 thread model of mingw-w64's GCC 12 has no std::mutex or
// std::condition_variable, which GoogleTest's Notification is built on; its
// own Win32 mutex serves everything else. Notification only starts the
// threads of GoogleTest's self-tests, so a flag that waiters poll is enough.
#if defined(__MINGW32__) && !defined(_GLIBCXX_HAS_GTHREADS)

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal
{

class Notification
{
public:
    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { notified_.store(true); }
    void WaitForNotification()
    {
        while (!notified_.load())
        {
        }
    }

private:
    std::atomic<bool> notified_{false};
};

} // namespace testing::internal

#endif
