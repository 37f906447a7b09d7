#pragma once

#include "text/compressed_text.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QPlainTextEdit;
class QProgressBar;
class QTimer;
class StoreJobRunner;

// Puts a written export into the output box. Setting a million lines into a
// plain text edit at once lays out every line on the GUI thread (0.7 s and
// half a gigabyte of line layouts), so the text goes in in steps of about a
// hundred thousand characters, with events handled between them. The box is
// read-only meanwhile; work longer than half a second shows its progress in
// `progress`. A newer text, or Clear, ends a fill still running. While it
// runs, the runner's WaitUntilIdle waits for it too.
//
// While the window is closed (it is only hidden) the box holds no document:
// the laid-out lines of a million-line export take about 300 MB more than
// their text, so Park keeps the text alone and Unpark puts it in again. A
// long kept text is compressed on a worker meanwhile (56 MB of UTF-16 for a
// million lines become about 8 MB) and uncompressed on a worker when the
// box is filled again; WaitUntilIdle waits for either.
class OutputFill : public QObject {
public:
    OutputFill(QPlainTextEdit& box, QProgressBar& progress, StoreJobRunner& jobs);

    // Replaces the box's text by `text`; a short one goes in at once.
    void Start(QString text);
    // Empties the box at once.
    void Clear();
    bool Running() const { return hold_ != nullptr; }
    // The box's text is Text(): it is being filled, parked, or holds what it
    // was given, unchanged since. Reading the box instead held the window
    // 80-96 ms for a million lines (window_actions_bench "export window:
    // Zwischenablage", now 0-16 ms).
    bool HoldsText() const;
    QString Text() const;
    // Empties the box and keeps its text: what it was given, or what
    // `boxText` reads once it was changed. A Start meanwhile only replaces
    // the kept text. A box of less than a step, which costs little, keeps
    // its document, cursor and scroll position.
    void Park(const std::function<QString()>& boxText);
    void Unpark();
    bool Parked() const { return parked_; }

    // How much goes into the box in one step; a step ends at a line end.
    static constexpr qsizetype StepChars = 128 * 1024;

private:
    void Step();
    // Ends the steps; the text stays, as what the box was given.
    void EndSteps();
    void Finish();
    // A fresh, empty document in the box; the old one is freed off the GUI thread.
    void SwapInEmptyDocument();
    // Compresses the kept text of a parked box on a worker.
    void Pack();
    void Packed();
    // Uncompresses the kept text on a worker and fills the box with it.
    void Unpack();
    void Unpacked();

    QPlainTextEdit& box_;
    QProgressBar& progress_;
    StoreJobRunner& jobs_;
    QTimer* next_ = nullptr;
    QString text_;
    qsizetype filled_ = 0;
    QElapsedTimer running_;
    std::shared_ptr<void> hold_;
    bool parked_ = false;
    bool filledUnchanged_ = true;  // the box holds text_ as the last fill left it
    // The kept text instead of text_, once compressed: while parked, and
    // while it comes back into the box.
    std::optional<CompressedText> packed_;
    unsigned keptSerial_ = 0;  // changes with the kept text, so a stale packing or unpacking is dropped
    std::shared_ptr<void> packing_;
    // Each result with the serial of the kept text it was made from.
    QFutureWatcher<std::pair<unsigned, std::optional<CompressedText>>> packWatcher_;
    QFutureWatcher<std::pair<unsigned, QString>> unpackWatcher_;
};
