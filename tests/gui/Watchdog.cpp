#include "Watchdog.h"

#include "OpenBoxes.h"

#include <gtest/gtest.h>

Watchdog::Watchdog(std::chrono::milliseconds limit)
{
    timer_.setInterval(limit);
    QObject::connect(&timer_, &QTimer::timeout, [] {
        ADD_FAILURE() << "the test was still waiting on an open box";
        for (QMessageBox* box : OpenBoxes())
        {
            box->done(QMessageBox::Ok);
        }
    });
    timer_.start();
}
