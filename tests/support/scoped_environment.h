#pragma once

#include <QByteArray>

// Sets an environment variable, or removes it for a null value, for the
// life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value) : name_(name), previous_(qgetenv(name)) { Set(value); }
    ~ScopedEnvironment() { Set(previous_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const QByteArray& value) const {
        if (value.isNull()) qunsetenv(name_);
        else qputenv(name_, value);
    }

    const char* name_;
    QByteArray previous_;
};
