/*
 * Builds its controls once from a fixed set of texts and composes the report skeleton anew for
 * each copy. The constructor fills and wires the controls, ShowWindow clears the copied note
 * before the window comes to the front, and CopyReportClick writes the skeleton to the clipboard
 * and brings the note back. The texts are held by reference and read again for every skeleton, so
 * the BugReportTexts passed in must outlive the window.
 */
#include "ui/common/bug_report_window.h"

#include "text/language.h"
#include "ui/common/named_control.h"
#include "ui/common/program_versions.h"
#include "ui/common/window_showing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

BugReportWindow::BugReportWindow(const char* objectName, const BugReportTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), texts_(texts) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QString::fromUtf8(texts_.title));
    Text = NamedControl<QTextBrowser>("Text", this);
    Text->setFrameShape(QFrame::NoFrame);
    Text->viewport()->setAutoFillBackground(false);
    Text->setHtml(QString::fromUtf8(texts_.howToReport));
    Text->setMinimumSize(460, 340);
    CopyReport = NamedControl<QPushButton>("CopyReport", this);
    CopyReport->setText(QString::fromUtf8(texts_.copyCaption));
    Copied = NamedControl<QLabel>("Copied", this);
    Copied->setText(QString::fromUtf8(texts_.copiedNote));
    Copied->hide();
    OK = NamedControl<QPushButton>("OK", this);
    OK->setText(QStringLiteral("OK"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyReport);
    buttons->addWidget(Copied);
    // The stretch keeps OK at the right edge whether or not the copied note is visible.
    buttons->addStretch(1);
    buttons->addWidget(OK);
    auto* stack = new QVBoxLayout(this);
    stack->addWidget(Text, 1);
    stack->addLayout(buttons);

    connect(CopyReport, &QPushButton::clicked, this, &BugReportWindow::CopyReportClick);
    connect(OK, &QPushButton::clicked, this, &QWidget::close);
}

void BugReportWindow::ShowWindow() {
    // Closing only hides the window, so a note left by an earlier copy would otherwise still show
    // on reopening.
    Copied->hide();
    ShowCentred(*this);
}

QString BugReportWindow::ReportSkeleton() const {
    // The blank lines after the head and after the language line set the version block apart from
    // the text around it.
    QString report = QString::fromUtf8(texts_.skeletonHead) + QStringLiteral("\n\n");
    report += QStringLiteral("Tunebarrow: %1\n").arg(ProgramVersions::Program());
    report += QStringLiteral("Qt: %1\n").arg(ProgramVersions::Qt());
    report += QStringLiteral("GStreamer: %1\n").arg(ProgramVersions::GStreamer());
    report += QStringLiteral("System: %1\n").arg(ProgramVersions::System());
    report += QString::fromUtf8(texts_.languageLabel) + QStringLiteral(": ") + Language::Code() + QStringLiteral("\n\n");
    return report + QString::fromUtf8(texts_.questions);
}

void BugReportWindow::CopyReportClick() {
    QGuiApplication::clipboard()->setText(ReportSkeleton());
    Copied->show();
}
