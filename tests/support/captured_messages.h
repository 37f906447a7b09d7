#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The warnings (and worse) of one logging category while it lives: "default"
// for plain qWarning(), a prefix such as "qt.modeltest" for Qt's own.
class CapturedMessages {
public:
    explicit CapturedMessages(QByteArray category) : category_(std::move(category)) {
        current_ = this;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type != QtDebugMsg && type != QtInfoMsg && context.category &&
                QByteArray(context.category).startsWith(current_->category_)) {
                current_->lines_ << message;
            }
        });
    }
    ~CapturedMessages() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    const QStringList& Lines() const { return lines_; }

private:
    static inline CapturedMessages* current_ = nullptr;
    QByteArray category_;
    QStringList lines_;
    QtMessageHandler previous_ = nullptr;
};
