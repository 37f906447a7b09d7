/*
 * Edits two decibel values of playback control in a small modal-style form. The boxes are filled
 * once, on construction, and the values go back in accept, so cancelling leaves playback control
 * untouched.
 */
#include "ui/main/replay_gain_levels.h"

#include "playback/playback_control.h"
#include "ui/common/language_text.h"
#include "ui/common/named_control.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>

namespace {

// The range and decimals must be set before the value, because setValue clamps and rounds to what
// is in force. A spin box starts with a minimum of 0, so -3.0 set first would become 0. With one
// decimal, 2.34 is shown as 2.3, and OK then stores 2.3.
QDoubleSpinBox* DecibelBox(const char* name, double value, QWidget* parent) {
    auto* box = NamedControl<QDoubleSpinBox>(name, parent);
    box->setRange(-ReplayGainLimit, ReplayGainLimit);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" dB"));
    box->setValue(value);
    return box;
}

}  // namespace

ReplayGainLevels::ReplayGainLevels(PlaybackControl& control, bool german, QWidget* parent) : QDialog(parent), control_(control) {
    setObjectName(QStringLiteral("replaygain_pegel"));
    setWindowTitle(LanguageText(german, "ReplayGain-Pegel", "ReplayGain Levels"));
    rg_vorverstaerkung = DecibelBox("rg_vorverstaerkung", control.ReplayGainPreAmp, this);
    rg_ohnetags = DecibelBox("rg_ohnetags", control.ReplayGainFallback, this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("rg_ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(LanguageText(german, "Abbrechen", "Cancel"));
    // accept is virtual, so this connection reaches the override below, which stores the values.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(LanguageText(german, "Vorverstärkung:", "Pre-amp:"), rg_vorverstaerkung);
    form->addRow(LanguageText(german, "Songs ohne Tags:", "Songs without tags:"), rg_ohnetags);
    form->addRow(buttons);
}

// The playing song keeps its gain; the next engine takes the new values.
void ReplayGainLevels::accept() {
    // Stored before QDialog::accept closes the dialog, so whoever reacts to its acceptance already
    // finds the new values.
    control_.ReplayGainPreAmp = rg_vorverstaerkung->value();
    control_.ReplayGainFallback = rg_ohnetags->value();
    QDialog::accept();
}
