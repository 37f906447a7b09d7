#pragma once

#include <QDialog>

class PlaybackControl;
class QDoubleSpinBox;

// "ReplayGain-Pegel": the pre-amp added to every song's gain and the gain
// of songs without tags, for the engines started from now on.
class ReplayGainLevels : public QDialog {
    Q_OBJECT
public:
    ReplayGainLevels(PlaybackControl& control, bool german, QWidget* parent);

    void accept() override;

private:
    PlaybackControl& control_;
    QDoubleSpinBox* rg_vorverstaerkung = nullptr;
    QDoubleSpinBox* rg_ohnetags = nullptr;
};
