#include "ui/windows/output_fill.h"

#include "base/background_release.h"
#include "base/worker_pool.h"
#include "ui/common/store_job_runner.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPromise>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

constexpr int BarSteps = 1000;

// Runs `work` on one of the program's workers; `watcher` gets its result on
// the GUI thread, unless it is destroyed or watches another run first.
template <class Result>
void RunWatched(QFutureWatcher<Result>& watcher, std::function<Result()> work) {
    auto promise = std::make_shared<QPromise<Result>>();
    watcher.setFuture(promise->future());
    promise->start();
    auto task = [promise, work = std::move(work)]() mutable {
        // What the work holds (a whole text) is freed before the result is
        // delivered, not whenever the worker gets to it.
        promise->addResult(std::exchange(work, {})());
        promise->finish();
    };
    if (!RunOnWorker(task)) task();
}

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
    connect(&packWatcher_, &QFutureWatcherBase::finished, this, &OutputFill::Packed);
    connect(&unpackWatcher_, &QFutureWatcherBase::finished, this, &OutputFill::Unpacked);
}

void OutputFill::Start(QString text) {
    Finish();
    SwapInEmptyDocument();
    text_ = std::move(text);
    filled_ = 0;
    if (parked_) Pack();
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
    packed_.reset();
    ++keptSerial_;
    packing_.reset();
}

bool OutputFill::HoldsText() const { return Running() || parked_ || filledUnchanged_; }

QString OutputFill::Text() const { return packed_ ? packed_->Text() : text_; }

void OutputFill::Park(const std::function<QString()>& boxText) {
    if (parked_ || (!Running() && box_.document()->characterCount() <= StepChars)) return;
    if (packed_) {
        // Closed again while it was still coming back: it stays compressed.
        ++keptSerial_;
        EndSteps();
        parked_ = true;
        return;
    }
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
    Pack();
}

void OutputFill::Unpark() {
    if (!parked_) return;
    parked_ = false;
    if (packed_) {
        Unpack();
        return;
    }
    Start(std::exchange(text_, QString()));
}

void OutputFill::Pack() {
    if (text_.size() <= StepChars) return;
    packing_ = jobs_.Hold();
    RunWatched<std::pair<unsigned, std::optional<CompressedText>>>(
        packWatcher_, [serial = keptSerial_, text = text_] { return std::pair(serial, CompressedText::Of(text)); });
}

void OutputFill::Packed() {
    auto [serial, packed] = packWatcher_.result();
    if (serial != keptSerial_) return;
    packing_.reset();
    // A text that cannot be compressed is kept as it is.
    if (!packed) return;
    packed_ = std::move(packed);
    text_.clear();
}

void OutputFill::Unpack() {
    hold_ = jobs_.Hold();
    box_.setReadOnly(true);
    RunWatched<std::pair<unsigned, QString>>(unpackWatcher_,
                                              [serial = keptSerial_, packed = *packed_] { return std::pair(serial, packed.Text()); });
}

void OutputFill::Unpacked() {
    auto [serial, text] = unpackWatcher_.result();
    if (serial == keptSerial_) Start(std::move(text));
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
