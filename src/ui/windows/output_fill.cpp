#include "ui/windows/output_fill.h"

#include "base/background_release.h"
#include "ui/common/store_job_runner.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <utility>

namespace {

constexpr int BarSteps = 1000;

}  // namespace

OutputFill::OutputFill(QPlainTextEdit& box, QProgressBar& progress, StoreJobRunner& jobs)
    : QObject(&box), box_(box), progress_(progress), jobs_(jobs) {
    next_ = new QTimer(this);
    next_->setSingleShot(true);
    next_->setInterval(0);
    connect(next_, &QTimer::timeout, this, &OutputFill::Step);
    progress_.setRange(0, BarSteps);
    progress_.hide();
    // Typing, or any other change but a fill's, makes the box's text its own.
    connect(&box_, &QPlainTextEdit::textChanged, this, [this] {
        if (!Running()) filledUnchanged_ = false;
    });
}

void OutputFill::Start(QString text) {
    Finish();
    SwapInEmptyDocument();
    text_ = std::move(text);
    filled_ = 0;
    if (text_.isEmpty() || parked_) return;
    hold_ = jobs_.Hold();
    running_.start();
    box_.setReadOnly(true);
    Step();
}

void OutputFill::Clear() {
    Finish();
    SwapInEmptyDocument();
}

void OutputFill::Step() {
    qsizetype end = text_.size();
    if (end - filled_ > StepChars) {
        const qsizetype lineEnd = text_.indexOf(u'\n', filled_ + StepChars);
        if (lineEnd >= 0) end = lineEnd + 1;
    }
    QTextCursor cursor(box_.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text_.sliced(filled_, end - filled_));
    // The box's own cursor sat where the first step went in and moved to its end.
    if (filled_ == 0) box_.moveCursor(QTextCursor::Start);
    filled_ = end;
    if (filled_ == text_.size()) {
        box_.document()->setModified(false);
        EndSteps();
        return;
    }
    if (running_.elapsed() >= StoreJobRunner::ProgressDelayMs) {
        progress_.setValue(static_cast<int>(filled_ * BarSteps / text_.size()));
        progress_.show();
    }
    next_->start();
}

void OutputFill::EndSteps() {
    next_->stop();
    progress_.hide();
    box_.setReadOnly(false);
    hold_.reset();
}

void OutputFill::Finish() {
    EndSteps();
    text_.clear();
}

bool OutputFill::HoldsText() const { return Running() || parked_ || filledUnchanged_; }

void OutputFill::Park(const std::function<QString()>& boxText) {
    if (parked_ || (!Running() && box_.document()->characterCount() <= StepChars)) return;
    // The text a fill left stays shared with the export that made it.
    QString kept;
    if (Running()) {
        kept = text_;
    } else if (!box_.document()->isEmpty()) {
        kept = filledUnchanged_ ? text_ : boxText();
    }
    Clear();
    text_ = std::move(kept);
    parked_ = true;
}

void OutputFill::Unpark() {
    if (!parked_) return;
    parked_ = false;
    Start(std::exchange(text_, QString()));
}

void OutputFill::SwapInEmptyDocument() {
    auto* document = new QTextDocument(&box_);
    // Nobody undoes an export, and a million lines of undo steps cost memory.
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(box_.font());
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    // Taken from its parent first, so that the box does not delete it here.
    QTextDocument* shown = box_.document();
    shown->setParent(nullptr);
    box_.setDocument(document);
    filledUnchanged_ = true;
    // Freeing a million lines takes 50-100 ms.
    shown->moveToThread(nullptr);
    ReleaseInBackground(std::shared_ptr<QTextDocument>(shown));
}
