#pragma once

// What the window benchmarks measure besides the wall time: how long the GUI
// thread handled no events, and how often the widgets they watch got an event.
#include "resident_memory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using Clock = std::chrono::steady_clock;

// An event stamped with the moment it was posted.
class StampEvent : public QEvent {
public:
    static inline const QEvent::Type Kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    explicit StampEvent(Clock::time_point posted) : QEvent(Kind), posted_(posted) {}
    Clock::time_point Posted() const { return posted_; }

private:
    Clock::time_point posted_;
};

// Posts a stamped event to the GUI thread every millisecond and keeps the
// longest delivery delay and the highest resident memory since Reset.
class StallMeter : public QObject {
public:
    StallMeter() : poster_([this] { Post(); }) {}
    ~StallMeter() override {
        stopping_ = true;
        poster_.join();
    }

    void Reset() {
        longest_ = Clock::duration::zero();
        peakResident_ = ResidentBytes();
    }
    double LongestMs() const { return std::chrono::duration<double, std::milli>(longest_).count(); }
    double PeakResident() const { return peakResident_.load(); }

protected:
    bool event(QEvent* event) override {
        if (event->type() != StampEvent::Kind) return QObject::event(event);
        longest_ = std::max(longest_, Clock::now() - static_cast<StampEvent*>(event)->Posted());
        return true;
    }

private:
    void Post() {
        while (!stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QCoreApplication::postEvent(this, new StampEvent(Clock::now()));
            const double resident = ResidentBytes();
            if (resident > peakResident_) peakResident_ = resident;
        }
    }

    Clock::duration longest_{};
    std::atomic<double> peakResident_{0};
    std::atomic<bool> stopping_{false};
    std::thread poster_;
};

// Counts the events of one type that the widgets it watches get: paints,
// to show the window was drawn, or shows.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count;
        return false;
    }

private:
    QEvent::Type type_;
};
